// The guide grid over the live TV screen, driven by keys and clicks, on a
// playlist of the development server with its XMLTV guide: an M3U playlist
// (built with GUIDE_GRID_M3U) or a provider account (its xmltv.php).
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <clocale>
#include <memory>

#include "blocs/content/content_bloc.h"
#include "dev_server.h"
#include "l10n/app_localizations.h"
#include "quick_items.h"
#include "screen_host.h"
#include "repositories/content/content_repository.h"
#include "repositories/guide/guide_repository.h"
#include "repositories/player/stream_addresses.h"
#include "repositories/storage/storage_repository.h"
#include "shared/config/app_services.h"
#include "shared/config/my_app.h"
#include "shared/utils/app_globals.h"
#include "shared/utils/clock.h"
#include "views/controls/navigation.h"
#include "views/guide/guide_grid_controller.h"
#include "views/live/channels_controller.h"
#include "shared/config/app_environment.h"
#include "views/live/reply_controller.h"

using Status = Enums::ContentProcessStatus;
using namespace Qt::StringLiterals;

// The live screen inside a page stack that carries out the Navigation
// service's requests, as the shell does.
static const QByteArray kHost = R"(
import QtQuick
import QtQuick.Controls
import Vantoro.Controls
import Vantoro.Live
StackView {
    id: stack
    focus: true
    initialItem: ChannelsScreen { focus: true }
    onDepthChanged: Navigation.setDepth(depth)
    Connections {
        target: Navigation
        function onPushRequested(page, properties) { stack.push(page, properties) }
        function onPopRequested() { if (stack.depth > 1) stack.pop() }
    }
}
)";

