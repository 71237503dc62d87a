// Parse time of M3U playlists into records: the generated 200,000-entry
// playlist (LF and CRLF) and the real playlists. Generate the inputs with
//   python3 /work/shared/tools/gen-catalog.py --sizes large --out /tmp/bench-data
// and compare with the npm parser through bench/peer_m3u.sh.
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <cstdio>

#include "repositories/content/m3u_parser.h"

namespace {
// Parses the same text `runs` times and keeps the smallest wall time, the run least disturbed by
// other work on the machine. `records` is overwritten by each run, so it ends with the count of
// the last one.
double bestOf(const QByteArray &text, int runs, qsizetype *records)
{
    double best = 1e18;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        const M3uContents c = M3uParser::parse(text);
        // The time is read before the counting below and before `c` is destroyed, so neither is
        // part of the figure.
        const double ms = double(t.nsecsElapsed()) / 1e6;
        // A series counts by its episodes: 1,000 movies, 200 channels and one series of 30
        // episodes make 1,230 records.
        qsizetype episodes = 0;
        for (const auto &s : c.series)
            episodes += s->episodes.size();
        *records = c.movies.size() + c.channels.size() + episodes;
        best = qMin(best, ms);
    }
    return best;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString dataDir = qEnvironmentVariable("VANTORO_BENCH_DATA", QStringLiteral("/tmp/bench-data"));
    for (const QString &name : {QStringLiteral("m3u-large.m3u"), QStringLiteral("m3u-large-crlf.m3u")}) {
        QFile f(dataDir + u'/' + name);
        // A missing input is reported and skipped, so the real playlists are still timed.
        if (!f.open(QIODevice::ReadOnly)) {
            std::printf("%-22s missing (run gen-catalog.py --sizes large --out %s)\n", qPrintable(name),
                        qPrintable(dataDir));
            continue;
        }
        const QByteArray text = f.readAll();
        qsizetype records = 0;
        const double ms = bestOf(text, 5, &records);
        std::printf("%-22s %8.1f MB %8lld records  best of 5: %8.1f ms\n", qPrintable(name), text.size() / 1e6,
                    qint64(records), ms);
    }

    QByteArray all;
    QDirIterator it(QStringLiteral("/work/shared/data/m3u-real"), {QStringLiteral("*.m3u")}, QDir::Files);
    int files = 0;
    qsizetype totalRecords = 0;
    double totalMs = 0;
    while (it.hasNext()) {
        QFile f(it.next());
        if (!f.open(QIODevice::ReadOnly))
            continue;
        qsizetype records = 0;
        // Adds up the best time of each file, not the best pass over the whole folder: files with
        // bests of 4 ms and 6 ms add 10 ms.
        totalMs += bestOf(f.readAll(), 3, &records);
        totalRecords += records;
        ++files;
    }
    std::printf("real playlists: %d files, %lld records, sum of best parse times %.1f ms\n", files,
                qint64(totalRecords), totalMs);
    std::printf("peer figure: bench/peer_m3u.sh %s/m3u-large.m3u\n", qPrintable(dataDir));
    return 0;
}
