// The film and episode player's rules with real libmpv against the
// development server (films served two minutes long): the resume question,
// which resume point leaving stores, next and previous film behind the lock,
// an index past a shrunken list, one screen per double click.
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include "../blocs/catalog_fixture.h"
#include "blocs/content/content_bloc.h"
#include "blocs/episods/episods_bloc.h"
#include "dev_server.h"
#include "mpv/video_item.h"
#include "repositories/storage/storage_keys.h"
#include "shared/utils/app_globals.h"
#include "views/controls/navigation.h"
#include "views/controls/popup_service.h"
#include "views/player/player_screen_controller.h"

using namespace Qt::StringLiterals;

namespace {

ContentPtr film(const QString &id, const QString &title, const QString &category, double progress = 0)
{
    ContentPtr c = content(id, category, title);
    c->extension = u"mkv"_s;
    c->progress = progress;
    return c;
}

// The films of the development server's first category, as the holder has them.
struct Stage {
    QQuickWindow window;
    TempStore store;
    MemoryContentSource source;
    ContentBloc bloc{source, store.player, store.storage};
    EpisodsBloc episods{store.storage, store.player, bloc};
    std::unique_ptr<PlayerScreenController> screen = std::make_unique<PlayerScreenController>();
    VideoItem *video = nullptr;
    explicit Stage(QList<ContentPtr> films)
    {
        source.movies = std::move(films);
        bloc.loadContents();
        window.resize(480, 270);
        video = new VideoItem(window.contentItem());
        video->setSize(QSizeF(480, 270));
        video->setPlayer(screen->player());
        window.show();
        screen->setContent(&bloc);
        screen->setEpisods(&episods);
    }
    MediaPlayer &player() { return *screen->player(); }
    // Plays film `id` and goes to `seconds`.
    bool playAt(const QString &id, double seconds)
    {
        if (!settle(bloc))
            return false;
        screen->setItemId(id);
        screen->start();
        if (!QTest::qWaitFor([&] { return player().duration() > 100 && player().position() > 0.2; }, 30000))
            return false;
        player().seek(seconds);
        return QTest::qWaitFor([&] { return std::abs(player().position() - seconds) < 1.0; }, 15000);
    }
    [[nodiscard]] QString resumeList() const { return store.storage.getStringData(StorageKeys::CONTINUE_WATCH_MOVIES); }
};

} // namespace

class TestPlayerScreen : public QObject
{
    Q_OBJECT

