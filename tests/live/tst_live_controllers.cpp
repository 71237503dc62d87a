// The live TV and catch-up controllers: lists over the catalogue holder
// (filter, order, sort, hidden categories), indexes that stay within their
// lists, the parental lock, and guide and archive answers from the
// development server, late ones dropped.
#include <QAbstractItemModelTester>
#include <QGuiApplication>
#include <QJsonArray>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include "blocs/content/content_bloc.h"
#include "blocs/content/content_source.h"
#include "catalog_fixture.h"
#include "dev_server.h"
#include "race_evidence.h"
#include "repositories/content/content_repository.h"
#include "repositories/guide/guide_repository.h"
#include "repositories/storage/storage_keys.h"
#include "repositories/util/util_repository.h"
#include "shared/extensions/my_http_overrides.h"
#include "shared/utils/app_globals.h"
#include "views/live/channels_controller.h"
#include "views/live/reply_controller.h"
#include "shared/utils/clock.h"

using Status = Enums::ContentProcessStatus;
using namespace Qt::StringLiterals;

namespace {

// A catalogue holder over memory lists, with the live screens' environment.
struct LiveFixture {
    TempStore store;
    MemoryContentSource source;
    ContentRepository repository{store.storage};
    UtilRepository util{store.storage};
    std::unique_ptr<ContentBloc> bloc;

    LiveFixture()
    {
        source.channelCategories =
            withSpecials(ContentsType::channel, {category(u"10"_s, u"World News"_s), category(u"11"_s, u"Sport"_s),
                                                 category(u"12"_s, u"Adult XXX"_s), category(u"13"_s, u"Kids"_s),
                                                 category(u"14"_s, u"Music"_s)});
        source.channels = {channel(u"1"_s, u"10"_s, u"BBC World"_s),  channel(u"2"_s, u"10"_s, u"CNN"_s),
                           channel(u"3"_s, u"11"_s, u"Sky Sport"_s),  channel(u"4"_s, u"11"_s, u"Sport News 24"_s),
                           channel(u"5"_s, u"12"_s, u"Night One"_s),  channel(u"6"_s, u"13"_s, u"cartoon"_s),
                           channel(u"7"_s, u"13"_s, u"Adult Swim"_s), channel(u"8"_s, u"14"_s, u"MTV news"_s),
                           channel(u"9"_s, u"14"_s, u"Arte"_s)};
    }
    AppEnvironment env() { return {bloc.get(), &repository, &store.storage, &util, nullptr}; }
    bool load()
    {
        bloc = std::make_unique<ContentBloc>(source, store.player, store.storage);
        bloc->loadContents();
        return QTest::qWaitFor([&] { return bloc->status() == Status::LOADED; }, 5000) && settle(*bloc);
    }
};

QStringList ids(const QAbstractItemModel &model)
{
    return column(model, Qt::UserRole + 1);
}

int rowOf(const QAbstractItemModel &model, const QString &id)
{
    return int(ids(model).indexOf(id));
}

} // namespace

