// Catalogue load figures through the catalogue holder.
//
//   bench_content_load [--size N] [--rounds N]
//
// Starts the development server with a catalogue of N items (default
// 250,000), loads it once through ContentRepository and ContentBloc to fill
// the playlist's cache, then loads it again N rounds from the warm cache.
// For each warm load: the time from loadContents() to LOADED and the longest
// stall of the UI thread's event loop meanwhile, measured by a 16 ms timer
// that records the largest gap between two of its ticks beyond its period.
// Then the cost of switching a list model between categories of the loaded
// catalogue. Prints one JSON object.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTimer>
#include <QCoroTask>
#include <QCoroTimer>
#include <algorithm>
#include <cstdio>
#include <optional>

#include "blocs/content/catalog_query.h"
#include "blocs/content/content_bloc.h"
#include "blocs/content/content_source.h"
#include "dev_server.h"
#include "repositories/content/content_repository.h"
#include "repositories/player/player_repository.h"
#include "repositories/storage/storage_repository.h"
#include "shared/utils/app_globals.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Largest gap between ticks of a 16 ms timer, beyond its period.
class StallWatch
{
public:
    StallWatch()
    {
        m_timer.setInterval(16);
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            const qint64 now = m_clock.nsecsElapsed();
            m_worst = std::max(m_worst, now - m_last - 16'000'000);
            m_last = now;
        });
    }
    void start()
    {
        m_worst = 0;
        m_clock.start();
        m_last = 0;
        m_timer.start();
    }
    double stop()
    {
        m_timer.stop();
        // The time since the last tick counts too.
        m_worst = std::max(m_worst, m_clock.nsecsElapsed() - m_last - 16'000'000);
        return std::max<qint64>(m_worst, 0) / 1e6;
    }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_worst = 0;
};

// Starts a load and waits for its closing state; true when it is LOADED.
QCoro::Task<bool> load(ContentBloc &bloc)
{
    using Status = Enums::ContentProcessStatus;
    std::optional<Status> closing;
    const auto connection = QObject::connect(&bloc, &BlocObject::stateChanged, [&] {
        if (bloc.status() == Status::LOADED || bloc.status() == Status::FAILED)
            closing = bloc.status();
    });
    bloc.loadContents();
    while (!closing)
        co_await QCoro::sleepFor(1ms);
    QObject::disconnect(connection);
    co_return *closing == Status::LOADED;
}

QCoro::Task<int> run(int size, int rounds)
{
    QJsonObject out;
    out[u"size"_s] = size;
    DevServer server({u"--size"_s, QString::number(size)}, 120000);
    if (!server.isRunning()) {
        std::fprintf(stderr, "%s\n", qPrintable(server.errorString()));
        co_return 1;
    }
    AppGlobals::instance().providerApiUrl = server.playerApiUrl();

    QTemporaryDir dir;
    StorageRepository storage;
    storage.setStoragePath(dir.filePath(u"localData"_s));
    const bool coreOpened = co_await storage.initCoreStorage();
    bool dataOpened = false;
    if (coreOpened)
        dataOpened = co_await storage.initDataStroage(u"bench"_s);
    if (!dataOpened) {
        std::fprintf(stderr, "cannot open the store\n");
        co_return 1;
    }
    ContentRepository repository(storage);
    ContentRepositorySource source(repository);
    PlayerRepository player(storage);
    ContentBloc bloc(source, player, storage);

    StallWatch watch;
    QElapsedTimer clock;

    clock.start();
    watch.start();
    const bool coldOk = co_await load(bloc);
    out[u"cold_load_ms"_s] = clock.elapsed();
    out[u"cold_longest_stall_ms"_s] = watch.stop();
    out[u"items"_s] =
        int(bloc.state().movies.size()) + int(bloc.state().series.size()) + int(bloc.state().channels.size());
    if (!coldOk) {
        std::fprintf(stderr, "cold load did not reach LOADED\n");
        co_return 1;
    }
    storage.waitForWrites();

    QJsonArray warmMs, warmStall;
    for (int r = 0; r < rounds; ++r) {
        clock.restart();
        watch.start();
        const bool warmOk = co_await load(bloc);
        if (!warmOk) {
            std::fprintf(stderr, "warm load did not reach LOADED\n");
            co_return 1;
        }
        warmMs.append(clock.elapsed());
        warmStall.append(watch.stop());
    }
    out[u"warm_load_ms"_s] = warmMs;
    out[u"warm_longest_stall_ms"_s] = warmStall;
    out[u"movies"_s] = int(bloc.state().movies.size());
    out[u"series"_s] = int(bloc.state().series.size());
    out[u"channels"_s] = int(bloc.state().channels.size());

    // Switching the films screen's query between categories of the loaded catalogue.
    ContentQuery query;
    query.setCatalog(bloc.state(), ContentsType::movie);
    const QList<CategoryPtr> categories = bloc.state().movieCategories;
    CatalogRequest request;
    QElapsedTimer filter;
    filter.start();
    qint64 worstNs = 0;
    for (const CategoryPtr &c : categories) {
        QElapsedTimer one;
        one.start();
        (void)query.itemsOf(*c, request);
        worstNs = std::max(worstNs, one.nsecsElapsed());
    }
    out[u"category_switches"_s] = int(categories.size());
    out[u"category_switch_total_ms"_s] = filter.nsecsElapsed() / 1e6;
    out[u"category_switch_worst_ms"_s] = worstNs / 1e6;
    QElapsedTimer search;
    search.start();
    request.search = u"the"_s;
    const std::vector<int> found = query.itemsOf(*CategoryModel::make(CategoryModel::ALL, CategoryModel::ALL), request);
    out[u"search_all_films_ms"_s] = search.nsecsElapsed() / 1e6;
    out[u"search_all_films_rows"_s] = qint64(found.size());

    std::printf("%s\n", QJsonDocument(out).toJson(QJsonDocument::Compact).constData());
    co_return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    int size = 250000;
    int rounds = 3;
    const QStringList args = app.arguments();
    for (qsizetype i = 1; i < args.size(); ++i) {
        if (args[i] == u"--size" && i + 1 < args.size())
            size = args[++i].toInt();
        else if (args[i] == u"--rounds" && i + 1 < args.size())
            rounds = std::max(1, args[++i].toInt());
    }
    int code = 1;
    QTimer::singleShot(0, [&] {
        [](int size, int rounds, int *code) -> QCoro::Task<> {
            *code = co_await run(size, rounds);
            QCoreApplication::quit();
        }(size, rounds, &code);
    });
    app.exec();
    return code;
}
