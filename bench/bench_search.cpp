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
// Prints one JSON object with the median and worst of the rounds, in ms,
// wall-clock and processor time.
#include <QJsonArray>

#include "bench_support.h"
#include "views/search/search_controller.h"

using namespace Qt::StringLiterals;
using bench::Figures;

namespace {

const QStringList words = {u"News"_s,   u"Sport"_s,  u"Night"_s,  u"Kids"_s,   u"Music"_s,  u"Docu"_s,  u"Weather"_s,
                           u"Story"_s,  u"Comedy"_s, u"Drama"_s,  u"Zürich"_s, u"Télé"_s,   u"Arena"_s, u"Classic"_s,
                           u"Family"_s, u"Ocean"_s,  u"Winter"_s, u"Galaxy"_s, u"Secret"_s, u"Empire"_s};

QString title(int i, const QString &prefix)
{
    return prefix + words[(i / 7) % words.size()] + u' ' + words[(i / 3) % words.size()] + u' ' + QString::number(i);
}

void fill(bench::MemorySource &source, int total)
{
    const int channels = total * 2 / 5, movies = total * 2 / 5, series = total - channels - movies;
    const int categories = 400;
    for (QList<CategoryPtr> *list : {&source.movieCategories, &source.seriesCategories, &source.channelCategories}) {
        CategoryModel::insertSpecialCategories(*list, list == &source.movieCategories);
        for (int c = 0; c < categories; ++c)
            list->append(CategoryModel::make(QString::number(c), words[c % words.size()]));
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

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int total = bench::intOption(app.arguments(), u"--titles"_s, 250'000);
    const int rounds = std::max(1, bench::intOption(app.arguments(), u"--rounds"_s, 7));

    bench::MemorySource source;
    fill(source, total);
    bench::Catalogue catalogue(source);
    if (!catalogue.load())
        return 1;
    ContentBloc &bloc = catalogue.bloc();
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
    double worstCpu = 0;
    for (const auto &[before, after] : strokes) {
        Figures f, cpu;
        bench::Stopwatch watch;
        for (int r = 0; r < rounds; ++r) {
            search.setSearchText(before);
            watch.start();
            search.setSearchText(after);
            f.add(watch.wallMs());
            cpu.add(watch.cpuMs());
        }
        worstOverall = std::max(worstOverall, f.worst());
        worstCpu = std::max(worstCpu, cpu.worst());
        figures.append(QJsonObject{
            {u"from"_s, before},
            {u"to"_s, after},
            {u"results"_s, search.channels()->count() + search.movies()->count() + search.series()->count()},
            {u"median_ms"_s, f.median()},
            {u"worst_ms"_s, f.worst()},
            {u"median_cpu_ms"_s, cpu.median()},
            {u"worst_cpu_ms"_s, cpu.worst()}});
    }
    // A sort change: the first time an order is made, then from its cache.
    QJsonArray sorts;
    search.setSearchText(u"a"_s);
    for (int sort : {3, 2, 3, 0}) {
        t.restart();
        search.setSortIndex(sort);
        sorts.append(QJsonObject{{u"sort"_s, sort}, {u"ms"_s, t.nsecsElapsed() / 1e6}});
    }
    const QJsonObject out{{u"titles"_s, titles},
                          {u"rounds"_s, rounds},
                          {u"first_listing_ms"_s, firstListing},
                          {u"keystrokes"_s, figures},
                          {u"sort_changes"_s, sorts},
                          {u"keystroke_worst_ms"_s, worstOverall},
                          {u"keystroke_worst_cpu_ms"_s, worstCpu}};
    bench::print(out);
    return 0;
}