    std::unique_ptr<DevServer> m_server;

private Q_SLOTS:
    void initTestCase()
    {
        m_server = std::make_unique<DevServer>(QStringList{u"--size"_s, u"300"_s});
        QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorString()));
        QVERIFY(m_server->prepareMedia());
        QVERIFY(m_server->setSwitches(QJsonObject{{u"film_seconds"_s, 120}}));
        AppGlobals &g = AppGlobals::instance();
        g.serverUrl = m_server->baseUrl();
        g.providerUsername = QLatin1String(DevServer::Username);
        g.providerPassword = QLatin1String(DevServer::Password);
        g.isM3uPlaylist = false;
    }

    void resumeTexts_data()
    {
        QTest::addColumn<double>("duration");
        QTest::addColumn<double>("progress");
        QTest::addColumn<qint64>("target");
        QTest::addColumn<QString>("text");
        QTest::newRow("two hours, half") << 7200.9 << 0.5 << qint64(3600) << u"01:00:00"_s;
        QTest::newRow("under an hour") << 700.0 << 0.45 << qint64(315) << u"05:15"_s;
        QTest::newRow("hours and seconds") << 7818.0 << 0.5 << qint64(3909) << u"01:05:09"_s;
        QTest::newRow("unknown duration") << 0.0 << 0.5 << qint64(0) << u"00:00"_s;
    }
    void resumeTexts()
    {
        QFETCH(double, duration);
        QFETCH(double, progress);
        QFETCH(qint64, target);
        QFETCH(QString, text);
        QCOMPARE(PlayerScreenController::resumeTarget(duration, progress), target);
        QCOMPARE(PlayerScreenController::resumeTimeText(target), text);
    }

    // A film with a resume point asks once playback passes 1 s, and waits
    // paused while the question is open; yes seeks there and plays, no plays
    // on from where it is.
    void resumeQuestion_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    void resumeQuestion()
    {
        QFETCH(bool, yes);
        Stage stage({film(u"300000"_s, u"Film"_s, u"1"_s, 0.5)});
        QVERIFY(settle(stage.bloc));
        QSignalSpy asked(stage.screen.get(), &PlayerScreenController::resumeQuestionRequested);
        stage.screen->setItemId(u"300000"_s);
        stage.screen->start();
        QVERIFY(asked.wait(30000));
        QCOMPARE(asked.count(), 1);
        const qint64 target = asked.last().at(1).toLongLong();
        QVERIFY2(target >= 59 && target <= 60, qPrintable(QString::number(target)));
        QCOMPARE(asked.last().at(0).toString(), PlayerScreenController::resumeTimeText(target));
        QTRY_VERIFY(stage.player().paused());
        if (!yes) {
            stage.screen->declineResume();
            QTRY_VERIFY(!stage.player().paused());
            QVERIFY(stage.player().position() < 10);
            return;
        }
        stage.screen->resume();
        QTRY_VERIFY(!stage.player().paused());
        QTRY_VERIFY_WITH_TIMEOUT(stage.player().position() >= target - 1, 15000);
        // The question is weighed at each position the player reports: it
        // has reported them past the resume point without asking again.
        const double resumedAt = stage.player().position();
        QTRY_VERIFY_WITH_TIMEOUT(stage.player().position() > resumedAt + 0.5, 15000);
        QCOMPARE(asked.count(), 1);
    }

    // Leaving stores nothing in the first 10 s, the share played in the
    // middle, and removes a film's point in its last 30 s.
    void leaving_data()
    {
        QTest::addColumn<double>("at");
        QTest::addColumn<QString>("stored");
        QTest::newRow("first seconds") << 8.0 << u"300000-0.30"_s;
        QTest::newRow("middle") << 60.0 << u"300000-0.50"_s;
        QTest::newRow("last half minute") << 100.0 << QString();
    }
    void leaving()
    {
        QFETCH(double, at);
        QFETCH(QString, stored);
        Stage stage({film(u"300000"_s, u"Film"_s, u"1"_s, 0.3)});
        stage.store.storage.saveStringData(StorageKeys::CONTINUE_WATCH_MOVIES, u"300000-0.30"_s);
        QSignalSpy closing(stage.screen.get(), &PlayerScreenController::closeRequested);
        QVERIFY(stage.playAt(u"300000"_s, at));
        stage.screen->exit();
        QCOMPARE(closing.count(), 1);
        QVERIFY(settle(stage.bloc));
        QStringList entries = stage.resumeList().split(u',', Qt::SkipEmptyParts);
        QCOMPARE(entries.value(0), stored);
    }

    // While the film plays its resume point is saved every 30 s of position,
    // not only on leaving (a crash keeps it); a seek that far counts as well,
    // so the test needs no half-minute waits.
    void resumePointSavedWhilePlaying()
    {
        Stage stage({film(u"300000"_s, u"Film"_s, u"1"_s)});
        QVERIFY(stage.playAt(u"300000"_s, 40.0));
        QTRY_VERIFY_WITH_TIMEOUT(stage.resumeList().startsWith(u"300000-0.3"_s), 10000);
        // Less than 30 s further on: nothing new.
        stage.player().seek(55.0);
        QTRY_VERIFY_WITH_TIMEOUT(std::abs(stage.player().position() - 55.0) < 1.0, 15000);
        QVERIFY(settle(stage.bloc));
        QVERIFY2(stage.resumeList().startsWith(u"300000-0.3"_s), qPrintable(stage.resumeList()));
        stage.player().seek(75.0);
        QTRY_VERIFY_WITH_TIMEOUT(stage.resumeList().startsWith(u"300000-0.6"_s), 15000);
        QCOMPARE(stage.resumeList().split(u',', Qt::SkipEmptyParts).size(), 1);
    }

    // Next and previous stay in the film's category, save the point, stop at
    // the ends and ask for the PIN before an adult film (refused: stay).
    void filmSkip()
    {
        Stage stage({film(u"300000"_s, u"First"_s, u"1"_s), film(u"300001"_s, u"Other category"_s, u"2"_s),
                     film(u"300002"_s, u"XXX Late"_s, u"1"_s), film(u"300003"_s, u"Last"_s, u"1"_s)});
        QVERIFY(stage.playAt(u"300000"_s, 40.0));
        QSignalSpy pins(PopupService::instance(), &PopupService::lockRequested);

        stage.screen->skip(false); // first of the category: only the point is saved
        QVERIFY(settle(stage.bloc));
        QCOMPARE(stage.screen->itemId(), u"300000"_s);
        QVERIFY2(stage.resumeList().startsWith(u"300000-0.3"_s), qPrintable(stage.resumeList()));

        stage.screen->skip(true); // the adult film, PIN refused
        QCOMPARE(pins.count(), 1);
        PopupService::instance()->answer(pins.last().at(0).toInt(), false); // decided inside the call
        QCoreApplication::sendPostedEvents();
        QCOMPARE(stage.screen->itemId(), u"300000"_s);

        stage.screen->skip(true); // accepted: the next film of category 1
        PopupService::instance()->answer(pins.last().at(0).toInt(), true);
        QTRY_COMPARE(stage.screen->itemId(), u"300002"_s);
        QVERIFY(stage.screen->address().endsWith(u"/movie/demo/demo-pass/300002.mkv"_s));
        QTRY_VERIFY_WITH_TIMEOUT(stage.player().source() == stage.screen->address(), 5000);

        stage.screen->skip(true);
        QCOMPARE(stage.screen->itemId(), u"300003"_s);
        stage.screen->skip(true); // the last one: stays
        QCOMPARE(stage.screen->itemId(), u"300003"_s);
        QCOMPARE(pins.count(), 2);
    }

    // An episode list that shrank: an index past its end changes nothing.
    void episodIndexPastTheEnd()
    {
        Stage stage({});
        auto episod = std::make_shared<EpisodModel>();
        episod->id = u"10000011"_s;
        episod->seriesId = u"600000"_s;
        episod->title = u"E1"_s;
        stage.screen->setEpisod(episod);
        for (const int index : {0, 3, 99, -1}) {
            stage.screen->skip(true, index);
            stage.screen->skip(false, index);
        }
        QCOMPARE(stage.screen->itemId(), u"10000011"_s);
    }

    // A double click asks twice: one screen.
    void oneScreenPerDoubleClick()
    {
        std::vector<std::unique_ptr<PlayerScreenController>> pages;
        auto pushed = connect(Navigation::instance(), &Navigation::pushRequested, this,
                              [&pages](const QJSValue &, const QVariantMap &) {
                                  pages.push_back(std::make_unique<PlayerScreenController>());
                              });
        PlayerScreens *screens = PlayerScreens::instance();
        QVERIFY(screens->openFilm(u"300000"_s));
        QVERIFY(!screens->openFilm(u"300000"_s));
        QVERIFY(!screens->openEpisode(u"10000011"_s));
        QCOMPARE(pages.size(), size_t(1));
        pages.front()->exit(); // leaving: the next one may open at once
        QVERIFY(screens->openFilm(u"300001"_s));
        QCOMPARE(pages.size(), size_t(2));
        disconnect(pushed);
        pages.clear();
        QVERIFY(!screens->isOpen());
    }
};

QTEST_MAIN(TestPlayerScreen)
#include "tst_player_screen.moc"
