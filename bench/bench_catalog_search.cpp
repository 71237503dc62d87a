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
#include <QJsonArray>

#include "bench_support.h"
#include "blocs/content/catalog_models.h"

using namespace Qt::StringLiterals;
using bench::Figures;

namespace {

void fill(bench::MemorySource &source, int count)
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

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int count = bench::intOption(app.arguments(), u"--channels"_s, 112'500);
    const int rounds = std::max(1, bench::intOption(app.arguments(), u"--rounds"_s, 7));

    bench::MemorySource source;
    fill(source, count);
    bench::Catalogue catalogue(source);
    if (!catalogue.load())
        return 1;
    ContentBloc &bloc = catalogue.bloc();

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
        Figures screen;
        Figures search;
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
            screen.add(t.nsecsElapsed() / 1e6);
            t.restart();
            everywhere.setSearchText(text);
            search.add(t.nsecsElapsed() / 1e6);
        }
        const double worst = std::max(screen.worst(), search.worst());
        worstOverall = std::max(worstOverall, worst);
        figures.append(QJsonObject{{u"text"_s, text},
                                   {u"categories"_s, categories.rowCount()},
                                   {u"matching_channels"_s, everywhere.rowCount()},
                                   {u"live_screen_median_ms"_s, screen.median()},
                                   {u"search_screen_median_ms"_s, search.median()},
                                   {u"worst_ms"_s, worst}});
    }
    const QJsonObject out{{u"channels"_s, int(bloc.state().channels.size())},
                          {u"rounds"_s, rounds},
                          {u"searches"_s, figures},
                          {u"worst_ms"_s, worstOverall}};
    bench::print(out);
    return 0;
}
