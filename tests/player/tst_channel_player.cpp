// The live and catch-up player's rules with real libmpv against the
// development server: a pause survives a redraw, channels carry their own
// request headers, channel up and down stay in the list and behind the lock,
// programme skip stays on archived rows.
#include <QPointer>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

#include "../blocs/catalog_fixture.h"
#include "blocs/content/content_bloc.h"
#include "dev_server.h"
#include "race_evidence.h"
#include "repositories/content/m3u_parser.h"
#include "views/player/player_control_bar.h"
#include "mpv/video_item.h"
#include "shared/utils/app_globals.h"
#include "views/controls/popup_service.h"
#include "views/player/channel_player_controller.h"
#include "shared/utils/clock.h"

using namespace Qt::StringLiterals;

namespace {

// A window with one video surface and a catalogue holder, as the live screen has.
struct Stage {
    QQuickWindow window;
    MediaPlayer player;
    VideoItem *video = nullptr;
    TempStore store;
    MemoryContentSource source;
    ContentBloc bloc{source, store.player, store.storage};
    ChannelPlayerController controller;
    Stage()
    {
        window.resize(480, 270);
        video = new VideoItem(window.contentItem());
        video->setSize(QSizeF(480, 270));
        video->setPlayer(&player);
        window.show();
        controller.setContent(&bloc);
        controller.setPlayer(&player);
    }
    // Loads `channels` (and their categories) into the holder.
    bool load(const QList<ChannelPtr> &channels, const QList<CategoryPtr> &categories = {})
    {
        source.channels = channels;
        source.channelCategories = categories;
        bloc.loadContents();
        return settle(bloc) && bloc.findChannel(channels.value(0) ? channels[0]->id : QString());
    }
};

ProgramPtr programme(qint64 start, qint64 stop, bool archive)
{
    return ProgramModel::fromJson(FieldList{{"id"_L1, FieldValue::fromString(QString::number(start))},
                                            {"title"_L1, FieldValue::fromString(u"UA=="_s)},
                                            {"start_timestamp"_L1, FieldValue::fromString(QString::number(start))},
                                            {"stop_timestamp"_L1, FieldValue::fromString(QString::number(stop))},
                                            {"has_archive"_L1, FieldValue::fromString(archive ? u"1"_s : u"0"_s)}});
}

// The screen's channel list: rows with an "id" role.
std::unique_ptr<QStandardItemModel> channelList(const QStringList &ids)
{
    auto model = std::make_unique<QStandardItemModel>();
    model->setItemRoleNames({{Qt::UserRole + 1, "id"}});
    for (const QString &id : ids) {
        auto *item = new QStandardItem;
        item->setData(id, Qt::UserRole + 1);
        model->appendRow(item);
    }
    return model;
}

} // namespace

class TestChannelPlayer : public QObject
{
    Q_OBJECT

