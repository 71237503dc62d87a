// Search figures of the catalogue list models over a large live catalogue.
//
//   bench_catalog_search [--channels N] [--rounds N]
//
// Loads N channels (default 112,500) in 500 categories from memory into the
// catalogue holder, then for each search text times, on the UI thread, what
// the live screen does on a keystroke: the category list for the text plus
// the channel list of the first listed category, and the search screen's
// list of every matching channel. Prints one JSON object with the median and
// worst of the rounds, in milliseconds.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QCoroTask>
#include <algorithm>
#include <cstdio>

#include "blocs/content/catalog_models.h"
#include "blocs/content/content_bloc.h"
#include "blocs/content/content_source.h"
#include "repositories/player/player_repository.h"
#include "repositories/storage/storage_repository.h"

using namespace Qt::StringLiterals;

namespace {

class MemorySource final : public ContentSource
{
public:
    QList<CategoryPtr> channelCategories;
    QList<ChannelPtr> channels;

    QCoro::Task<QList<CategoryPtr>> getCategories(PlaylistContextPtr, ContentsType type) override
    {
        co_return type == ContentsType::channel ? channelCategories : QList<CategoryPtr>();
    }
    QCoro::Task<QList<ContentPtr>> getContents(PlaylistContextPtr, ContentsType) override
    {
        co_return QList<ContentPtr>();
    }
    QCoro::Task<QList<ChannelPtr>> getChannels(PlaylistContextPtr) override { co_return channels; }
    QCoro::Task<M3uContents> parseM3U(PlaylistContextPtr, QString) override { co_return M3uContents(); }
};

void fill(MemorySource &source, int count)
{
    static const QStringList words = {u"News"_s,   u"Sport"_s,   u"Movies"_s, u"Kids"_s,    u"Music"_s,
                                      u"Docu"_s,   u"Weather"_s, u"Series"_s, u"Comedy"_s,  u"Drama"_s,
                                      u"Zürich"_s, u"Télé"_s,    u"Arena"_s,  u"Classic"_s, u"Family"_s};
    const int categories = 500;
    for (const QString &id : {CategoryModel::RECENT, CategoryModel::ALL, CategoryModel::FAVORITES})
        source.channelCategories.append(CategoryModel::make(id, id));
    for (int c = 0; c < categories; ++c)
        source.channelCategories.append(
            CategoryModel::make(QString::number(c), u"UK | "_s + words[c % words.size()] + u' ' + QString::number(c)));
    source.channels.reserve(count);
    for (int i = 0; i < count; ++i) {
        auto ch = std::make_shared<ChannelModel>();
        ch->id = QString::number(100000 + i);
        ch->categoryId = QString::number(i % categories);
        ch->title = u"UK: "_s + words[(i / 7) % words.size()] + u' ' + words[(i / 3) % words.size()] + u' '
                    + QString::number(i) + (i % 4 == 0 ? u" FHD"_s : u" HD"_s);
        source.channels.append(std::move(ch));
    }
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    int count = 112'500;
    int rounds = 7;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == u"--channels")
            count = args[i + 1].toInt();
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
    fill(source, count);
    ContentBloc bloc(source, player, storage);
    bloc.loadContents();
    QElapsedTimer wait;
    wait.start();
    while (bloc.status() != Enums::ContentProcessStatus::LOADED && wait.elapsed() < 60'000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);

    CategoryListModel categories;
    categories.setKind(ContentsType::channel);
    categories.setBloc(&bloc);
    CatalogItemModel inCategory;
    inCategory.setKind(ContentsType::channel);
    inCategory.setBloc(&bloc);
    CatalogItemModel everywhere; // the search screen's channel row
    everywhere.setKind(ContentsType::channel);
    everywhere.setBloc(&bloc);

    QJsonArray figures;
    double worstOverall = 0;
    for (const QString &text : {u"a"_s, u"news"_s, u"sport 12"_s, u"fhd"_s, u"zü"_s, u"nothing here"_s}) {
        std::vector<double> screen;
        std::vector<double> search;
        for (int r = 0; r < rounds; ++r) {
            categories.setSearchText(QString());
            inCategory.setSearchText(QString());
            everywhere.setSearchText(QString());
            QElapsedTimer t;
            t.start();
            categories.setSearchText(text);
            inCategory.setCategoryId(
                categories.rowCount() > 0 ? categories.index(0).data(CategoryListModel::IdRole).toString() : QString());
            inCategory.setSearchText(text);
            screen.push_back(t.nsecsElapsed() / 1e6);
            t.restart();
            everywhere.setSearchText(text);
            search.push_back(t.nsecsElapsed() / 1e6);
        }
        const double worst =
            std::max(*std::max_element(screen.begin(), screen.end()), *std::max_element(search.begin(), search.end()));
        worstOverall = std::max(worstOverall, worst);
        figures.append(QJsonObject{{u"text"_s, text},
                                   {u"categories"_s, categories.rowCount()},
                                   {u"matching_channels"_s, everywhere.rowCount()},
                                   {u"live_screen_median_ms"_s, median(screen)},
                                   {u"search_screen_median_ms"_s, median(search)},
                                   {u"worst_ms"_s, worst}});
    }
    const QJsonObject out{{u"channels"_s, int(bloc.state().channels.size())},
                          {u"rounds"_s, rounds},
                          {u"searches"_s, figures},
                          {u"worst_ms"_s, worstOverall}};
    std::printf("%s\n", QJsonDocument(out).toJson(QJsonDocument::Indented).constData());
    return 0;
}
