// Reading a large XMLTV guide with QXmlStreamReader (the peer: the bytes
// gunzipped by zlib as they are read, every programme's times, channel,
// title and description taken as QStrings) against our reader (the same
// bytes fed as they are read, to the guide ready), interleaved in one
// process (ours right after the peer), median of the rounds:
//
//   python3 /work/shared/tools/gen-xmltv.py --channels 2000 --days 7 --gzip --out /tmp/guide.xml.gz
//   taskset -c 0,1 build/bin/bench_xmltv_qt /tmp/guide.xml.gz [--rounds 7]
//   build/bin/bench_xmltv_qt /tmp/guide.xml.gz [--rounds 7]
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QXmlStreamReader>
#include <algorithm>
#include <cstdio>
#include <vector>
#include <zlib.h>

#include "repositories/guide/guide.h"
#include "repositories/guide/xmltv_reader.h"

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype kChunk = 256 << 10;

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? -1 : v[v.size() / 2];
}

// The peer: QXmlStreamReader over the gunzipped bytes. Gives the programmes read.
qint64 peer(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    z_stream z{};
    inflateInit2(&z, 15 + 32);
    QByteArray in(kChunk, Qt::Uninitialized), out(kChunk * 4, Qt::Uninitialized);
    QXmlStreamReader xml;
    qint64 programmes = 0;
    QString start, stop, channel, title, desc;
    const auto drain = [&] {
        while (!xml.atEnd()) {
            const auto token = xml.readNext();
            if (token == QXmlStreamReader::StartElement) {
                const auto name = xml.name();
                if (name == "programme"_L1) {
                    ++programmes;
                    const QXmlStreamAttributes a = xml.attributes();
                    start = a.value("start"_L1).toString();
                    stop = a.value("stop"_L1).toString();
                    channel = a.value("channel"_L1).toString();
                } else if (name == "title"_L1) {
                    title = xml.readElementText();
                } else if (name == "desc"_L1) {
                    desc = xml.readElementText();
                }
            } else if (token == QXmlStreamReader::Invalid) {
                return; // the end of what was given so far
            }
        }
    };
    qint64 n;
    while ((n = file.read(in.data(), in.size())) > 0) {
        z.next_in = reinterpret_cast<Bytef *>(in.data());
        z.avail_in = uInt(n);
        while (z.avail_in > 0) {
            z.next_out = reinterpret_cast<Bytef *>(out.data());
            z.avail_out = uInt(out.size());
            const int r = inflate(&z, Z_NO_FLUSH);
            xml.addData(QByteArray(out.constData(), out.size() - qsizetype(z.avail_out)));
            drain();
            if (r == Z_STREAM_END)
                break;
            if (r != Z_OK && r != Z_BUF_ERROR)
                return -1;
        }
    }
    inflateEnd(&z);
    return programmes;
}

// Ours: the file's bytes fed as read, to the guide ready.
qint64 ours(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    XmltvReader reader;
    QByteArray chunk(kChunk, Qt::Uninitialized);
    qint64 n;
    while ((n = file.read(chunk.data(), chunk.size())) > 0)
        reader.feed(QByteArrayView(chunk.constData(), n));
    const GuidePtr guide = reader.finish(0);
    return guide ? guide->programmesRead() : -1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: bench_xmltv_qt GUIDE [--rounds N]\n");
        return 2;
    }
    int rounds = 7;
    for (int i = 2; i + 1 < args.size(); ++i) {
        if (args[i] == u"--rounds")
            rounds = std::max(1, args[i + 1].toInt());
    }
    std::vector<double> peerMs, oursMs;
    qint64 peerCount = 0, oursCount = 0;
    for (int r = 0; r < rounds; ++r) {
        QElapsedTimer t;
        t.start();
        peerCount = peer(args[1]);
        peerMs.push_back(t.nsecsElapsed() / 1e6);
        t.restart();
        oursCount = ours(args[1]);
        oursMs.push_back(t.nsecsElapsed() / 1e6);
    }
    const QJsonObject out{{u"rounds"_s, rounds},
                          {u"qxmlstreamreader_ms"_s, median(peerMs)},
                          {u"qxmlstreamreader_programmes"_s, peerCount},
                          {u"ours_ms"_s, median(oursMs)},
                          {u"ours_programmes"_s, oursCount},
                          {u"speedup"_s, median(peerMs) / median(oursMs)}};
    std::printf("%s\n", QJsonDocument(out).toJson(QJsonDocument::Indented).constData());
    return 0;
}
