#pragma once

// Base of every state holder (`...Bloc`).
//
// A holder keeps one immutable state value and publishes a new one whenever an
// event handler emits a state that differs from the current one. Rules:
//   - Public operations only queue an event (`dispatch`); the handler starts in a
//     later turn of the event loop, never inside the caller.
//   - Each event runs one asynchronous handler (a `QCoro::Task<>`). Handlers are
//     not serialised: a new event starts its handler while an earlier one still
//     waits at a `co_await`.
//   - Every emission starts from the state current at that moment. Use
//     `emitWith([](const State &s) { return s.copyWith...; })` so that the copy is
//     taken when the state is emitted, not before a `co_await` (which would undo
//     what an interleaved handler emitted meanwhile).
//   - A state equal to the current one by the holder's `isSameState` is not
//     published.
//
// Usage:
//
//   struct CounterState {                      // immutable value with copy-with-replacement
//       Enums::XProcessStatus status = Enums::XProcessStatus::INIT;
//       int count = 0;
//       CounterState withStatus(Enums::XProcessStatus s) const { auto c = *this; c.status = s; return c; }
//       CounterState withCount(int n) const { auto c = *this; c.count = n; return c; }
//   };
//   struct Increment { int by = 1; };           // an event
//
//   class CounterBloc : public Bloc<CounterState>
//   {
//       Q_OBJECT
//       QML_ELEMENT
//       Q_PROPERTY(int count READ count NOTIFY countChanged)
//   public:
//       explicit CounterBloc(QObject *parent = nullptr) : Bloc(CounterState{}, parent) {}
//       int count() const { return state().count; }
//       Q_INVOKABLE void increment(int by) { dispatch(&CounterBloc::onIncrement, Increment{by}); }
//   Q_SIGNALS:
//       void countChanged();
//       void added(int by);                     // a one-off outcome, with its data
//   protected:
//       bool isSameState(const CounterState &a, const CounterState &b) const override
//       { return a.status == b.status && a.count == b.count; }   // the fields that count
//       void announceChanges(const CounterState &before, const CounterState &after) override
//       { announce(before.count, after.count, &CounterBloc::countChanged); }
//   private:
//       QCoro::Task<> onIncrement(Increment e)  // takes the event by value
//       {
//           QPointer<CounterBloc> self(this);
//           emitWith([](const CounterState &s) { return s.withStatus(X::ADD); });
//           co_await someRepository.work();
//           if (!self) co_return;               // the holder may be gone after an await
//           emitWith([&](const CounterState &s) { return s.withStatus(X::ADDED).withCount(s.count + e.by); });
//           Q_EMIT added(e.by);
//       }
//   };
//
// What QML sees: every property has a change signal of its own, emitted by
// the holder's announceChanges() only when that field differs between the
// state replaced and the state published. Outcomes that happen once (a load
// failed, a record was marked) are signals that carry their data.
// `stateChanged` stays for C++ listeners that read the whole state().

#include <QCoroTask>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <utility>

#include "shared/utils/vantoro_export.h"

// The QObject part of every holder (signals cannot live in a template).
class VANTORO_EXPORT BlocObject : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int runningHandlers READ runningHandlers NOTIFY runningHandlersChanged)
public:
    using QObject::QObject;

    // Handlers started and not yet finished.
    [[nodiscard]] int runningHandlers() const { return m_running; }

Q_SIGNALS:
    // A new state was published; read it with state(). QML binds to the
    // per-field signals instead.
    void stateChanged();
    void runningHandlersChanged();

protected:
    // Runs `task` to its end without blocking; a handler that throws is logged.
    void run(QCoro::Task<> task);

private:
    static QCoro::Task<> guarded(QCoro::Task<> task, QPointer<BlocObject> owner);
    int m_running = 0;
};

template<typename State>
class Bloc : public BlocObject
{
public:
    [[nodiscard]] const State &state() const { return m_state; }

protected:
    explicit Bloc(State initial, QObject *parent = nullptr) : BlocObject(parent), m_state(std::move(initial)) {}

    // The holder's equality: true when `a` and `b` agree in every field that
    // listeners care about. An emitted state that is the same is dropped.
    [[nodiscard]] virtual bool isSameState(const State &a, const State &b) const = 0;

    // Called once for every published state, before it is stored: a holder
    // fills in what follows from the change itself (a list revision).
    virtual void stamp(const State &current, State &next) const
    {
        Q_UNUSED(current);
        Q_UNUSED(next);
    }

    // Called once for every published state, after stateChanged: emits the
    // change signals of the fields that differ between `before` and `after`.
    virtual void announceChanges(const State &before, const State &after)
    {
        Q_UNUSED(before);
        Q_UNUSED(after);
    }

    // Emits `signal` of this holder when `a` and `b` differ.
    template<typename T, typename Holder>
    void announce(const T &a, const T &b, void (Holder::*signal)())
    {
        if (!(a == b))
            Q_EMIT(static_cast<Holder *>(this)->*signal)();
    }

    // Publishes `next` unless it is the same as the current state.
    void emitState(State next)
    {
        if (isSameState(m_state, next))
            return;
        stamp(m_state, next);
        const State before = std::exchange(m_state, std::move(next));
        Q_EMIT stateChanged();
        announceChanges(before, m_state);
    }

    // Publishes make(current state): the copy starts from the state of this moment.
    template<typename Make>
    void emitWith(Make &&make)
    {
        emitState(std::forward<Make>(make)(std::as_const(m_state)));
    }

    // Publishes the current state with `status` (through the state's
    // copyWith(status)) and whatever `change` sets on the copy.
    template<typename Status, typename Change>
    void emitStatus(Status status, Change &&change)
    {
        emitWith([&](const State &s) {
            State next = s.copyWith(status);
            change(next);
            return next;
        });
    }
    template<typename Status>
    void emitStatus(Status status)
    {
        emitWith([&](const State &s) { return s.copyWith(status); });
    }

    // Queues `event`; in a later turn of the event loop `handler(event)` runs.
    // The handler takes the event by value so that it lives in the coroutine.
    template<typename Holder, typename Event>
    void dispatch(QCoro::Task<> (Holder::*handler)(Event), Event event)
    {
        auto *holder = static_cast<Holder *>(this);
        QMetaObject::invokeMethod(
            this, [this, holder, handler, ev = std::move(event)]() mutable { run((holder->*handler)(std::move(ev))); },
            Qt::QueuedConnection);
    }

private:
    State m_state;
};

// Points a model's `slot` at `bloc`: drops every connection from the old
// holder to `receiver` and lets `connectTo(bloc)` make the new ones; false
// when `bloc` is already the one.
template<typename Holder, typename ConnectTo>
bool rebindBloc(QPointer<Holder> &slot, Holder *bloc, QObject *receiver, ConnectTo connectTo)
{
    if (slot == bloc)
        return false;
    if (slot)
        QObject::disconnect(slot, nullptr, receiver, nullptr);
    slot = bloc;
    if (slot)
        connectTo(bloc);
    return true;
}
