// Catalogue decoding figures.
//
//   bench_catalog [DIR] [--rounds N] [--no-node] [--warm-size N] [--warm-only] [--fetch]
//
// DIR holds the files of `gen-catalog.py --sizes large` (default
// /tmp/bench-data). For each of xtream-vod/live/series-large.json: decoding
// plus building the records (best of N rounds, reading excluded) and, in the
// same run, node's bare JSON.parse of the same file (bench/node_json_parse.sh).
// Then the warm-cache start: a data box holding the six lists of a catalogue
// of --warm-size items (default 250,000) is opened and turned into records
// through ContentRepository, with the longest stall of the event loop. With
// --fetch the cache is empty and the lists come from vantoro-devserver.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QCoroTask>
#include <cstdio>
#include <ctime>

#include "bench_measure.h"
#include "repositories/content/catalog_decoder.h"
#include "repositories/content/content_repository.h"
#include "repositories/storage/storage_keys.h"
#include "repositories/storage/storage_repository.h"
#include "shared/utils/app_globals.h"
#include "shared/utils/clock.h"

using namespace Qt::StringLiterals;

namespace {

using bench::threadCpuMs;

QByteArray readPadded(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes;
    bytes.reserve(file.size() + 64);
    bytes.resize(file.size());
    if (file.read(bytes.data(), bytes.size()) != bytes.size())
        return {};
    return bytes;
}

// Node's first parse and its best of `rounds`; negative when node is missing.
std::pair<double, double> nodeParseMs(const QString &path, int rounds)
{
    QProcess node;
    node.start(u"sh"_s,
               {QStringLiteral(VANTORO_SOURCE_DIR "/bench/node_json_parse.sh"), path, QString::number(rounds)});
    if (!node.waitForFinished(600000) || node.exitCode() != 0)
        return {-1, -1};
    const QJsonObject o = QJsonDocument::fromJson(node.readAllStandardOutput()).object();
    return {o.value(u"first_ms"_s).toDouble(-1), o.value(u"elapsed_ms"_s).toDouble(-1)};
}

qsizetype decode(const QByteArray &bytes, const QString &kind)
{
    if (kind == u"live") {
        const auto list = CatalogDecoder::channels(bytes);
        return list ? list->size() : -1;
    }
    const auto list = CatalogDecoder::contents(bytes, kind == u"vod" ? ContentsType::movie : ContentsType::series);
    return list ? list->size() : -1;
}

// Builds a provider list of `count` items by repeating the objects of `source`
// with fresh ids, so the warm-cache figure can use any catalogue size.
QByteArray scaledList(const QByteArray &source, int count, const char *idKey)
{
    const QJsonArray items = QJsonDocument::fromJson(source).array();
    QJsonArray out;
    for (int i = 0; i < count && !items.isEmpty(); ++i) {
        QJsonObject o = items.at(i % items.size()).toObject();
        o.insert(QLatin1StringView(idKey), QString::number(1000000 + i));
        out.append(o);
    }
    return QJsonDocument(out).toJson(QJsonDocument::Compact);
}

// Writes the six lists of a `size`-item catalogue into the data box "bench".
QCoro::Task<> populate(QString storePath, QString dir, int size)
{
    const int films = size * 60 / 100, channels = size * 28 / 100, series = size - films - channels;
    auto storage = std::make_unique<StorageRepository>();
    storage->setStoragePath(storePath);
    auto openingCore = storage->initCoreStorage();
    co_await std::move(openingCore);
    auto openingData = storage->initDataStroage(u"bench"_s);
    co_await std::move(openingData);
    storage->saveBytesData(StorageKeys::SAVED_MOVIES,
                           scaledList(readPadded(dir + u"/xtream-vod-large.json"_s), films, "stream_id"));
    storage->saveBytesData(StorageKeys::SAVED_CHANNELS,
                           scaledList(readPadded(dir + u"/xtream-live-large.json"_s), channels, "stream_id"));
    storage->saveBytesData(StorageKeys::SAVED_SERIES,
                           scaledList(readPadded(dir + u"/xtream-series-large.json"_s), series, "series_id"));
    const QByteArray categories = R"([{"category_id":"1","category_name":"News","parent_id":0}])";
    for (const QString &key : {StorageKeys::SAVED_MOVIE_CATEGORIES, StorageKeys::SAVED_SERIES_CATEGORIES,
                               StorageKeys::SAVED_CHANNEL_CATEGORIES})
        storage->saveBytesData(key, categories);
    storage->saveCoreData(StorageKeys::SAVED_CONTENT_UPDATE_DATE, Clock::now().toString(u"yyyy-MM-dd HH"_s));
    storage->waitForWrites();
}

// Opens the data box "bench" in `storePath` and loads the six lists in the
// catalogue holder's order: from the cache when it holds them, otherwise
// from the provider at providerApiUrl.
QCoro::Task<> loadCatalogue(QString storePath, int size, QJsonObject *result)
{
    // The longest gap between two ticks of a 4 ms timer: how long the event
    // loop (the UI thread in the application) was held.
    QElapsedTimer tick;
    qint64 longestGapNs = 0;
    QTimer probe;
    probe.setInterval(4);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        longestGapNs = std::max(longestGapNs, tick.nsecsElapsed());
        tick.start();
    });

    QElapsedTimer timer;
    timer.start();
    tick.start();
    probe.start();
    const double cpuStart = threadCpuMs();
    StorageRepository storage;
    storage.setStoragePath(storePath);
    auto openingCore = storage.initCoreStorage();
    co_await std::move(openingCore);
    auto openingData = storage.initDataStroage(u"bench"_s);
    co_await std::move(openingData);
    const double openMs = double(timer.nsecsElapsed()) / 1e6;
    ContentRepository content(storage);
    const PlaylistContextPtr context = PlaylistContext::fromRunTimeValues(storage.currentData());
    // The order of the catalogue holder's load; the records stay alive until
    // the clock stops, as they do in the application.
    QJsonObject perList;
    QList<QList<CategoryPtr>> categories;
    for (ContentsType t : {ContentsType::movie, ContentsType::series, ContentsType::channel}) {
        QElapsedTimer listTimer;
        listTimer.start();
        auto loading = content.getCategories(context, t);
        QList<CategoryPtr> list = co_await std::move(loading);
        categories.append(list);
        perList.insert(u"categories_"_s + QString::number(int(t)), double(listTimer.nsecsElapsed()) / 1e6);
    }
    QList<QList<ContentPtr>> contents;
    for (ContentsType t : {ContentsType::movie, ContentsType::series}) {
        QElapsedTimer listTimer;
        listTimer.start();
        auto loading = content.getContents(context, t);
        QList<ContentPtr> list = co_await std::move(loading);
        contents.append(list);
        perList.insert(t == ContentsType::movie ? u"films_ms"_s : u"series_ms"_s,
                       double(listTimer.nsecsElapsed()) / 1e6);
    }
    QElapsedTimer listTimer;
    listTimer.start();
    auto loadingChannels = content.getChannels(context);
    const QList<ChannelPtr> channelList = co_await std::move(loadingChannels);
    perList.insert(u"channels_ms"_s, double(listTimer.nsecsElapsed()) / 1e6);
    qsizetype items = channelList.size();
    for (const auto &l : categories)
        items += l.size();
    for (const auto &l : contents)
        items += l.size();
    const double totalMs = double(timer.nsecsElapsed()) / 1e6;
    // Work done on this (the UI) thread; the rest of a stall is the machine
    // giving the thread no time.
    const double uiCpuMs = threadCpuMs() - cpuStart;
    probe.stop();
    *result =
        QJsonObject{{u"catalogue_items"_s, size},     {u"records"_s, double(items)},
                    {u"open_box_ms"_s, openMs},       {u"total_ms"_s, totalMs},
                    {u"load_ms"_s, totalMs - openMs}, {u"lists"_s, perList},
                    {u"ui_thread_cpu_ms"_s, uiCpuMs}, {u"longest_event_loop_stall_ms"_s, double(longestGapNs) / 1e6}};
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    int rounds = 3;
    int warmSize = 250000;
    bool withNode = true;
    bool warmOnly = false;
    bool fetch = false;
    QString dir = u"/tmp/bench-data"_s;
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == u"--rounds" && i + 1 < args.size())
            rounds = args[++i].toInt();
        else if (args[i] == u"--warm-size" && i + 1 < args.size())
            warmSize = args[++i].toInt();
        else if (args[i] == u"--no-node")
            withNode = false;
        else if (args[i] == u"--warm-only")
            warmOnly = true;
        else if (args[i] == u"--fetch")
            fetch = true;
        else
            dir = args[i];
    }

    for (const QString &kind : {u"vod"_s, u"live"_s, u"series"_s}) {
        if (warmOnly)
            break;
        const QString path = dir + u"/xtream-"_s + kind + u"-large.json"_s;
        const QByteArray bytes = readPadded(path);
        if (bytes.isEmpty()) {
            std::fprintf(stderr, "missing %s (python3 gen-catalog.py --sizes large --out %s)\n", qPrintable(path),
                         qPrintable(dir));
            return 1;
        }
        double best = 1e18;
        double first = 0;
        qsizetype count = 0;
        for (int r = 0; r < rounds; ++r) {
            QElapsedTimer t;
            t.start();
            count = decode(bytes, kind);
            const double ms = double(t.nsecsElapsed()) / 1e6;
            if (r == 0)
                first = ms;
            best = std::min(best, ms);
        }
        // "first": the first decode of the process (fresh memory for the
        // records); "best": the best of the rounds. Node is measured the
        // same way on the same file.
        QJsonObject o{{u"file"_s, QFileInfo(path).fileName()},
                      {u"bytes"_s, double(bytes.size())},
                      {u"records"_s, double(count)},
                      {u"decode_and_records_first_ms"_s, first},
                      {u"decode_and_records_best_ms"_s, best}};
        if (withNode) {
            const auto [nodeFirst, nodeBest] = nodeParseMs(path, rounds);
            o.insert(u"node_json_parse_first_ms"_s, nodeFirst);
            o.insert(u"node_json_parse_best_ms"_s, nodeBest);
            if (nodeBest > 0) {
                o.insert(u"speedup_first"_s, nodeFirst / first);
                o.insert(u"speedup_best"_s, nodeBest / best);
            }
        }
        std::printf("%s\n", QJsonDocument(o).toJson(QJsonDocument::Compact).constData());
        std::fflush(stdout);
    }

    QJsonObject warm;
    QTemporaryDir store;
    QProcess server;
    if (fetch) {
        // The same load with an empty cache: every list comes from the
        // development server over HTTP.
        server.start(QCoreApplication::applicationDirPath() + u"/vantoro-devserver"_s,
                     {u"--port"_s, u"0"_s, u"--size"_s, QString::number(warmSize)});
        if (!server.waitForReadyRead(20000)) {
            std::fprintf(stderr, "vantoro-devserver did not start\n");
            return 1;
        }
        const QString line = QString::fromLatin1(server.readLine().trimmed());
        AppGlobals::instance().providerApiUrl =
            line.mid(line.indexOf(u"http"_s)) + u"/player_api.php?username=demo&password=demo-pass"_s;
    }
    bool done = false;
    auto task = [&]() -> QCoro::Task<> {
        if (!fetch) {
            auto populating = populate(store.path(), dir, warmSize);
            co_await std::move(populating);
        }
        auto measuring = loadCatalogue(store.path(), warmSize, &warm);
        co_await std::move(measuring);
        done = true;
        QCoreApplication::quit();
    };
    auto running = task();
    if (!done)
        app.exec();
    if (fetch) {
        warm.insert(u"from"_s, u"provider over HTTP"_s);
        server.kill();
        server.waitForFinished();
    }
    std::printf("%s\n", QJsonDocument(warm).toJson(QJsonDocument::Compact).constData());
    return 0;
}
