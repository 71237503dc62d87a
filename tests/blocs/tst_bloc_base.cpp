// Rules of the state-holder base: events are queued, handlers interleave, each
// emission starts from the current state, equal states are not published.
#include <QCoroTimer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "blocs/bloc_base.h"
#include "race_evidence.h"

namespace {

// Each handler leaves its own mark here, so a test can tell which emission came last.
enum class Step { INIT, A_START, A_DONE, B_DONE, SAME };

// The with... methods return a changed copy and leave the original alone. Handlers build each new
// state from the one they are given, so fields they do not name carry over.
struct PairState {
    Step status = Step::INIT;
    int a = 0;
    int b = 0;
    QString note; // not part of the holder's equality

    PairState withStatus(Step s) const
    {
        auto c = *this;
        c.status = s;
        return c;
    }
    PairState withA(int v) const
    {
        auto c = *this;
        c.a = v;
        return c;
    }
    PairState withB(int v) const
    {
        auto c = *this;
        c.b = v;
        return c;
    }
    PairState withNote(const QString &n) const
    {
        auto c = *this;
        c.note = n;
        return c;
    }
};

struct SetA {
    int value;
    int delayMs;
};
struct SetB {
    int value;
    int delayMs;
};
struct Touch {
    QString note;
};
struct Fail {};

} // namespace

// A holder with two independent fields. Its setters only dispatch an event; the private coroutines
// do the work and emit, and the two protected overrides decide what counts as a change and which
// signals go out.
class PairBloc : public Bloc<PairState>
{
    Q_OBJECT
    Q_PROPERTY(int a READ a NOTIFY aChanged)
    Q_PROPERTY(int b READ b NOTIFY bChanged)
public:
    PairBloc() : Bloc(PairState{}) {}
    int a() const { return state().a; }
    int b() const { return state().b; }
    void setA(int v, int delayMs) { dispatch(&PairBloc::onSetA, SetA{v, delayMs}); }
    void setB(int v, int delayMs) { dispatch(&PairBloc::onSetB, SetB{v, delayMs}); }
    void touch(const QString &note) { dispatch(&PairBloc::onTouch, Touch{note}); }
    void fail() { dispatch(&PairBloc::onFail, Fail{}); }
    QList<PairState> seen;

Q_SIGNALS:
    void aChanged();
    void bChanged();

protected:
    // Leaves out the note on purpose: a state that differs only there must count as equal, which
    // equalStateIsNotPublished relies on.
    bool isSameState(const PairState &x, const PairState &y) const override
    {
        return x.status == y.status && x.a == y.a && x.b == y.b;
    }
    void announceChanges(const PairState &before, const PairState &after) override
    {
        // Each field is compared on its own, so a step that moves only the status raises neither
        // signal.
        announce(before.a, after.a, &PairBloc::aChanged);
        announce(before.b, after.b, &PairBloc::bChanged);
    }

private:
    // The event is taken by value because the coroutine frame must own it across the wait; a
    // reference could outlive the caller's object.
    QCoro::Task<> onSetA(SetA e)
    {
        QPointer<PairBloc> self(this);
        emitWith([](const PairState &s) { return s.withStatus(Step::A_START); });
        co_await QCoro::sleepFor(std::chrono::milliseconds(e.delayMs));
        // The holder may have been destroyed during the sleep. Emitting through it then would
        // touch freed memory, so nothing of this object may be used before this check.
        if (!self)
            co_return;
        // Starts from the state handed in now, not from one saved before the sleep, so a value of
        // b set meanwhile is kept.
        emitWith([&](const PairState &s) { return s.withStatus(Step::A_DONE).withA(e.value); });
    }
    // Emits once, after its wait, whereas onSetA emits before and after. The signal counts in the
    // tests depend on this difference.
    QCoro::Task<> onSetB(SetB e)
    {
        QPointer<PairBloc> self(this);
        co_await QCoro::sleepFor(std::chrono::milliseconds(e.delayMs));
        if (!self)
            co_return;
        emitWith([&](const PairState &s) { return s.withStatus(Step::B_DONE).withB(e.value); });
    }
    QCoro::Task<> onTouch(Touch e)
    {
        emitWith([&](const PairState &s) { return s.withNote(e.note); });
        co_return;
    }
    // The co_return after the throw is never reached, but it makes this function a coroutine.
    // Without it the exception would leave the plain call itself instead of being carried by the
    // task.
    QCoro::Task<> onFail(Fail)
    {
        throw std::runtime_error("broken handler");
        co_return;
    }
};

