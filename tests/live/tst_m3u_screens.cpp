// The development server's M3U playlist, kept as a local file, on the live
// TV and catch-up screens. It carries each catch-up form on some of its
// channels and names its XMLTV guide in its header: the catch-up screen
// lists those channels, their past programmes from the guide, and plays one
// chosen by keys; the server's log tells what it understood of the address
// the player opened. A few of its channels get numbers (tvg-chno) and one
// is a radio: the live screen lists and numbers them so.
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <clocale>
#include <memory>

#include "blocs/content/content_bloc.h"
#include "blocs/selection/selection_coordinator.h"
#include "dev_server.h"
#include "l10n/app_localizations.h"
#include "models/play_list_model.h"
#include "quick_items.h"
#include "screen_host.h"
#include "repositories/content/content_repository.h"
#include "repositories/guide/guide_repository.h"
#include "repositories/storage/storage_keys.h"
#include "repositories/storage/storage_repository.h"
#include "shared/config/app_services.h"
#include "shared/config/my_app.h"
#include "shared/utils/app_globals.h"
#include "shared/utils/clock.h"
#include "views/controls/popup_service.h"
#include "views/live/channels_controller.h"
#include "views/live/reply_controller.h"

using Status = Enums::ContentProcessStatus;
using namespace Qt::StringLiterals;

class TestM3uScreens : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    std::unique_ptr<DevServer> m_server;
    std::unique_ptr<AppServices> m_services;
    std::unique_ptr<MyApp> m_app;
    ScreenHost m_host;

    // Entries 1, 2 and 3 of the export are numbered 3, 2 and 1; entry 6 is a
    // radio, in its group and in "Radio".
    static int numbered(int entry) { return entry >= 1 && entry <= 3 ? 4 - entry : 0; }
    static constexpr int kRadio = 6;

    void key(int k) { QTest::keyClick(m_host.window.get(), Qt::Key(k)); }
    // Moves a list's current row to `row` by Up and Down.
    void walk(QQuickItem *list, int row)
    {
        for (int i = list->property("currentIndex").toInt(); i < row; ++i)
            key(Qt::Key_Down);
        for (int i = list->property("currentIndex").toInt(); i > row; --i)
            key(Qt::Key_Up);
    }
    QJsonObject understood()
    {
        const DevAnswer log = devFetch(m_server->baseUrl() + u"/__control/media-log"_s);
        for (const auto &e : QJsonDocument::fromJson(log.body).array()) {
            if (e.toObject()[u"kind"_s].toString() == u"catchup"_s)
                return e.toObject();
        }
        return {};
    }

