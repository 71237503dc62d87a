// The catalogue holder loading from the development server through the real
// content repository: a provider account and an M3U playlist, with the
// history of each playlist's data box marking the loaded records.
#include <QTest>

#include "blocs/content/content_bloc.h"
#include "catalog_fixture.h"
#include "dev_server.h"
#include "repositories/content/content_repository.h"
#include "shared/utils/app_globals.h"

using Status = Enums::ContentProcessStatus;
using namespace Qt::StringLiterals;

namespace {

// Waits for a load to close and reports whether it ended in LOADED. The outcome is latched from
// the signal, not polled: on a second load the bloc still holds LOADED from the first, so a poll
// of status() could succeed before the new load had done anything.
bool loadAndWait(ContentBloc &bloc, const QString &m3uUrl = {})
{
    bool closed = false;
    // Connected before loadContents so that a change emitted during that call is caught too.
    const auto c = QObject::connect(&bloc, &BlocObject::stateChanged, [&] {
        closed = closed || bloc.status() == Status::LOADED || bloc.status() == Status::FAILED;
    });
    bloc.loadContents(m3uUrl);
    const bool ok = QTest::qWaitFor([&] { return closed; }, 60000);
    // The lambda holds references to locals of this function while the bloc lives on in the
    // caller, so the connection has to end here.
    QObject::disconnect(c);
    return ok && bloc.status() == Status::LOADED;
}

// Special categories are exempt from having entries in the index. An empty category list passes,
// so the tests check separately that records were loaded.
template<typename Index>
bool everyCategoryUsed(const QList<CategoryPtr> &categories, const Index &index)
{
    for (const auto &c : categories) {
        if (!CatalogFilter::isSpecialCategory(c->id) && index.positions(c->id).isEmpty())
            return false;
    }
    return true;
}

} // namespace

class TestContentLoad : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<DevServer> m_server;

private Q_SLOTS:
    void initTestCase()
    {
        m_server = std::make_unique<DevServer>();
        QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorString()));
        AppGlobals::instance().providerApiUrl = m_server->playerApiUrl();
        AppGlobals::instance().isM3uPlaylist = false;
    }
    void cleanupTestCase() { m_server.reset(); }

    void providerLoadAndHistoryPerPlaylist()
    {
        TempStore store(u"1"_s);
        ContentRepository repository(store.storage);
        ContentRepositorySource source(repository);
        ContentBloc bloc(source, store.player, store.storage);
        QVERIFY(loadAndWait(bloc));
        const ContentState &s = bloc.state();
        QVERIFY(!s.movies.isEmpty());
        QVERIFY(!s.series.isEmpty());
        QVERIFY(!s.channels.isEmpty());
        // The special categories lead their lists even before this test has marked anything.
        QCOMPARE(s.movieCategories.first()->id, u"continue-watching"_s);
        QCOMPARE(s.channelCategories.first()->id, u"recent"_s);
        QVERIFY(everyCategoryUsed(s.movieCategories, s.index->movies));
        QVERIFY(everyCategoryUsed(s.seriesCategories, s.index->series));
        QVERIFY(everyCategoryUsed(s.channelCategories, s.index->channels));

        const QString film = s.movies.first()->id;
        const QString live = s.channels.last()->id;
        bloc.watched(ContentsType::movie, film);
        bloc.liked(ContentsType::channel, live, true);
        bloc.addToContinueMovies(film, 0.25);
        // The three calls above leave handlers running. The next load has to wait for them, or it
        // could read the data box before the marks are in it.
        QTRY_COMPARE(bloc.runningHandlers(), 0);

        // The next load of this playlist marks the records from its data box.
        QVERIFY(loadAndWait(bloc));
        QVERIFY(bloc.findMovie(film)->watched);
        QCOMPARE(bloc.findMovie(film)->progress, 0.25);
        QVERIFY(bloc.findChannel(live)->liked);

        // Another playlist has a history of its own.
        QVERIFY(QCoro::waitFor(store.storage.initDataStroage(u"2"_s)));
        QVERIFY(loadAndWait(bloc));
        QVERIFY(!bloc.findMovie(film)->watched);
        QCOMPARE(bloc.findMovie(film)->progress, 0.0);
        QVERIFY(!bloc.findChannel(live)->liked);

        // Back to the first box: the load in between showed the same film unmarked, so the mark
        // can only return from what was stored for playlist 1.
        QVERIFY(QCoro::waitFor(store.storage.initDataStroage(u"1"_s)));
        QVERIFY(loadAndWait(bloc));
        QVERIFY(bloc.findMovie(film)->watched);
    }

    void m3uPlaylistLoad()
    {
        TempStore store(u"m3u"_s);
        ContentRepository repository(store.storage);
        ContentRepositorySource source(repository);
        ContentBloc bloc(source, store.player, store.storage);
        QVERIFY(loadAndWait(bloc, m_server->m3uUrl()));
        const ContentState &s = bloc.state();
        // The playlist need not hold all three kinds of content, so only the sum is tested.
        QVERIFY(s.movies.size() + s.series.size() + s.channels.size() > 0);
        QVERIFY(everyCategoryUsed(s.channelCategories, s.index->channels));
    }
};

QTEST_GUILESS_MAIN(TestContentLoad)
#include "tst_content_load.moc"