class TestGuideGrid : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    std::unique_ptr<DevServer> m_server;
    std::unique_ptr<AppServices> m_services;
    std::unique_ptr<MyApp> m_app;
    ScreenHost m_host;
    std::unique_ptr<QQuickItem> m_stack;

    void key(int k) { QTest::keyClick(m_host.window.get(), Qt::Key(k)); }
    void click(QQuickItem *item)
    {
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(m_host.window.get(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    }
    ChannelsController *live()
    {
        QQuickItem *screen = findItem(m_stack.get(), u"channelsScreen"_s);
        return screen ? qobject_cast<ChannelsController *>(screen->property("controller").value<QObject *>()) : nullptr;
    }
    QQuickItem *gridScreen() { return findItem(m_stack.get(), u"guideGridScreen"_s); }
    GuideGridController *grid()
    {
        QQuickItem *screen = gridScreen();
        return screen ? qobject_cast<GuideGridController *>(screen->property("controller").value<QObject *>())
                      : nullptr;
    }
    GuideRepository &guides() { return m_services->content().guides(); }
    // The guide's programme of grid row `row` at `at`: start, stop, title (start 0: none).
    struct Slot {
        qint64 start = 0;
        qint64 stop = 0;
        QString title;
    };
    Slot slotAt(int row, qint64 at)
    {
        const ChannelPtr channel = live()->channels()->at(row);
        const GuideRepository::ChannelGuide g = guides().guideOf(channel->id);
        for (const Guide::Programme &p : g.programmes()) {
            if (p.start + g.shift <= at && at < p.stop + g.shift)
                return {p.start + g.shift, p.stop + g.shift, g.guide->text(p.title)};
        }
        return {};
    }
    // The first row at or after `from` whose channel has a guide (and an archive when asked).
    int rowWithGuide(int from, bool archived)
    {
        for (int row = from; row < live()->channels()->count(); ++row) {
            const ChannelPtr c = live()->channels()->at(row);
            if (guides().guideOf(c->id).isValid() && (!archived || c->tvArchived))
                return row;
        }
        return -1;
    }
    // The page stack is not moving pages (it takes no clicks meanwhile).
    bool settled() { return !m_stack->property("busy").toBool(); }
    // Opens the grid with the key G from the channel list, on row `row`.
    bool openGridAt(int row)
    {
        QQuickItem *list = findItem(m_stack.get(), u"channelList"_s);
        list->forceActiveFocus();
        list->setProperty("currentIndex", row);
        key(Qt::Key_G);
        return QTest::qWaitFor([&] { return grid() && gridScreen()->hasActiveFocus() && settled(); }, 5000);
    }
    bool closeGrid()
    {
        if (!gridScreen())
            return true;
        key(Qt::Key_Escape);
        return QTest::qWaitFor([&] { return !gridScreen() && settled(); }, 5000);
    }

private Q_SLOTS:
    void initTestCase()
    {
        std::setlocale(LC_NUMERIC, "C");
        m_server = std::make_unique<DevServer>();
        QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorString()));
#ifdef GUIDE_GRID_M3U
        AppGlobals::instance().providerApiUrl.clear();
        AppGlobals::instance().isM3uPlaylist = true;
        const QString box = u"m3u"_s;
#else
        AppGlobals::instance().providerApiUrl = m_server->playerApiUrl();
        AppGlobals::instance().serverUrl = m_server->baseUrl();
        AppGlobals::instance().providerUsername = QLatin1String(DevServer::Username);
        AppGlobals::instance().providerPassword = QLatin1String(DevServer::Password);
        AppGlobals::instance().isM3uPlaylist = false;
        const QString box = u"1"_s;
#endif
        m_services = std::make_unique<AppServices>();
        guides().setCacheFolder(m_dir.filePath(u"cache/guides"_s));
        StorageRepository &storage = m_services->storage();
        storage.setStoragePath(m_dir.filePath(u"localData"_s));
        QVERIFY(QCoro::waitFor(storage.initCoreStorage()));
        QVERIFY(QCoro::waitFor(storage.initDataStroage(box)));
        m_app = std::make_unique<MyApp>(*m_services, u"en"_s);
        AppLocalizations::instance()->setLanguage(u"en"_s);
#ifdef GUIDE_GRID_M3U
        m_app->content()->loadContents(m_server->baseUrl()
                                       + u"/get.php?username=demo&password=demo-pass&type=m3u_plus"_s);
#else
        m_app->content()->loadContents();
#endif
        QTRY_COMPARE_WITH_TIMEOUT(m_app->content()->status(), Status::LOADED, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(guides().isReady(), 30000);
        QVERIFY2(guides().failures().isEmpty(), qPrintable(guides().failures().join(u"; "_s)));

        QVERIFY(m_host.open(QSize(1600, 900)));
        QString error;
        m_stack = m_host.create(kHost, &error);
        QVERIFY2(m_stack, qPrintable(error));
        QTRY_VERIFY(live() && live()->channels()->count() > 20);
    }
    void cleanup()
    {
        QVERIFY(closeGrid());
    }
    void cleanupTestCase()
    {
        m_stack.reset();
        m_host.close();
        m_app.reset();
    }

    // Keys move the focus over the grid: in time along the channel, between
    // channels at the same instant, by a screen, back to now. The programme
    // the grid lights is the guide's programme at the focus.
    void keysMoveTheFocus_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("rows");        // focus row after the keys, from the first
        QTest::addColumn<QString>("instant"); // "now", "next" (the start after the one on air), "onAir" (its start)
        QTest::newRow("right: the next programme") << QList<int>{Qt::Key_Right} << 0 << u"next"_s;
        QTest::newRow("right then left: the one on air") << QList<int>{Qt::Key_Right, Qt::Key_Left} << 0 << u"onAir"_s;
        QTest::newRow("left: the one before") << QList<int>{Qt::Key_Left} << 0 << u"before"_s;
        QTest::newRow("down keeps the instant") << QList<int>{Qt::Key_Right, Qt::Key_Down} << 1 << u"next"_s;
        QTest::newRow("down then up") << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Up} << 1 << u"now"_s;
        QTest::newRow("page down: a screen of rows") << QList<int>{Qt::Key_PageDown} << -1 << u"now"_s;
        QTest::newRow("page down and up") << QList<int>{Qt::Key_PageDown, Qt::Key_PageUp} << 0 << u"now"_s;
        QTest::newRow("home: back to now")
            << QList<int>{Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Home} << 0 << u"now"_s;
    }
    void keysMoveTheFocus()
    {
        QFETCH(QList<int>, keys);
        QFETCH(int, rows);
        QFETCH(QString, instant);
        const int first = rowWithGuide(0, false);
        QVERIFY(first >= 0);
        QVERIFY(openGridAt(first));
        GuideGridController *g = grid();
        QCOMPARE(g->focusRow(), first);
        const qint64 now = Clock::nowSecs();
        const Slot onAir = slotAt(first, now);
        QVERIFY(onAir.start > 0);
        for (int k : keys)
            key(k);
        const int row = rows < 0 ? first + g->rowsShown() : first + rows;
        QCOMPARE(g->focusRow(), row);
        qint64 expected = now;
        if (instant == u"next")
            expected = onAir.stop;
        else if (instant == u"onAir")
            expected = onAir.start;
        else if (instant == u"before")
            expected = slotAt(first, onAir.start - 1).start;
        if (instant == u"now")
            QVERIFY(qAbs(g->focusTime() - now) < 60);
        else
            QCOMPARE(g->focusTime(), expected);
        // The cell lit is the guide's programme at the focus, on the focused row.
        const Slot focused = slotAt(row, g->focusTime());
        QQuickItem *cell = findItem(gridScreen(), u"focusedCell"_s);
        QVERIFY(cell);
        QCOMPARE(cell->property("title").toString(), focused.title);
        QCOMPARE(findItem(gridScreen(), u"gridFocusedTitle"_s)->property("text").toString().endsWith(focused.title),
                 !focused.title.isEmpty());
        // Only the rows that fit exist.
        QVERIFY(g->rows()->rowCount() <= g->rowsShown());
    }

    // Enter on the programme on air plays its channel in the full window;
    // the grid goes.
    void enterOnAirPlaysTheChannel()
    {
        const int row = rowWithGuide(3, false);
        QVERIFY(row >= 0);
        QVERIFY(openGridAt(row));
        key(Qt::Key_Return);
        QTRY_VERIFY(!gridScreen());
        QTRY_VERIFY(live()->fullWindow());
        QCOMPARE(live()->channelId(), live()->channels()->at(row)->id);
        // The keys go to the full-window player's bar, whose Escape comes back.
        QTRY_VERIFY(findItem(findItem(m_stack.get(), u"livePlayer"_s), u"playerControlBar"_s)->hasActiveFocus());
        key(Qt::Key_Escape);
        QTRY_VERIFY(!live()->fullWindow());
    }

    // Enter (or a click) on a programme still to come shows its details;
    // Escape closes them, a second Escape leaves the grid.
    void futureProgrammeShowsItsDetails()
    {
        const int row = rowWithGuide(0, false);
        QVERIFY(openGridAt(row));
        key(Qt::Key_Right);
        key(Qt::Key_Right);
        const Slot later = slotAt(row, grid()->focusTime());
        QVERIFY(later.start > Clock::nowSecs());
        key(Qt::Key_Return);
        QQuickItem *details = findItem(gridScreen(), u"gridDetails"_s);
        QTRY_VERIFY(details->isVisible());
        QCOMPARE(findItem(details, u"detailsTitle"_s)->property("text").toString(), later.title);
        key(Qt::Key_Escape);
        QTRY_VERIFY(!details->isVisible());
        QVERIFY(gridScreen());

        // The same by a click on the cell.
        QQuickItem *cell = findItem(gridScreen(), u"focusedCell"_s);
        QVERIFY(cell);
        click(cell);
        QTRY_VERIFY(details->isVisible());
        QCOMPARE(findItem(details, u"detailsTitle"_s)->property("text").toString(), later.title);
        click(details);
        QTRY_VERIFY(!details->isVisible());
    }

    // Enter on a past programme of a channel with an archive plays it back:
    // the programme player opens on the catch-up address of that programme.
    void pastArchivedProgrammePlaysBack()
    {
        const int row = rowWithGuide(0, true);
        QVERIFY2(row >= 0, "no channel with an archive and a guide");
        QVERIFY(openGridAt(row));
        key(Qt::Key_Left);
        const Slot past = slotAt(row, grid()->focusTime());
        QVERIFY(past.stop <= Clock::nowSecs());
        QVERIFY(findItem(gridScreen(), u"focusedCell"_s)->property("archived").toBool());
        key(Qt::Key_Return);
        QQuickItem *player = nullptr;
        QTRY_VERIFY((player = findItem(m_stack.get(), u"programPlayer"_s)));
        const ContentState &s = m_app->content()->state();
        QVERIFY(s.programs && s.programs->size() == 1);
        const ProgramPtr programme = s.programs->at(0);
        QCOMPARE(programme->startTimestamp.toLongLong(), past.start);
        QVERIFY(programme->hasArchive);
        auto *pc = player->property("controller").value<QObject *>();
        const ChannelPtr channel = live()->channels()->at(row);
        const QString address = pc->property("address").toString();
        QVERIFY(!address.isEmpty());
        QCOMPARE(address,
                 StreamAddresses(AppEnvironment::current().context()).programme(*channel, *programme).address);
        QVERIFY(address != StreamAddresses(AppEnvironment::current().context()).channel(*channel).address);
        // (Leaving the player asks first; the dialog is the shell's.)
        Navigation::instance()->pop();
        QTRY_VERIFY(!findItem(m_stack.get(), u"programPlayer"_s));
        QTRY_VERIFY(gridScreen());
    }

    // The grid's button beside EPG opens it too; the wheel scrolls its rows.
    void buttonAndWheel()
    {
        QQuickItem *button = findItem(m_stack.get(), u"gridButton"_s);
        QVERIFY(button && button->isVisible());
        click(button);
        QTRY_VERIFY(grid());
        GuideGridController *g = grid();
        const int top = g->topRow();
        QQuickItem *cell = findItem(gridScreen(), u"gridCell"_s);
        QVERIFY(cell);
        const QPointF at = cell->mapToScene(QPointF(cell->width() / 2, cell->height() / 2));
        QTest::mouseMove(m_host.window.get(), at.toPoint());
        QWheelEvent wheel(at, at, QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QGuiApplication::sendEvent(m_host.window.get(), &wheel);
        QTRY_COMPARE(g->topRow(), top + 3);
        QVERIFY(g->focusRow() >= g->topRow());
    }

    // A past programme of the XMLTV guide carries the archive mark where
    // its channel keeps an archive: the catch-up page of the channel lists it.
    void catchUpPageListsTheGuidesPast()
    {
        const int row = rowWithGuide(0, true);
        QVERIFY(row >= 0);
        QQuickItem *list = findItem(m_stack.get(), u"channelList"_s);
        list->forceActiveFocus();
        list->setProperty("currentIndex", row);
        key(Qt::Key_Return);
        QTRY_COMPARE(live()->channelId(), live()->channels()->at(row)->id);
        click(findItem(m_stack.get(), u"epgButton"_s));
        QQuickItem *page = nullptr;
        QTRY_VERIFY((page = findItem(m_stack.get(), u"replyScreen"_s)));
        auto *r = qobject_cast<ReplyController *>(page->property("controller").value<QObject *>());
        QTRY_VERIFY_WITH_TIMEOUT(!r->archiveLoading() && r->programs()->count() > 0, 20000);
        const ProgramPtr first = r->programs()->at(0);
        QVERIFY(first->hasArchive);
        QVERIFY(!r->playUrl(0).isEmpty());
        key(Qt::Key_Escape);
        QTRY_VERIFY(!findItem(m_stack.get(), u"replyScreen"_s));
    }
};

int main(int argc, char **argv)
{
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QGuiApplication app(argc, argv);
    TestGuideGrid t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_guide_grid.moc"