    std::unique_ptr<DevServer> m_server;

private Q_SLOTS:
    void initTestCase()
    {
        m_server = std::make_unique<DevServer>(QStringList{u"--size"_s, u"300"_s});
        QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorString()));
        QVERIFY(m_server->prepareMedia());
        AppGlobals &g = AppGlobals::instance();
        g.serverUrl = m_server->baseUrl();
        g.providerUsername = QLatin1String(DevServer::Username);
        g.providerPassword = QLatin1String(DevServer::Password);
    }
    void init()
    {
        AppGlobals::instance().isM3uPlaylist = false;
        QVERIFY(m_server->resetSwitches());
    }

    // Pausing and then changing the subtitle size or the aspect (both redraw
    // the player) keeps the programme paused where it was: nothing reopens.
    void pauseSurvivesRedraw_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("live") << int(Enums::ContentsType::channel);
        QTest::newRow("catch-up") << int(Enums::ContentsType::program);
    }
    void pauseSurvivesRedraw()
    {
        QFETCH(int, type);
        Stage stage;
        QVERIFY(stage.load({channel(u"1"_s, u"1"_s, u"One"_s)})); // channel 1 has an archive
        const qint64 now = Clock::nowSecs();
        stage.bloc.updatePrograms({programme(now - 7200, now - 5400, true)});
        stage.bloc.selectProgram(0);
        QVERIFY(settle(stage.bloc));
        stage.controller.setContentType(type);
        stage.controller.setChannelId(u"1"_s);
        QSignalSpy frames(&stage.player, &MediaPlayer::firstFrameRendered);
        stage.controller.start();
        QVERIFY(frames.wait(20000));
        QTRY_VERIFY_WITH_TIMEOUT(stage.player.playing() && stage.player.position() > 1.0, 15000);

        stage.player.pause(); // the user's pause
        QTRY_VERIFY(stage.player.paused());
        const double position = stage.player.position();
        const quint64 opens = stage.player.openSerial();
        // The redraws of a subtitle size and an aspect choice.
        stage.controller.setSubtitleSize(60);
        QVERIFY(!stage.controller.openStep());
        stage.controller.setTallPicture(true);
        QVERIFY(!stage.controller.openStep());
        // The redraw has been drawn, and mpv has taken every command sent
        // before it answers a question.
        QVERIFY(frameDrawnAfterNow(&stage.window));
        QCOMPARE(stage.player.mpvProperty(u"pause"_s), u"yes"_s);
        QVERIFY(stage.player.paused());
        QCOMPARE(stage.player.openSerial(), opens);
        QVERIFY2(std::abs(stage.player.position() - position) < 0.5,
                 qPrintable(u"%1 -> %2"_s.arg(position).arg(stage.player.position())));

        // The screen's own instruction still applies.
        stage.controller.setPlaying(false);
        stage.controller.setPlaying(true);
        QTRY_VERIFY_WITH_TIMEOUT(stage.player.playing(), 5000);
        QCOMPARE(stage.player.openSerial(), opens);
    }

    // A stopped or failed player is opened again by the open step.
    void idlePlayerReopens()
    {
        Stage stage;
        QVERIFY(stage.load({channel(u"2"_s, u"1"_s, u"Two"_s)}));
        stage.controller.setChannelId(u"2"_s);
        stage.controller.start();
        QTRY_VERIFY_WITH_TIMEOUT(stage.player.playing(), 20000);
        stage.player.stop();
        QVERIFY(stage.player.isIdle());
        QVERIFY(stage.controller.openStep());
        QTRY_VERIFY_WITH_TIMEOUT(stage.player.playing(), 20000);
    }

    // A provider that wants its own header: the channel plays only when the
    // M3U entry's header is sent with its request.
    void channelHeaders_data()
    {
        QTest::addColumn<QString>("required");
        QTest::addColumn<QByteArray>("entry"); // the lines between #EXTINF and the address, %1 the address
        QTest::newRow("vlc user agent") << u"User-Agent: BoxPlayer/2.0"_s
                                        << QByteArray("#EXTVLCOPT:http-user-agent=BoxPlayer/2.0\n%1\n");
        QTest::newRow("vlc referrer") << u"Referer: http://portal.example/tv"_s
                                      << QByteArray("#EXTVLCOPT:http-referrer=http://portal.example/tv\n%1\n");
        QTest::newRow("address tail") << u"User-Agent: BoxPlayer/2.0"_s
                                      << QByteArray("%1|user-agent=BoxPlayer%2F2.0\n");
    }
    void channelHeaders()
    {
        QFETCH(QString, required);
        QFETCH(QByteArray, entry);
        QVERIFY(m_server->setSwitches(QJsonObject{{u"require_header"_s, required}}));
        const QByteArray address = (m_server->baseUrl() + u"/live/demo/demo-pass/3.ts"_s).toUtf8();
        const QByteArray text = "#EXTM3U\n#EXTINF:-1 tvg-name=\"With\",With\n"
                                + QByteArray(entry).replace("%1", address) + "#EXTINF:-1 tvg-name=\"Without\",Without\n"
                                + address + "\n";
        const M3uContents m3u = M3uParser::parse(text);
        QCOMPARE(m3u.channels.size(), 2);
        // An M3U playlist: each channel plays its own address.
        const PlaylistContextPtr playlist = PlaylistContext::fromRunTimeValues({}, u"playlist.m3u"_s);

        for (const bool withHeader : {true, false}) {
            Stage stage;
            stage.controller.setPlaylistContext(playlist);
            stage.controller.setChannel(m3u.channels[withHeader ? 0 : 1]);
            QCOMPARE(stage.controller.address(), QString::fromUtf8(address));
            QSignalSpy loaded(&stage.player, &MediaPlayer::fileLoaded);
            QSignalSpy failed(&stage.player, &MediaPlayer::loadFailed);
            stage.controller.start();
            QTRY_VERIFY_WITH_TIMEOUT(loaded.count() + failed.count() > 0, 20000);
            QCOMPARE(loaded.count() > 0, withHeader);
        }
    }

    // Channel up and down: the neighbour in the screen's list, nothing past
    // either end or once the channel left the list, the PIN before an adult
    // or protected one (refused: stay).
    void channelSkip()
    {
        Stage stage;
        QVERIFY(stage.load({channel(u"10"_s, u"1"_s, u"News"_s), channel(u"11"_s, u"1"_s, u"Adult Night"_s),
                            channel(u"12"_s, u"1"_s, u"Sport"_s), channel(u"13"_s, u"9"_s, u"Late"_s)},
                           {category(u"1"_s, u"General"_s), category(u"9"_s, u"XXX | Adult"_s)}));
        auto list = channelList({u"10"_s, u"11"_s, u"12"_s, u"13"_s});
        stage.controller.setChannelList(list.get());
        stage.controller.setAutoPlay(false); // no stream needed here
        stage.controller.setChannelId(u"10"_s);
        QSignalSpy skips(&stage.controller, &ChannelPlayerController::skipRequested);
        QSignalSpy pins(PopupService::instance(), &PopupService::lockRequested);

        stage.controller.skip(false); // first row: nothing before it
        QCOMPARE(skips.count(), 0);
        QCOMPARE(pins.count(), 0);

        stage.controller.skip(true); // "Adult Night": the PIN, refused
        QCOMPARE(pins.count(), 1);
        PopupService::instance()->answer(pins.last().at(0).toInt(), false); // decided inside the call
        QCoreApplication::sendPostedEvents();
        QCOMPARE(skips.count(), 0);

        stage.controller.skip(true); // asked again, now accepted
        QCOMPARE(pins.count(), 2);
        PopupService::instance()->answer(pins.last().at(0).toInt(), true);
        QTRY_COMPARE(skips.count(), 1);
        QCOMPARE(skips.last(), (QVariantList{true, u"11"_s}));

        stage.controller.setChannelId(u"12"_s);
        stage.controller.skip(true); // into an adult category
        QCOMPARE(pins.count(), 3);
        PopupService::instance()->answer(pins.last().at(0).toInt(), true);
        QTRY_COMPARE(skips.count(), 2);
        stage.controller.setChannelId(u"13"_s);
        stage.controller.skip(true); // last row
        QCOMPARE(skips.count(), 2);

        // The playing favourite is removed from the list, then Next.
        stage.controller.setChannelId(u"10"_s);
        list->removeRow(0);
        stage.controller.skip(true);
        stage.controller.skip(false);
        QCOMPARE(skips.count(), 2);
        QCOMPARE(pins.count(), 3);
    }

    // Catch-up skips programmes: not past the guide's ends, not onto a row
    // without archive (a toast, and the programme stays).
    void programmeSkip()
    {
        Stage stage;
        QVERIFY(stage.load({channel(u"1"_s, u"1"_s, u"One"_s)}));
        const qint64 now = Clock::nowSecs();
        stage.bloc.updatePrograms({programme(now - 9000, now - 7200, true), programme(now - 7200, now - 5400, false),
                                   programme(now - 5400, now - 3600, true)});
        stage.bloc.selectProgram(0);
        QVERIFY(settle(stage.bloc));
        stage.controller.setAutoPlay(false);
        stage.controller.setContentType(int(Enums::ContentsType::program));
        stage.controller.setChannelId(u"1"_s);
        QSignalSpy toasts(&stage.controller, &ChannelPlayerController::toastRequested);
        QSignalSpy skips(&stage.controller, &ChannelPlayerController::skipRequested);

        stage.controller.skip(false);
        stage.controller.skip(true);
        QVERIFY(settle(stage.bloc));
        QCOMPARE(stage.bloc.selectedProgramIndex(), 0);
        QCOMPARE(toasts.count(), 1);
        QCOMPARE(toasts.last().at(0).toString(), u"Unavailable to play the program"_s);

        stage.bloc.selectProgram(2);
        QVERIFY(settle(stage.bloc));
        const QString before = stage.controller.address();
        stage.controller.skip(true); // the last row
        QVERIFY(settle(stage.bloc));
        QCOMPARE(stage.bloc.selectedProgramIndex(), 2);
        QCOMPARE(stage.controller.address(), before);
        QCOMPARE(skips.count(), 0);
    }

    // A catch-up player of the view's own, shown by a video surface, is gone
    // with its mpv core once the user leaves: the surface lets go of its
    // render context and the core goes with the last holder.
    void ownPlayerFreedOnExit()
    {
        Stage stage;
        QVERIFY(stage.load({channel(u"1"_s, u"1"_s, u"One"_s)}));
        ChannelPlayerController controller;
        controller.setContent(&stage.bloc);
        controller.setDisposePlayerOnExit(true);
        controller.setChannelId(u"1"_s);
        controller.start();
        QPointer<MediaPlayer> own = controller.player();
        QVERIFY(own && own != &stage.player);
        const std::weak_ptr<MpvCore> core = own->core();
        QVERIFY(!core.expired());
        // The surface follows the view's player, as ChannelPlayer.qml binds it.
        stage.video->setPlayer(own);
        connect(&controller, &ChannelPlayerController::playerChanged, stage.video,
                [&] { stage.video->setPlayer(controller.player()); });
        QTRY_VERIFY(own->openSerial() > 0 || own->isIdle());
        QVERIFY(frameDrawnAfterNow(&stage.window)); // the surface has drawn with the player's core
        QSignalSpy exits(&controller, &ChannelPlayerController::exitRequested);
        controller.exit();
        controller.exit();
        QCOMPARE(exits.count(), 1);
        QCOMPARE(controller.player(), nullptr);
        QTRY_VERIFY(!own);
        stage.video->update();
        QTRY_VERIFY(core.expired());
    }

    // Catch-up: the control bar's programme rows are the programme playing
    // and the one after it, and follow a programme skip; a live bar given the
    // same rows shows the row on air instead.
    void catchUpBarRows()
    {
        Stage stage;
        QVERIFY(stage.load({channel(u"1"_s, u"1"_s, u"One"_s)}));
        const qint64 now = Clock::nowSecs();
        const QList<ProgramPtr> rows{programme(now - 9000, now - 7200, true), programme(now - 7200, now - 5400, true),
                                     programme(now - 5400, now - 3600, true), programme(now - 600, now + 600, false)};
        stage.bloc.updatePrograms(rows);
        stage.bloc.selectProgram(1);
        QVERIFY(settle(stage.bloc));
        stage.controller.setAutoPlay(false);
        stage.controller.setContentType(int(Enums::ContentsType::program));
        stage.controller.setChannelId(u"1"_s);
        QCOMPARE(stage.controller.programs().size(), rows.size());
        QCOMPARE(stage.controller.programIndex(), 1);

        PlayerControlBar bar;
        bar.setContentType(int(Enums::ContentsType::program));
        const auto follow = [&] {
            bar.setPrograms(stage.controller.programs());
            bar.setProgramIndex(stage.controller.programIndex());
        };
        connect(&stage.controller, &ChannelPlayerController::programsChanged, &bar, follow);
        follow();
        const auto startOf = [](const QVariantMap &p) { return p.value(u"startTimestamp"_s).toString(); };
        QCOMPARE(startOf(bar.currentProgram()), rows[1]->startTimestamp);
        QCOMPARE(startOf(bar.nextProgram()), rows[2]->startTimestamp);
        QVERIFY(!PlayerControlBar::programLine(bar.currentProgram()).isEmpty());

        stage.controller.skip(true);
        QVERIFY(settle(stage.bloc));
        QCOMPARE(startOf(bar.currentProgram()), rows[2]->startTimestamp);
        QCOMPARE(startOf(bar.nextProgram()), rows[3]->startTimestamp);
        stage.bloc.selectProgram(3);
        QVERIFY(settle(stage.bloc));
        QCOMPARE(startOf(bar.currentProgram()), rows[3]->startTimestamp);
        QVERIFY(bar.nextProgram().isEmpty());

        bar.setContentType(int(Enums::ContentsType::channel));
        bar.setProgramIndex(0);
        QCOMPARE(startOf(bar.currentProgram()), rows[3]->startTimestamp); // on air
        QVERIFY(PlayerControlBar::isOnAir(bar.currentProgram()));
    }
};

QTEST_MAIN(TestChannelPlayer)
#include "tst_channel_player.moc"