class TestBlocBase : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void eventIsQueuedNotRunInCaller()
    {
        PairBloc bloc;
        QSignalSpy spy(&bloc, &BlocObject::stateChanged);
        bloc.setA(5, 0);
        QCOMPARE(spy.count(), 0); // nothing happened inside the call
        QCOMPARE(bloc.state().status, Step::INIT);
        // QTRY_COMPARE runs the event loop while it waits, which is what lets the queued event
        // reach its handler.
        QTRY_COMPARE(bloc.state().status, Step::A_DONE);
        QCOMPARE(bloc.a(), 5);
        QCOMPARE(spy.count(), 2); // A_START, A_DONE
    }

    void interleavedHandlersKeepEachOthersFields_data()
    {
        QTest::addColumn<int>("delayA");
        QTest::addColumn<int>("delayB");
        QTest::addColumn<Step>("lastStatus");
        // With 80 ms against 5 ms, B emits first and A last, so the final status is A_DONE; the
        // second row turns this round.
        QTest::newRow("B finishes while A waits") << 80 << 5 << Step::A_DONE;
        QTest::newRow("A finishes while B waits") << 5 << 80 << Step::B_DONE;
    }
    void interleavedHandlersKeepEachOthersFields()
    {
        QFETCH(int, delayA);
        QFETCH(int, delayB);
        QFETCH(Step, lastStatus);
        PairBloc bloc;
        bloc.setA(1, delayA);
        bloc.setB(2, delayB);
        // Both handlers run at once: the later event does not wait for the earlier.
        QTRY_COMPARE(bloc.runningHandlers(), 2);
        QTRY_COMPARE(bloc.runningHandlers(), 0);
        // Both values must survive. A handler that wrote back a copy taken before its wait would
        // reset the other one's field to 0.
        QCOMPARE(bloc.state().a, 1);
        QCOMPARE(bloc.state().b, 2);
        QCOMPARE(bloc.state().status, lastStatus);
    }

    void equalStateIsNotPublished()
    {
        PairBloc bloc;
        QSignalSpy spy(&bloc, &BlocObject::stateChanged);
        bloc.setA(3, 0);
        QTRY_COMPARE(spy.count(), 2);
        // Same status and fields by the holder's equality: no new state, the
        // stored value keeps its old note too.
        QSignalSpy running(&bloc, &BlocObject::runningHandlersChanged);
        bloc.touch(QStringLiteral("ignored"));
        // The note change publishes nothing, so the handler's start and end are the only signs
        // that the event was processed. Checking the state before that would prove nothing.
        QTRY_COMPARE(running.count(), 2); // its handler started and ended
        QCOMPARE(bloc.runningHandlers(), 0);
        QCOMPARE(spy.count(), 2);
        QCOMPARE(bloc.state().note, QString());
        // Repeating the same event publishes A_START again (it differs from A_DONE).
        bloc.setA(3, 0);
        QTRY_COMPARE(spy.count(), 4);
    }

    void throwingHandlerDoesNotStopTheHolder()
    {
        PairBloc bloc;
        // The expected warning has to be registered before the event runs; Qt Test fails the test
        // if it does not appear.
        QTest::ignoreMessage(QtWarningMsg, "event handler failed: broken handler");
        bloc.fail();
        QTRY_COMPARE(bloc.runningHandlers(), 0);
        // A later event must still be handled after the failed one.
        bloc.setA(7, 0);
        QTRY_COMPARE(bloc.a(), 7);
    }

    void holderDestroyedWhileHandlerWaits()
    {
        KeptAfterDestruction<PairBloc> kept;
        PairBloc *bloc = kept.create();
        bloc->setA(1, 30);
        // Waits until the handler has begun, so that the destruction falls into its sleep and not
        // before its start.
        QTRY_COMPARE(bloc->runningHandlers(), 1);
        kept.destroy();
        // The handler's timer fires, it resumes, sees the holder gone and ends
        // without touching it.
        QVERIFY(appTimerHasFired(30));
        QVERIFY(kept.untouched());
    }

    void eachFieldAnnouncesOnlyItsOwnChange()
    {
        PairBloc bloc;
        for (const char *name : {"a", "b"}) {
            // Looks the notify signal up through the meta-object, as QML bindings do, so a
            // property tied to the wrong signal is caught.
            const QMetaProperty p = bloc.metaObject()->property(bloc.metaObject()->indexOfProperty(name));
            QCOMPARE(p.notifySignal().name(), QByteArray(name) + "Changed");
        }
        QSignalSpy state(&bloc, &BlocObject::stateChanged);
        QSignalSpy a(&bloc, &PairBloc::aChanged);
        QSignalSpy b(&bloc, &PairBloc::bChanged);
        // A_START changes only the status: no field signal.
        bloc.setA(4, 20);
        QTRY_COMPARE(state.count(), 1);
        QCOMPARE(a.count(), 0);
        QTRY_COMPARE(state.count(), 2);
        QCOMPARE(a.count(), 1);
        QCOMPARE(b.count(), 0);
        bloc.setB(6, 0);
        QTRY_COMPARE(state.count(), 3);
        QCOMPARE(a.count(), 1);
        QCOMPARE(b.count(), 1);
        // The same value again changes the status only.
        bloc.setA(4, 0);
        QTRY_COMPARE(state.count(), 5);
        QCOMPARE(a.count(), 1);
        QCOMPARE(bloc.a(), 4);
    }
};

QTEST_GUILESS_MAIN(TestBlocBase)
#include "tst_bloc_base.moc"