class TestLiveControllers : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { AppGlobals::instance().isM3uPlaylist = false; }

    // "all" first, its first channel current; a protected category is not
    // listed but its channels are in "all"; the stored order applies only
    // when it names exactly the current categories, and is not rewritten.
    void openingListsAndOrder_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("expected");
        const QString specials = u"recent,all,favorites,"_s;
        QTest::newRow("no order") << QString() << QStringList{u"recent"_s, u"all"_s, u"favorites"_s, u"10"_s,
                                                              u"11"_s,     u"12"_s,  u"14"_s};
        QTest::newRow("same set") << specials + u"14,12,13,11,10"_s
                                  << QStringList{u"recent"_s, u"all"_s, u"favorites"_s, u"14"_s,
                                                 u"12"_s,     u"11"_s,  u"10"_s};
        QTest::newRow("one missing") << specials + u"14,12,11,10"_s
                                     << QStringList{u"recent"_s, u"all"_s, u"favorites"_s, u"10"_s,
                                                    u"11"_s,     u"12"_s,  u"14"_s};
    }
    void openingListsAndOrder()
    {
        QFETCH(QString, stored);
        QFETCH(QStringList, expected);
        LiveFixture f;
        f.store.storage.saveStringData(StorageKeys::LOCKED_CHANNELS, u"13"_s);
        f.store.storage.saveStringData(StorageKeys::CATEGORY_ORDER_CHANNEL, stored);
        QVERIFY(f.load());
        ChannelsController c(f.env());
        QAbstractItemModelTester t1(c.categories()), t2(c.channels()), t3(c.guide());
        QCOMPARE(ids(*c.categories()), expected);
        QCOMPARE(c.selectedCategoryId(), u"all"_s);
        QCOMPARE(c.channels()->count(), 9); // the protected category's channels too
        QCOMPARE(c.channelId(), u"1"_s);
        QCOMPARE(c.selectedChannelIndex(), 0);
        QCOMPARE(f.store.storage.getStringData(StorageKeys::CATEGORY_ORDER_CHANNEL), stored);
        QTRY_COMPARE(f.bloc->selectedChannelIndex(), 0);
    }

    // A search lists the categories named by it, then those of matching
    // channels; a category named by it shows all its channels, another only
    // the matching ones; the counts follow.
    void search_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("categories");
        QTest::addColumn<QList<int>>("counts");
        QTest::addColumn<QString>("open");
        QTest::addColumn<QStringList>("channels");
        QTest::newRow("news") << u"news"_s << QStringList{u"10"_s, u"11"_s, u"14"_s} << QList<int>{2, 1, 1} << u"10"_s
                              << QStringList{u"1"_s, u"2"_s};
        QTest::newRow("news, another category") << u"NEWS"_s << QStringList{u"10"_s, u"11"_s, u"14"_s}
                                                << QList<int>{2, 1, 1} << u"11"_s << QStringList{u"4"_s};
        QTest::newRow("nothing") << u"zzz"_s << QStringList{} << QList<int>{} << QString() << QStringList{};
    }
    void search()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, categories);
        QFETCH(QList<int>, counts);
        QFETCH(QString, open);
        QFETCH(QStringList, channels);
        LiveFixture f;
        QVERIFY(f.load());
        ChannelsController c(f.env());
        c.search(text);
        QTRY_COMPARE(c.searchText(), text);
        QCOMPARE(ids(*c.categories()), categories);
        QList<int> shown;
        for (int row = 0; row < c.categories()->count(); ++row)
            shown << c.categories()->index(row).data(LiveCategoryModel::ItemCountRole).toInt();
        QCOMPARE(shown, counts);
        if (!open.isEmpty())
            c.chooseCategory(rowOf(*c.categories(), open));
        QCOMPARE(ids(*c.channels()), channels);
        // The current channel stays; its row is -1 when the list lacks it.
        QCOMPARE(c.channelId(), u"1"_s);
        QCOMPARE(c.selectedChannelIndex(), rowOf(*c.channels(), u"1"_s));
    }

    void sortModes_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("default") << u"default"_s << u"all"_s
                                 << QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s, u"8"_s, u"9"_s};
        QTest::newRow("a-z") << u"a-z"_s << u"all"_s
                             << QStringList{u"7"_s, u"9"_s, u"1"_s, u"6"_s, u"2"_s, u"8"_s, u"5"_s, u"3"_s, u"4"_s};
        QTest::newRow("z-a") << u"z-a"_s << u"14"_s << QStringList{u"8"_s, u"9"_s};
        QTest::newRow("recent unsorted") << u"a-z"_s << u"recent"_s << QStringList{u"9"_s, u"1"_s};
    }
    void sortModes()
    {
        QFETCH(QString, mode);
        QFETCH(QString, category);
        QFETCH(QStringList, expected);
        LiveFixture f;
        f.store.storage.saveCoreData(StorageKeys::SORT_CHANNEL_TYPE, mode);
        QVERIFY(f.load());
        f.bloc->watched(ContentsType::channel, u"1"_s);
        f.bloc->watched(ContentsType::channel, u"9"_s);
        QVERIFY(settle(*f.bloc));
        ChannelsController c(f.env());
        c.chooseCategory(rowOf(*c.categories(), category));
        QCOMPARE(ids(*c.channels()), expected);
    }

    // The fault: the last favourite removed while it is selected left the
    // index past the end, and Next went further. The row follows the
    // current channel; every index stays within its list.
    void favouriteRemovedWhileSelected()
    {
        LiveFixture f;
        QVERIFY(f.load());
        f.bloc->liked(ContentsType::channel, u"2"_s, true);
        f.bloc->liked(ContentsType::channel, u"3"_s, true);
        QVERIFY(settle(*f.bloc));
        ChannelsController c(f.env());
        QAbstractItemModelTester tester(c.channels());
        c.chooseCategory(rowOf(*c.categories(), u"favorites"_s));
        QCOMPARE(ids(*c.channels()), (QStringList{u"2"_s, u"3"_s}));
        c.chooseChannel(1);
        QCOMPARE(c.channelId(), u"3"_s);
        QCOMPARE(c.selectedChannelIndex(), 1);
        c.toggleFavorite();
        QVERIFY(settle(*f.bloc));
        QCOMPARE(ids(*c.channels()), QStringList{u"2"_s});
        QCOMPARE(c.selectedChannelIndex(), -1);
        QCOMPARE(c.channelId(), u"3"_s); // still playing
        c.skip(true);
        QCOMPARE(c.channelId(), u"2"_s);
        QCOMPARE(c.selectedChannelIndex(), 0);
        c.skip(true); // the end: nothing
        QCOMPARE(c.selectedChannelIndex(), 0);
        c.toggleFavorite();
        QVERIFY(settle(*f.bloc));
        QCOMPARE(c.channels()->count(), 0);
        QCOMPARE(c.selectedChannelIndex(), -1);
        c.skip(true);
        c.skip(false);
        c.chooseChannel(0);
        c.chooseChannel(-1);
        QCOMPARE(c.channelId(), u"2"_s);
        QTRY_COMPARE(f.bloc->selectedChannelIndex(), -1);
    }

    // The first click plays in the preview, the second on the same channel
    // opens the full window and records it as watched.
    void secondClickOpensFullWindow()
    {
        LiveFixture f;
        QVERIFY(f.load());
        ChannelsController c(f.env());
        QSignalSpy full(&c, &ChannelsController::fullWindowChanged);
        c.chooseChannel(1);
        QCOMPARE(c.channelId(), u"2"_s);
        QVERIFY(!c.fullWindow());
        c.chooseChannel(1);
        QVERIFY(c.fullWindow());
        QCOMPARE(full.count(), 1);
        QVERIFY(settle(*f.bloc));
        QCOMPARE(f.bloc->watchedIds(ContentsType::channel), QStringList{u"2"_s});
        c.exitFullWindow();
        QVERIFY(!c.fullWindow());
    }

    // Adult names and protected categories ask for the PIN before a channel
    // plays, whichever way it is reached; a refused PIN changes nothing.
    void pinRule_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("from");   // current channel before
        QTest::addColumn<QString>("target"); // channel chosen ("next": channel up)
        QTest::addColumn<bool>("asks");
        QTest::newRow("adult title in all") << u"all"_s << u"1"_s << u"7"_s << true;
        QTest::newRow("adult category's channel in all") << u"all"_s << u"1"_s << u"5"_s << true;
        QTest::newRow("plain channel in all") << u"all"_s << u"1"_s << u"6"_s << false;
        QTest::newRow("protected via all") << u"all"_s << u"1"_s << u"8"_s << true;
        QTest::newRow("protected via favourites") << u"favorites"_s << u"1"_s << u"9"_s << true;
        QTest::newRow("protected by channel up") << u"all"_s << u"7"_s << u"next"_s << true;
    }
    void pinRule()
    {
        QFETCH(QString, category);
        QFETCH(QString, from);
        QFETCH(QString, target);
        QFETCH(bool, asks);
        LiveFixture f;
        f.store.storage.saveStringData(StorageKeys::LOCKED_CHANNELS, u"14"_s);
        QVERIFY(f.load());
        f.bloc->liked(ContentsType::channel, u"9"_s, true);
        QVERIFY(settle(*f.bloc));
        ChannelsController c(f.env());
        c.chooseChannel(rowOf(*c.channels(), from));
        if (c.pinPending())
            c.pinAnswered(true);
        QCOMPARE(c.channelId(), from);
        c.chooseCategory(rowOf(*c.categories(), category));
        const QString expected = target == u"next" ? ids(*c.channels()).value(c.selectedChannelIndex() + 1) : target;
        if (target == u"next")
            c.skip(true);
        else
            c.chooseChannel(rowOf(*c.channels(), target));
        QCOMPARE(c.pinPending(), asks);
        if (asks) {
            QCOMPARE(c.channelId(), from);
            c.pinAnswered(false);
            QCOMPARE(c.channelId(), from);
            if (target == u"next")
                c.skip(true);
            else
                c.chooseChannel(rowOf(*c.channels(), target));
            c.pinAnswered(true);
        }
        QCOMPARE(c.channelId(), expected);
        QVERIFY(!c.pinPending());
    }

    // Inside an adult category opened with the PIN its channels play without a question.
    void adultCategoryOpenedWithPin()
    {
        LiveFixture f;
        QVERIFY(f.load());
        ChannelsController c(f.env());
        c.chooseCategory(rowOf(*c.categories(), u"12"_s));
        QVERIFY(c.pinPending());
        QCOMPARE(c.selectedCategoryId(), u"all"_s);
        c.pinAnswered(true);
        QCOMPARE(c.selectedCategoryId(), u"12"_s);
        c.chooseChannel(0);
        QVERIFY(!c.pinPending());
        QCOMPARE(c.channelId(), u"5"_s);
    }

    // A category dropped on another takes its place in the stored order of
    // all categories and becomes the selected one; specials do not move.
    void dragAndDrop()
    {
        LiveFixture f;
        QVERIFY(f.load());
        ChannelsController c(f.env());
        QVERIFY(!c.canDrag(2));
        c.moveCategory(rowOf(*c.categories(), u"14"_s), rowOf(*c.categories(), u"11"_s));
        const QStringList order{u"recent"_s, u"all"_s, u"favorites"_s, u"10"_s, u"14"_s, u"11"_s, u"12"_s, u"13"_s};
        QCOMPARE(f.store.storage.getStringData(StorageKeys::CATEGORY_ORDER_CHANNEL), order.join(u','));
        QCOMPARE(ids(*c.categories()), order);
        QCOMPARE(c.selectedCategoryId(), u"14"_s);
        QCOMPARE(ids(*c.channels()), (QStringList{u"8"_s, u"9"_s}));
        c.moveCategory(3, 1); // onto a special row: refused
        QCOMPARE(ids(*c.categories()), order);
        ChannelsController again(f.env()); // the order is read back
        QCOMPARE(ids(*again.categories()), order);
    }
};

