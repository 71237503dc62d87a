// The stream's supervision from tables: one letter a second of what the
// player says, and the status (and the reloads) the bar must show.
#include <QTest>

#include "views/player/player_supervision.h"

using namespace Qt::StringLiterals;
using Step = PlayerSupervision::Step;

namespace {

// A script letter: the player's state for one tick, or a user's act.
//   p  a film playing (a known duration)       l  live, the position moves
//   s  live, playing but the position stands   w  playing, waiting for data
//   b  opening, waiting for data               i  idle (nothing playing)
//   h  held: paused by the user or finished    r  the address was refused
//   R  the user asks for a retry (no tick)     k  the user skips (no tick)
//   x  the player reports it began waiting for data (no tick)
// The answer letter: the status after it (n none, p playing, b buffering,
// e error), upper case when a reload was asked for (a reload keeps the
// status shown until a tick decides).
QString run(const QString &script, PlayerSupervision &sup)
{
    double position = 0;
    QString out;
    for (const QChar c : script) {
        PlayerSupervision::Reading r;
        Step step = Step::none;
        switch (c.toLatin1()) {
        case 'p': r.playing = true, r.duration = 100, r.position = ++position; break;
        case 'l': r.playing = true, r.position = ++position; break;
        case 's': r.playing = true, r.position = position; break;
        case 'w': r.playing = r.buffering = true, r.position = position; break;
        case 'b': r.buffering = true; break;
        case 'i': break;
        case 'h': r.held = true; break;
        case 'r': r.refused = true; break;
        case 'R': step = sup.retryNow(); break;
        case 'k': sup.skipped(); break;
        case 'x': sup.bufferingStarted(false); break;
        default: qFatal("unknown script letter");
        }
        if (c != u'R' && c != u'k' && c != u'x')
            step = sup.tick(r);
        QChar s = u"npbe"[int(sup.status())];
        out += step == Step::reload ? s.toUpper() : s;
    }
    return out;
}

QString times(int n, char c)
{
    return QString(n, QLatin1Char(c));
}

} // namespace

