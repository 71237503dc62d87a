// Search figures of the catalogue query over a large live catalogue.
//
//   bench_catalog_search [--channels N] [--rounds N]
//
// Loads N channels (default 112,500) in 500 categories from memory into the
// catalogue holder, then for each search text times, on the UI thread, what
// the live screen's controller runs on a keystroke: the category rows for the
// text (stored order, hidden ids, counts) plus the channel positions of the
// first listed row, through the same ChannelQuery. Prints one JSON object
// with the median and worst of the rounds, in milliseconds.
#include <QJsonArray>

#include "bench_support.h"
#include "blocs/content/catalog_query.h"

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

    ChannelQuery query; // as ChannelsController holds it
    query.setCatalog(bloc.state(), ContentsType::channel);
    CatalogRequest request;
    request.hiddenIds = {u"7"_s, u"301"_s};

    QJsonArray figures;
    double worstOverall = 0;
    for (const QString &text : {u"a"_s, u"news"_s, u"sport 12"_s, u"fhd"_s, u"zü"_s, u"nothing here"_s}) {
        Figures screen;
        int rows = 0;
        size_t shown = 0;
        for (int r = 0; r < rounds; ++r) {
            request.search.clear();
            (void)query.categories(request); // the field held no text before
            (void)query.matching(QString()); // nor the same text
            QElapsedTimer t;
            t.start();
            request.search = text;
            const CategoryRows categories = query.categories(request);
            const std::vector<int> channels =
                categories.rows.isEmpty() ? std::vector<int>() : query.itemsOf(*categories.rows.first(), request);
            screen.add(t.nsecsElapsed() / 1e6);
            rows = int(categories.rows.size());
            shown = channels.size();
        }
        worstOverall = std::max(worstOverall, screen.worst());
        figures.append(QJsonObject{{u"text"_s, text},
                                   {u"categories"_s, rows},
                                   {u"channels_of_first_row"_s, qint64(shown)},
                                   {u"matching_channels"_s, qint64(query.matching(text).size())},
                                   {u"live_screen_median_ms"_s, screen.median()},
                                   {u"worst_ms"_s, screen.worst()}});
    }
    const QJsonObject out{{u"channels"_s, int(bloc.state().channels.size())},
                          {u"rounds"_s, rounds},
                          {u"searches"_s, figures},
                          {u"worst_ms"_s, worstOverall}};
    bench::print(out);
    return 0;
}