// Guide and archive answers from the development server.
class TestLiveAnswers : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<DevServer> m_server;
    std::unique_ptr<TempStore> m_store;
    std::unique_ptr<QNetworkAccessManager> m_http;
    std::unique_ptr<TakenAnswers> m_taken;
    std::unique_ptr<ContentRepository> m_repository;
    std::unique_ptr<ContentRepositorySource> m_source;
    std::unique_ptr<UtilRepository> m_util;
    std::unique_ptr<ContentBloc> m_bloc;

    AppEnvironment env() const { return {m_bloc.get(), m_repository.get(), &m_store->storage, m_util.get(), nullptr}; }
    // Guide answers are held from now on until released.
    void holdGuide()
    {
        QVERIFY(m_server->setSwitches({{u"hold"_s, true}, {u"only"_s, QJsonArray{u"get_simple_data_table"_s}}}));
    }
    // The state of the newest guide request for `id` in the server's log.
    QString guideRequest(const QString &id) const
    {
        const QList<QJsonObject> list = m_server->requestsFor(u"get_simple_data_table"_s);
        for (auto it = list.rbegin(); it != list.rend(); ++it) {
            if (it->value(u"target"_s).toString().endsWith(u"stream_id="_s + id))
                return it->value(u"state"_s).toString();
        }
        return {};
    }
    // Releases the held guide request for `id`, then waits until the server
    // has sent it and the app's client has taken it.
    bool deliverHeldGuide(const QString &id)
    {
        const int before = m_taken->count(u"stream_id="_s + id);
        return m_server->release(u"get_simple_data_table"_s, u"stream_id="_s + id)
               && QTest::qWaitFor([&] { return guideRequest(id) == u"answered"_s; }, 10000)
               && QTest::qWaitFor([&] { return m_taken->count(u"stream_id="_s + id) > before; }, 10000);
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_server = std::make_unique<DevServer>();
        QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorString()));
        AppGlobals::instance().providerApiUrl = m_server->playerApiUrl();
        AppGlobals::instance().isM3uPlaylist = false;
        m_store = std::make_unique<TempStore>();
        m_http.reset(MyHttpOverrides::createHttpClient(nullptr));
        m_taken = std::make_unique<TakenAnswers>(m_http.get());
        m_repository = std::make_unique<ContentRepository>(m_store->storage, m_http.get());
        m_source = std::make_unique<ContentRepositorySource>(*m_repository);
        m_util = std::make_unique<UtilRepository>(m_store->storage);
        m_bloc = std::make_unique<ContentBloc>(*m_source, m_store->player, m_store->storage);
        m_bloc->loadContents();
        QTRY_COMPARE_WITH_TIMEOUT(m_bloc->status(), Status::LOADED, 30000);
    }
    void init()
    {
        // Every case starts without a remembered live selection.
        m_bloc->selectChannel(true, -1);
        m_bloc->selectChannel(false, -1);
        QVERIFY(settle(*m_bloc));
        m_taken->clear();
    }
    void cleanup()
    {
        QVERIFY(m_server->resetSwitches());
        QVERIFY(m_server->release()); // nothing held is left for the next case
    }
    void cleanupTestCase()
    {
        m_bloc.reset();
        m_server.reset();
    }

    // The guide of the current channel: the programme on air first, at most
    // four lines shown, the kept lines stored on the record.
    void guideOfCurrentChannel()
    {
        ChannelsController c(env());
        QTRY_VERIFY(c.guideLoaded());
        QVERIFY(c.guide()->count() > 0 && c.guide()->count() <= ChannelsController::GUIDE_SHOWN);
        QVERIFY(c.guide()->index(0).data(ProgramListModel::OnAirRole).toBool());
        QCOMPARE(c.currentChannel()->programs().size(), ChannelsController::GUIDE_KEPT);
        QCOMPARE(c.currentChannel()->programs().first(), c.guide()->at(0));
    }

    // Click A, then B: A's late guide answer never shows under B.
    void lateGuideDropped()
    {
        ChannelsController c(env());
        QTRY_VERIFY(c.guideLoaded());
        holdGuide();
        c.chooseChannel(1);
        const ChannelPtr a = c.currentChannel();
        QTRY_COMPARE(guideRequest(a->id), u"held"_s); // A's request is at the server
        QVERIFY(m_server->resetSwitches());
        c.chooseChannel(2);
        const ChannelPtr b = c.currentChannel();
        QVERIFY(a != b);
        QTRY_VERIFY(c.guideLoaded());
        QVERIFY(c.guide()->count() > 0);
        const auto describesB = [&] {
            return c.guide()->index(0).data(ProgramListModel::DescriptionRole).toString().contains(b->title);
        };
        QVERIFY(describesB());
        QVERIFY(deliverHeldGuide(a->id)); // A's answer has come and been handled
        QVERIFY(c.guideLoaded());
        QVERIFY(describesB());
        QCOMPARE(c.currentChannel(), b);
        QVERIFY(a->programs().isEmpty());
    }

    // Archive by day: today selected, the day programmes sent to the holder;
    // A's late archive never shows under B, and no click plays B with A's times.
    void archiveByDayAndLateAnswers()
    {
        ReplyController r(env());
        QAbstractItemModelTester t1(r.categories()), t2(r.channels()), t3(r.programs());
        QVERIFY(r.categories()->count() > 0);
        for (int row = 0; row < r.channels()->count(); ++row)
            QVERIFY(r.channels()->index(row).data(LiveChannelModel::TvArchivedRole).toBool());
        QTRY_VERIFY(!r.archiveLoading() && !r.days().isEmpty());
        QCOMPARE(r.days().value(r.selectedDayIndex()), ReplyController::dayOf(Clock::nowSecs()));
        QVERIFY(r.programs()->count() > 0);
        QCOMPARE(r.selectedProgramIndex(), 0);
        QTRY_VERIFY(m_bloc->hasPrograms());
        QVERIFY(r.channels()->count() >= 2);

        holdGuide();
        r.chooseChannel(0 == r.selectedChannelIndex() ? 1 : 0);
        const ChannelPtr a = r.selectedChannel();
        QTRY_COMPARE(guideRequest(a->id), u"held"_s); // A's archive request is at the server
        QVERIFY(m_server->resetSwitches());
        const int bRow = r.channels()->indexOfId(a->id) == 0 ? 1 : 0;
        r.chooseChannel(bRow);
        const ChannelPtr b = r.selectedChannel();
        QVERIFY(a != b);
        QCOMPARE(r.programs()->count(), 0); // nothing of A's is left to click
        QTRY_VERIFY(!r.archiveLoading() && r.programs()->count() > 0);
        const auto bPrograms = m_bloc->state().programs;
        QVERIFY(deliverHeldGuide(a->id)); // A's answer has come and been handled
        QCOMPARE(r.selectedChannel(), b);
        QVERIFY(!r.archiveLoading());
        QCOMPARE(m_bloc->state().programs, bPrograms);
        const QString url = r.playUrl(0);
        QVERIFY2(url.contains(u"stream="_s + b->id + u'&'), qPrintable(url));
        QSignalSpy play(&r, &ReplyController::playRequested);
        r.clickProgram(0);
        QVERIFY(play.wait(1000));
        QCOMPARE(play.first().at(0).toMap().value(u"id"_s).toString(), b->id);
        QCOMPARE(play.first().at(2).toString(), url);
        r.clickProgram(0); // the player is open: nothing more
        // The click waits on the controller's own timer; once it has fired, the click is over.
        QVERIFY(appTimerHasFired(ReplyController::CLICK_DELAY_MS));
        QCOMPARE(play.size(), 1);
        r.playerClosed();
        QVERIFY(r.playerFree());
    }

    // A channel with an archive but no replayable rows: no day tab, nothing selected.
    void archiveWithoutRows()
    {
        QVERIFY(m_server->setSwitches({{u"empty"_s, true}, {u"only"_s, QJsonArray{u"get_simple_data_table"_s}}}));
        // Nor an XMLTV guide, whose past programmes would be replayable rows
        // of an archived channel (read again afterwards).
        GuideRepository &guides = m_repository->guides();
        const PlaylistContextPtr context = env().context();
        guides.attach(context, m_bloc->state().channels, {});
        const auto restore = qScopeGuard([&] {
            guides.attach(context, m_bloc->state().channels, GuideRepository::sources(*context, {}));
        });
        ReplyController r(env());
        QTRY_VERIFY(r.hasChannel() && !r.archiveLoading());
        // The selected channel's (empty) archive has come and been handled.
        QTRY_VERIFY(m_taken->has(u"stream_id="_s + r.selectedChannel()->id));
        QVERIFY(!r.archiveLoading());
        QVERIFY(r.days().isEmpty());
        QCOMPARE(r.selectedDayIndex(), -1);
        QCOMPARE(r.selectedProgramIndex(), -1);
        QCOMPARE(r.programs()->count(), 0);
        QVERIFY(r.program().isEmpty());
        r.chooseDay(0);
        r.clickProgram(0);
        r.hoverProgram(0);
        QCOMPARE(r.selectedDayIndex(), -1);
    }

    // Channel mode: the archive of the given channel only.
    void channelMode()
    {
        ReplyController r(env());
        const QString id = m_bloc->state().channels.at(4)->id; // index 4 has an archive
        r.setChannelId(id);
        QVERIFY(r.channelMode());
        QCOMPARE(r.categories()->count(), 0);
        QCOMPARE(r.selectedChannelId(), id);
        QTRY_VERIFY(!r.archiveLoading() && !r.days().isEmpty());
        for (const ProgramPtr &p : r.programs()->programs())
            QVERIFY(p->hasArchive);
    }
};

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    int status = 0;
    {
        TestLiveControllers t;
        status |= QTest::qExec(&t, argc, argv);
    }
    {
        TestLiveAnswers t;
        status |= QTest::qExec(&t, argc, argv);
    }
    return status;
}

#include "tst_live_controllers.moc"