class TestPlayerSupervision : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void statusFromReadings_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("retryIn"); // after the script

        QTest::newRow("a film plays") << u"ppp"_s << u"ppp"_s << -1;
        QTest::newRow("live: a moving position is healthy") << u"lll"_s << u"bpp"_s << -1;
        QTest::newRow("never starts: three reloads, then no-signal") << u"iiiii"_s << u"NNNee"_s << 8;
        QTest::newRow("the 22nd second of waiting is no-signal") << times(22, 'b') << times(21, 'b') + u"e"_s << 9;
        QTest::newRow("waiting while playing counts the same") << times(22, 'w') << times(21, 'b') + u"e"_s << 9;
        QTest::newRow("live: a position that stands counts as waiting")
            << u"l"_s + times(21, 's') << times(21, 'b') + u"e"_s << 9;
        QTest::newRow("healthy playing clears the waiting count")
            << times(20, 'b') + u"p"_s + times(21, 'b') << times(20, 'b') + u"p"_s + times(21, 'b') << -1;
        QTest::newRow("a held player counts nothing") << times(30, 'h') << times(30, 'n') << -1;
        QTest::newRow("refused: no-signal at once, never retried") << times(15, 'r') << times(15, 'e') << -1;
        QTest::newRow("refused: the user's retry changes nothing") << u"rR"_s << u"ee"_s << -1;
        QTest::newRow("no-signal is tried again after 10 s")
            << times(13, 'i') << u"NNN"_s + times(9, 'e') + u"B"_s << -1;
        QTest::newRow("then after 30 s")
            << times(13 + 3 + 30, 'i') << u"NNN"_s + times(9, 'e') + u"BBBB"_s + times(29, 'e') + u"B"_s << -1;
        QTest::newRow("then every 60 s")
            << times(13 + 33 + 3 + 60 + 3 + 60, 'i')
            << u"NNN"_s + times(9, 'e') + u"BBBB"_s + times(29, 'e') + u"BBBB"_s + times(59, 'e') + u"BBBB"_s
                   + times(59, 'e') + u"B"_s
            << -1;
        QTest::newRow("a held player on no-signal waits")
            << u"iiii"_s + times(20, 'h') << u"NNNe"_s + times(20, 'e') << -1;
        QTest::newRow("a moment of play after each reload still ends on no-signal")
            << u"ilililii"_s << u"NpPpPpee"_s << 8;
        QTest::newRow("steady playback gives the retries back")
            << u"iii"_s + times(10, 'l') + u"iiii"_s << u"NNN"_s + times(10, 'p') + u"PPPe"_s << 9;
        QTest::newRow("steady playback starts the pauses again at 10 s")
            << times(13, 'i') + times(11, 'l') + u"iiii"_s
            << u"NNN"_s + times(9, 'e') + u"Bb"_s + times(10, 'p') + u"PPPe"_s << 9;
        QTest::newRow("the user's retry on no-signal") << u"iiiiRll"_s << u"NNNeBbp"_s << -1;
        QTest::newRow("waiting for data shows the spinner") << u"lx"_s << u"bb"_s << -1;
        QTest::newRow("on no-signal, waiting for data keeps no-signal") << u"iiiixi"_s << u"NNNeee"_s << 8;
        QTest::newRow("a skip clears the counters") << u"iiiki"_s << u"NNNbB"_s << -1;
    }
    void statusFromReadings()
    {
        QFETCH(QString, script);
        QFETCH(QString, expected);
        QFETCH(int, retryIn);
        PlayerSupervision sup;
        QCOMPARE(run(script, sup), expected);
        QCOMPARE(sup.retryIn(), retryIn);
    }

    // Every bar of the process counts on the same counters: the preview's
    // reloads count for the full window that takes over its stream.
    void sharedCounters()
    {
        PlayerSupervision::Counters shared;
        PlayerSupervision preview(&shared), full(&shared);
        QCOMPARE(run(u"ii"_s, preview), u"NN"_s);
        QCOMPARE(run(u"ii"_s, full), u"Ne"_s);
        QCOMPARE(shared.retries, PlayerSupervision::MaxRetries);
        full.reset();
        QCOMPARE(shared.retries, 0);
    }

    void ending_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("loop");
        QTest::addColumn<bool>("expireResume");
        QTest::addColumn<bool>("hold");
        QTest::addColumn<bool>("next");
        using T = Enums::ContentsType;
        QTest::newRow("film") << int(T::movie) << false << true << true << false;
        QTest::newRow("film, loop") << int(T::movie) << true << true << true << false;
        QTest::newRow("episode: the next one") << int(T::episod) << false << false << false << true;
        QTest::newRow("episode, loop: stays") << int(T::episod) << true << false << true << false;
        QTest::newRow("catch-up programme") << int(T::program) << false << false << true << false;
        QTest::newRow("live: nothing") << int(T::channel) << false << false << false << false;
    }
    void ending()
    {
        QFETCH(int, type);
        QFETCH(bool, loop);
        const auto end = PlayerSupervision::ended(Enums::ContentsType(type), loop);
        QTEST(end.expireResume, "expireResume");
        QTEST(end.hold, "hold");
        QTEST(end.next, "next");
    }

    void filmSeen_data()
    {
        QTest::addColumn<double>("duration");
        QTest::addColumn<double>("position");
        QTest::addColumn<bool>("seen");
        QTest::newRow("half way") << 100.0 << 50.0 << false;
        QTest::newRow("30 s left") << 100.0 << 70.0 << false;
        QTest::newRow("29 s left") << 100.0 << 71.0 << true;
        QTest::newRow("6 s left") << 100.0 << 94.0 << true;
        QTest::newRow("5 s left") << 100.0 << 95.0 << false;
        QTest::newRow("no duration") << 0.0 << 0.0 << false;
        QTest::newRow("at the start of a short film") << 20.0 << 0.5 << false;
    }
    void filmSeen()
    {
        QFETCH(double, duration);
        QFETCH(double, position);
        QTEST(PlayerSupervision::filmSeen(duration, position), "seen");
    }
};

QTEST_GUILESS_MAIN(TestPlayerSupervision)
#include "tst_player_supervision.moc"
