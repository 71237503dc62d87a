// Keystroke figures of the search screen's controller over a large catalogue.
//
//   bench_search [--titles N] [--rounds N]
//
// Loads N titles (default 250,000: 40 % channels, 40 % films, 20 % series)
// from memory into the catalogue holder, then times on the UI thread what one
// keystroke in the search field costs through SearchController: the three
// result rows for the new text (films and series in the chosen order). Three
// kinds of keystroke: the first letter into an empty field, a letter that
// lengthens the text, and a deleted letter; plus a change of the sort order.
// Prints one JSON object with the median and worst of the rounds, in ms.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QCoroTask>
#include <algorithm>
#include <cstdio>

#include "blocs/content/content_bloc.h"
#include "blocs/content/content_source.h"
#include "repositories/player/player_repository.h"
#include "repositories/storage/storage_repository.h"
#include "views/search/search_controller.h"

using namespace Qt::StringLiterals;

namespace {

class MemorySource final : public ContentSource
{
public:
    QList<CategoryPtr> categories[3];
    QList<ContentPtr> movies, series;
    QList<ChannelPtr> channels;

    QCoro::Task<QList<CategoryPtr>> getCategories(PlaylistContextPtr, ContentsType type) override
    {
        co_return categories[type == ContentsType::movie ? 0 : type == ContentsType::series ? 1 : 2];
    }
    QCoro::Task<QList<ContentPtr>> getContents(PlaylistContextPtr, ContentsType type) override
    {
        co_return type == ContentsType::movie ? movies : series;
    }
    QCoro::Task<QList<ChannelPtr>> getChannels(PlaylistContextPtr) override { co_return channels; }
    QCoro::Task<M3uContents> parseM3U(PlaylistContextPtr, QString) override { co_return M3uContents(); }
};

const QStringList words = {u"News"_s,   u"Sport"_s,  u"Night"_s,  u"Kids"_s,   u"Music"_s,  u"Docu"_s,  u"Weather"_s,
                           u"Story"_s,  u"Comedy"_s, u"Drama"_s,  u"Zürich"_s, u"Télé"_s,   u"Arena"_s, u"Classic"_s,
                           u"Family"_s, u"Ocean"_s,  u"Winter"_s, u"Galaxy"_s, u"Secret"_s, u"Empire"_s};

QString title(int i, const QString &prefix)
{
    return prefix + words[(i / 7) % words.size()] + u' ' + words[(i / 3) % words.size()] + u' ' + QString::number(i);
}

void fill(MemorySource &source, int total)
{
    const int channels = total * 2 / 5, movies = total * 2 / 5, series = total - channels - movies;
    const int categories = 400;
    for (int k = 0; k < 3; ++k) {
        CategoryModel::insertSpecialCategories(source.categories[k], k == 0);
        for (int c = 0; c < categories; ++c)
            source.categories[k].append(CategoryModel::make(QString::number(c), words[c % words.size()]));
    }
    for (int i = 0; i < channels; ++i) {
        auto ch = std::make_shared<ChannelModel>();
        ch->id = QString::number(i);
        ch->categoryId = QString::number(i % categories);
        ch->title = title(i, u"UK: "_s) + (i % 4 == 0 ? u" FHD"_s : u" HD"_s);
        source.channels.append(std::move(ch));
    }
    const auto content = [&](int i, const QString &prefix) {
        auto c = std::make_shared<ContentModel>();
        c->id = QString::number(i);
        c->categoryId = QString::number(i % categories);
        c->title = title(i, prefix);
        c->added = QString::number(1600000000 + (i * 7919) % 100000000);
        c->rating = QString::number((i * 31) % 100 / 10.0);
        return c;
    };
    for (int i = 0; i < movies; ++i)
        source.movies.append(content(i, u"EN - "_s));
    for (int i = 0; i < series; ++i)
        source.series.append(content(i, u"TV - "_s));
}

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

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    int total = 250'000;
    int rounds = 7;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == u"--titles")
            total = args[i + 1].toInt();
        else if (args[i] == u"--rounds")
            rounds = std::max(1, args[i + 1].toInt());
    }

    QTemporaryDir dir;
    StorageRepository storage;
    storage.setStoragePath(dir.filePath(u"localData"_s));
    if (!QCoro::waitFor(storage.initCoreStorage()) || !QCoro::waitFor(storage.initDataStroage(u"1"_s)))
        return 1;
    PlayerRepository player(storage);
    MemorySource source;
    fill(source, total);
    ContentBloc bloc(source, player, storage);
    bloc.loadContents();
    QElapsedTimer wait;
    wait.start();
    while (bloc.status() != Enums::ContentProcessStatus::LOADED && wait.elapsed() < 60'000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    const ContentState &state = bloc.state();
    const int titles = int(state.channels.size() + state.movies.size() + state.series.size());

    SearchController search;
    QElapsedTimer t;
    t.start();
    search.setBloc(&bloc); // the first listing: every title, films newest first
    const double firstListing = t.nsecsElapsed() / 1e6;

    QJsonArray figures;
    double worstOverall = 0;
    // {previous text, typed text}: a first letter, a longer text, a deleted letter.
    const QList<std::pair<QString, QString>> strokes = {
        {u""_s, u"n"_s},     {u"n"_s, u"ne"_s}, {u"new"_s, u"news"_s},           {u"news"_s, u"new"_s},
        {u"zü"_s, u"zür"_s}, {u""_s, u"1"_s},   {u"night 12"_s, u"night 123"_s}, {u"nothing her"_s, u"nothing here"_s}};
    for (const auto &[before, after] : strokes) {
        Figures f;
        for (int r = 0; r < rounds; ++r) {
            search.setSearchText(before);
            t.restart();
            search.setSearchText(after);
            f.add(t.nsecsElapsed() / 1e6);
        }
        worstOverall = std::max(worstOverall, f.worst());
        figures.append(QJsonObject{
            {u"from"_s, before},
            {u"to"_s, after},
            {u"results"_s, search.channels()->count() + search.movies()->count() + search.series()->count()},
            {u"median_ms"_s, f.median()},
            {u"worst_ms"_s, f.worst()}});
    }
    // A sort change: the first time an order is made, then from its cache.
    QJsonArray sorts;
    search.setSearchText(u"a"_s);
    for (int sort : {3, 2, 3, 0}) {
        t.restart();
        search.setSortIndex(sort);
        sorts.append(QJsonObject{{u"sort"_s, sort}, {u"ms"_s, t.nsecsElapsed() / 1e6}});
    }
    const QJsonObject out{
        {u"titles"_s, titles},      {u"rounds"_s, rounds},      {u"first_listing_ms"_s, firstListing},
        {u"keystrokes"_s, figures}, {u"sort_changes"_s, sorts}, {u"keystroke_worst_ms"_s, worstOverall}};
    std::printf("%s\n", QJsonDocument(out).toJson(QJsonDocument::Indented).constData());
    return 0;
}
