// What the catalogue benchmarks share: lists served from memory, a store in
// a temporary folder with the catalogue holder loaded from those lists, the
// command-line numbers and the median and worst of a set of timings.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QTemporaryDir>
#include <QCoroTask>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

#include "blocs/content/content_bloc.h"
#include "blocs/content/content_source.h"
#include "repositories/player/player_repository.h"
#include "repositories/storage/storage_repository.h"

namespace bench {

// Catalogue lists served from memory, as a provider would answer them.
class MemorySource final : public ContentSource
{
public:
    QList<CategoryPtr> movieCategories, seriesCategories, channelCategories;
    QList<ContentPtr> movies, series;
    QList<ChannelPtr> channels;

    QCoro::Task<QList<CategoryPtr>> getCategories(PlaylistContextPtr, ContentsType type) override
    {
        co_return type == ContentsType::movie ? movieCategories
        : type == ContentsType::series        ? seriesCategories
                                              : channelCategories;
    }
    QCoro::Task<QList<ContentPtr>> getContents(PlaylistContextPtr, ContentsType type) override
    {
        co_return type == ContentsType::movie ? movies : type == ContentsType::series ? series : QList<ContentPtr>();
    }
    QCoro::Task<QList<ChannelPtr>> getChannels(PlaylistContextPtr) override { co_return channels; }
    QCoro::Task<M3uContents> parseM3U(PlaylistContextPtr, QString) override { co_return M3uContents(); }
};

// A store in a temporary folder and the catalogue holder over `source`.
class Catalogue
{
public:
    explicit Catalogue(MemorySource &source) : m_source(source) {}

    // Opens the store and loads the lists (waits up to a minute); false on failure.
    bool load()
    {
        m_storage.setStoragePath(m_dir.filePath(QStringLiteral("localData")));
        if (!QCoro::waitFor(m_storage.initCoreStorage())
            || !QCoro::waitFor(m_storage.initDataStroage(QStringLiteral("1"))))
            return false;
        m_player = std::make_unique<PlayerRepository>(m_storage);
        m_bloc = std::make_unique<ContentBloc>(m_source, *m_player, m_storage);
        m_bloc->loadContents();
        QElapsedTimer wait;
        wait.start();
        while (m_bloc->status() != Enums::ContentProcessStatus::LOADED && wait.elapsed() < 60'000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return m_bloc->status() == Enums::ContentProcessStatus::LOADED;
    }
    [[nodiscard]] ContentBloc &bloc() { return *m_bloc; }

private:
    MemorySource &m_source;
    QTemporaryDir m_dir;
    StorageRepository m_storage;
    std::unique_ptr<PlayerRepository> m_player;
    std::unique_ptr<ContentBloc> m_bloc;
};

// The number after `name` on the command line, else `fallback`.
inline int intOption(const QStringList &args, const QString &name, int fallback)
{
    for (qsizetype i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == name)
            return args[i + 1].toInt();
    }
    return fallback;
}

// Timings in milliseconds.
struct Figures {
    std::vector<double> ms;
    void add(double v) { ms.push_back(v); }
    [[nodiscard]] double median() const
    {
        std::vector<double> v = ms;
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    }
    [[nodiscard]] double worst() const { return *std::max_element(ms.begin(), ms.end()); }
};

// Wall-clock time and the process's processor time since start(), in
// milliseconds: on a shared machine the second shows the work done apart
// from the time spent waiting for a processor.
class Stopwatch
{
public:
    void start()
    {
        m_wall.start();
        m_cpu = std::clock();
    }
    [[nodiscard]] double wallMs() const { return m_wall.nsecsElapsed() / 1e6; }
    [[nodiscard]] double cpuMs() const { return double(std::clock() - m_cpu) * 1000.0 / CLOCKS_PER_SEC; }

private:
    QElapsedTimer m_wall;
    std::clock_t m_cpu = 0;
};

inline void print(const QJsonObject &figures)
{
    std::printf("%s\n", QJsonDocument(figures).toJson(QJsonDocument::Indented).constData());
}

} // namespace bench