private Q_SLOTS:
    void initTestCase()
    {
        std::setlocale(LC_NUMERIC, "C");
        // An afternoon, whatever the clock: today's tab holds past programmes.
        // (The server's clock starts at this one.)
        Clock::setNow(QDateTime(Clock::now().date(), QTime(14, 10)));
        m_server = std::make_unique<DevServer>();
        QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorString()));
        m_services = std::make_unique<AppServices>();
        m_services->content().guides().setCacheFolder(m_dir.filePath(u"cache/guides"_s));
        StorageRepository &storage = m_services->storage();
        storage.setStoragePath(m_dir.filePath(u"localData"_s));
        QVERIFY(QCoro::waitFor(storage.initCoreStorage()));
        m_app = std::make_unique<MyApp>(*m_services, u"en"_s);
        AppLocalizations::instance()->setLanguage(u"en"_s);
        // The server's export kept as a file, as a user brings one: a
        // playlist that names no account is read as M3U.
        const DevAnswer list =
            devFetch(m_server->baseUrl() + u"/get.php?username=demo&password=demo-pass&type=m3u_plus"_s);
        QCOMPARE(list.status, 200);
        QByteArray text;
        int entry = -1;
        for (const QByteArray &line : list.body.split('\n')) {
            QByteArray l = line;
            if (l.startsWith("#EXTINF:-1 ")) {
                ++entry;
                if (const int number = numbered(entry); number > 0)
                    l.insert(11, "tvg-chno=\"" + QByteArray::number(number) + "\" ");
                if (entry == kRadio) {
                    l.insert(11, "radio=\"true\" ");
                    const int group = l.indexOf("group-title=\"");
                    if (group >= 0)
                        l.insert(l.indexOf('"', group + 13), ";Radio");
                }
            }
            text += l + '\n';
        }
        QFile file(m_dir.filePath(u"demo.m3u"_s));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(text) == text.size());
        file.close();
        m_app->selection()->publishPlaylists(
            {PlayListModel::fromJson(FieldList{{"id"_L1, FieldValue::fromString(u"m3u"_s)},
                                               {"url"_L1, FieldValue::fromString(file.fileName())},
                                               {"name"_L1, FieldValue::fromString(u"Demo M3U"_s)}})});
        QCoro::waitFor(m_app->selection()->select(u"m3u"_s, false));
        QVERIFY(m_app->selection()->current() && m_app->selection()->current()->isM3u);
        QTRY_COMPARE_WITH_TIMEOUT(m_app->content()->status(), Status::LOADED, 30000);
        QVERIFY(m_host.open(QSize(1600, 900)));
    }
    void cleanupTestCase()
    {
        m_host.close();
        m_app.reset();
    }

    // The live screen's default order follows the playlist's numbers, its
    // rows show them (the others their row), and the radio has its mark.
    void numbersAndRadio()
    {
        QString error;
        std::unique_ptr<QQuickItem> screen = m_host.create("import Vantoro.Live\nChannelsScreen { focus: true }", &error);
        QVERIFY2(screen, qPrintable(error));
        screen->forceActiveFocus();
        auto *c = qobject_cast<ChannelsController *>(screen->property("controller").value<QObject *>());
        QVERIFY(c);
        const QList<ChannelPtr> &all = m_app->content()->state().channels;
        const QString group = all.at(0)->categoryId;
        QVERIFY(all.at(kRadio)->categoryId == group && all.at(kRadio)->radio);
        // The first channels' category, by keys.
        QQuickItem *categories = findItem(screen.get(), u"categoryList"_s);
        QTRY_VERIFY(categories->hasActiveFocus());
        const int category = c->categories()->indexOfId(group);
        QVERIFY(category >= 0);
        walk(categories, category);
        key(Qt::Key_Return);
        QTRY_COMPARE(c->selectedCategoryId(), group);
        QQuickItem *list = findItem(screen.get(), u"channelList"_s);
        // Each row as drawn: "number title", radio rows marked.
        const auto rows = [&] {
            QStringList shown;
            for (QQuickItem *row : list->property("contentItem").value<QQuickItem *>()->childItems()) {
                QQuickItem *number = findItem(row, u"channelNumber"_s);
                if (!number || !row->isVisible())
                    continue;
                QQuickItem *radio = findItem(row, u"radioMark"_s);
                shown.append(QStringLiteral("%1 %2%3").arg(
                    number->property("text").toString(), row->property("title").toString(),
                    radio && radio->property("active").toBool() ? u" (radio)"_s : QString()));
            }
            std::sort(shown.begin(), shown.end(), [](const QString &a, const QString &b) {
                return a.section(u' ', 0, 0).toInt() < b.section(u' ', 0, 0).toInt();
            });
            return shown;
        };
        QStringList expected;
        for (const int entry : {3, 2, 1, 0, 4, 5, 6})
            expected << all.at(entry)->title + (entry == kRadio ? u" (radio)"_s : QString());
        for (int i = 0; i < expected.size(); ++i)
            expected[i] = QString::number(i + 1) + u' ' + expected[i];
        QTRY_COMPARE(rows().mid(0, expected.size()), expected);
    }

    // A channel filed under a protected group as its second group asks for
    // the PIN from "ALL" too: any of its groups locks it.
    void channelOfAProtectedSecondGroupAsks()
    {
        m_services->storage().saveStringData(StorageKeys::lockedCategoriesKey(Enums::ContentsType::channel),
                                             u"Radio"_s);
        QString error;
        std::unique_ptr<QQuickItem> screen = m_host.create("import Vantoro.Live\nChannelsScreen { focus: true }", &error);
        QVERIFY2(screen, qPrintable(error));
        screen->forceActiveFocus();
        auto *c = qobject_cast<ChannelsController *>(screen->property("controller").value<QObject *>());
        QVERIFY(c);
        const ChannelPtr radio = m_app->content()->state().channels.at(kRadio);
        QQuickItem *categories = findItem(screen.get(), u"categoryList"_s);
        QTRY_VERIFY(categories->hasActiveFocus());
        walk(categories, c->categories()->indexOfId(u"all"_s));
        key(Qt::Key_Return);
        QTRY_COMPARE(c->selectedCategoryId(), u"all"_s);
        QQuickItem *channels = findItem(screen.get(), u"channelList"_s);
        QVERIFY(channels);
        key(Qt::Key_Right);
        QTRY_VERIFY(channels->hasActiveFocus());
        int row = -1;
        for (int i = 0; i < c->channels()->count() && row < 0; ++i)
            row = c->channels()->at(i)->id == radio->id ? i : -1;
        QVERIFY(row >= 0);
        walk(channels, row);
        QSignalSpy asked(PopupService::instance(), &PopupService::lockRequested);
        key(Qt::Key_Return);
        QTRY_COMPARE(asked.size(), 1);
        PopupService::instance()->answer(asked.last().first().toInt(), false);
        QVERIFY(c->channelId() != radio->id);
        m_services->storage().saveStringData(StorageKeys::lockedCategoriesKey(Enums::ContentsType::channel), QString());
    }

    // The radio is listed in both its groups, counted once in "ALL"; a search
    // that finds it names both groups.
    void channelOfTwoGroups()
    {
        QString error;
        std::unique_ptr<QQuickItem> screen = m_host.create("import Vantoro.Live\nChannelsScreen { focus: true }", &error);
        QVERIFY2(screen, qPrintable(error));
        screen->forceActiveFocus();
        auto *c = qobject_cast<ChannelsController *>(screen->property("controller").value<QObject *>());
        QVERIFY(c);
        const ChannelPtr radio = m_app->content()->state().channels.at(kRadio);
        QCOMPARE(radio->otherCategoryIds(), QStringList{u"Radio"_s});
        const auto countOf = [c](const QString &id) {
            const int row = c->categories()->indexOfId(id);
            return row < 0
                       ? -1
                       : c->categories()->data(c->categories()->index(row), LiveCategoryModel::ItemCountRole).toInt();
        };
        QTRY_COMPARE(countOf(u"Radio"_s), 1);
        QCOMPARE(countOf(u"all"_s), int(m_app->content()->state().channels.size()));
        // "Radio", chosen by keys, lists the one channel.
        QQuickItem *categories = findItem(screen.get(), u"categoryList"_s);
        QTRY_VERIFY(categories->hasActiveFocus());
        walk(categories, c->categories()->indexOfId(u"Radio"_s));
        key(Qt::Key_Return);
        QTRY_COMPARE(c->selectedCategoryId(), u"Radio"_s);
        QCOMPARE(c->channels()->count(), 1);
        QCOMPARE(c->channels()->at(0)->id, radio->id);
        // Its name typed in the search field: both of its groups are offered.
        QQuickItem *field = findItem(screen.get(), u"channelSearch"_s);
        QVERIFY(field);
        field->forceActiveFocus();
        const QString typed = radio->title.mid(4).toLower(); // without the "FR: " prefix
        for (const QChar ch : typed)
            QTest::keyClick(m_host.window.get(), ch.toLatin1());
        QTRY_COMPARE(c->searchText(), typed);
        QTRY_VERIFY(countOf(radio->categoryId) >= 1);
        QCOMPARE(countOf(u"Radio"_s), 1);
    }

    // The first channel of each form (in the export's order); each of them
    // also needs its own cookie and origin, which the player sends.
    void pastProgrammePlays_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("form"); // as the server's log names it
        QTest::newRow("default with a template") << 0 << u"timeshift path"_s;
        QTest::newRow("append") << 4 << u"append"_s;
        QTest::newRow("shift") << 8 << u"shift"_s;
        QTest::newRow("flussonic") << 12 << u"flussonic"_s;
        QTest::newRow("xc") << 16 << u"timeshift.php"_s;
    }
    void pastProgrammePlays()
    {
        QFETCH(int, entry);
        QFETCH(QString, form);
        const ChannelPtr channel = m_app->content()->findChannel(QString::number(entry));
        QVERIFY(channel && channel->tvArchived);

        // The catch-up section in a page stack, as the shell carries it.
        QString error;
        std::unique_ptr<QQuickItem> stack = m_host.create("import QtQuick\nimport QtQuick.Controls\nimport Vantoro.Controls\nimport Vantoro.Live\n"
                          "StackView { id: stack; focus: true\n"
                          "  onDepthChanged: Navigation.setDepth(depth)\n"
                          "  initialItem: ReplyScreen { focus: true }\n"
                          "  Connections { target: Navigation\n"
                          "    function onPushRequested(page, properties) { stack.push(page, properties) }\n"
                          "    function onPopRequested() { stack.pop() } } }",
                                                         &error);
        QVERIFY2(stack, qPrintable(error));
        stack->forceActiveFocus();
        QQuickItem *screen = findItem(stack.get(), u"replyScreen"_s);
        QVERIFY(screen);
        auto *r = qobject_cast<ReplyController *>(screen->property("controller").value<QObject *>());
        QVERIFY(r);

        // Its category, then the channel, by keys.
        QQuickItem *categories = findItem(screen, u"replyCategoryList"_s);
        // The page focuses the grid once an archive is shown: start from the categories.
        QTRY_VERIFY(r->categories()->count() > 0);
        categories->forceActiveFocus();
        QTRY_VERIFY(categories->hasActiveFocus());
        const int category = r->categories()->indexOfId(channel->categoryId);
        QVERIFY(category >= 0);
        walk(categories, category);
        key(Qt::Key_Return);
        QTRY_COMPARE(r->selectedCategoryIndex(), category);
        const int row = r->channels()->indexOfId(channel->id);
        QVERIFY2(row >= 0, "the archived channel is listed");
        QQuickItem *channels = findItem(screen, u"replyChannelList"_s);
        key(Qt::Key_Right);
        QTRY_VERIFY(channels->hasActiveFocus());
        walk(channels, row);
        key(Qt::Key_Return);
        QTRY_COMPARE(r->selectedChannelId(), channel->id);

        // Its past programmes come from the guide, within its days, all playable.
        QTRY_VERIFY_WITH_TIMEOUT(!r->archiveLoading() && r->programs()->count() > 1, 20000);
        const qint64 now = Clock::nowSecs();
        ProgramListModel *grid = r->programs();
        for (int i = 0; i < grid->count(); ++i) {
            const qint64 start = grid->value(i, ProgramListModel::StartRole).toLongLong();
            QVERIFY(start < now && start >= now - 7 * 86400);
            QVERIFY(grid->value(i, ProgramListModel::HasArchiveRole).toBool());
        }
        const qint64 start = grid->value(0, ProgramListModel::StartRole).toLongLong();
        const qint64 stop = grid->value(0, ProgramListModel::StopRole).toLongLong();
        QVERIFY(stop <= now); // over: a past programme

        // Into the grid, on its first cell, and Enter plays it.
        QTest::mouseMove(m_host.window.get(), QPoint(1, 1)); // no cell under the pointer
        QQuickItem *cells = findItem(screen, u"programGrid"_s);
        key(Qt::Key_Right);
        QTRY_VERIFY(cells->hasActiveFocus());
        const int columns = cells->property("columns").toInt();
        // A grid entered before any cell was current takes its first with Right.
        if (cells->property("currentIndex").toInt() < 0)
            key(Qt::Key_Right);
        for (int i = 0; i < 40 && cells->property("currentIndex").toInt() >= columns; ++i)
            key(Qt::Key_Up);
        for (int i = 0; i < 40 && cells->property("currentIndex").toInt() > 0; ++i)
            key(Qt::Key_Left);
        QCOMPARE(cells->property("currentIndex").toInt(), 0);
        QVERIFY(devFetch(m_server->baseUrl() + u"/__control/media-log/clear"_s, "POST").status == 200);
        const qint64 before = Clock::nowSecs();
        key(Qt::Key_Return);
        QTRY_VERIFY(findItem(stack.get(), u"programPlayer"_s));
        QTRY_VERIFY_WITH_TIMEOUT(!understood().isEmpty(), 20000);
        const qint64 after = Clock::nowSecs();
        const QJsonObject seen = understood();
        QCOMPARE(seen[u"form"_s].toString(), form);
        QCOMPARE(seen[u"start"_s].toInteger(), start);
        if (form == u"shift"_s) {
            // This form names the programme's start and now: the server
            // plays up to now, at most four hours.
            const qint64 upToNow = seen[u"duration"_s].toInteger();
            QVERIFY(upToNow >= qMin<qint64>(before - start, 4 * 3600));
            QVERIFY(upToNow <= qMin<qint64>(after - start, 4 * 3600));
        } else {
            QCOMPARE(seen[u"duration"_s].toInteger(), stop - start);
        }

        // Escape asks whether to leave the player (answered yes, as the
        // window's dialog host would); the catch-up page is back.
        const auto answer = connect(PopupService::instance(), &PopupService::yesNoRequested, this, [](int id) {
            QMetaObject::invokeMethod(
                PopupService::instance(), [id] { PopupService::instance()->answer(id, true); }, Qt::QueuedConnection);
        });
        key(Qt::Key_Escape);
        QTRY_VERIFY(!findItem(stack.get(), u"programPlayer"_s));
        QTRY_VERIFY(r->playerFree());
        disconnect(answer);
    }
};

QTEST_MAIN(TestM3uScreens)
#include "tst_m3u_screens.moc"
