#pragma once

// Reads an endless answer (a live stream) for a while and gives what came.
#include <QElapsedTimer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

struct StreamRead {
    int status = 0;
    QByteArray contentType;
    bool hasLength = false; // the answer carried a Content-Length
    bool ended = false;     // the server ended the answer before the time was up
    QByteArray body;
    QList<QPair<qint64, qint64>> samples; // (ms since the request, bytes so far), every 250 ms
};

inline StreamRead readStream(const QString &url, int forMs, const QList<QPair<QByteArray, QByteArray>> &headers = {})
{
    QNetworkAccessManager manager;
    QNetworkRequest request{QUrl(url)};
    for (const auto &h : headers)
        request.setRawHeader(h.first, h.second);
    StreamRead out;
    QElapsedTimer clock;
    clock.start();
    QNetworkReply *reply = manager.get(request);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::metaDataChanged, &loop, [&] {
        out.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        out.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
        out.hasLength = reply->hasRawHeader("Content-Length");
    });
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] { out.body += reply->readAll(); });
    QObject::connect(reply, &QNetworkReply::finished, &loop, [&] {
        out.ended = true;
        loop.quit();
    });
    QTimer sampler;
    QObject::connect(&sampler, &QTimer::timeout, &loop, [&] {
        out.samples.append({clock.elapsed(), out.body.size()});
    });
    sampler.start(250);
    QTimer::singleShot(forMs, &loop, &QEventLoop::quit);
    loop.exec();
    QObject::disconnect(reply, nullptr, &loop, nullptr);
    if (reply->isOpen())
        out.body += reply->readAll();
    if (!out.status)
        out.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    reply->abort();
    delete reply;
    return out;
}

// Bytes received between two moments of a read.
inline qint64 bytesBetween(const StreamRead &r, qint64 fromMs, qint64 toMs)
{
    qint64 a = 0, b = 0;
    for (const auto &s : r.samples) {
        if (s.first <= fromMs)
            a = s.second;
        if (s.first <= toMs)
            b = s.second;
    }
    return b - a;
}

// The longest stretch of a read in which no byte came: (start ms, length ms).
// Sampled every 250 ms, so it is known to within that.
inline QPair<qint64, qint64> longestSilence(const StreamRead &r)
{
    QPair<qint64, qint64> longest{-1, 0};
    for (qsizetype i = 0; i < r.samples.size(); ++i) {
        qsizetype j = i;
        while (j + 1 < r.samples.size() && r.samples[j + 1].second == r.samples[i].second)
            ++j;
        const qint64 length = r.samples[j].first - r.samples[i].first;
        if (length > longest.second)
            longest = {r.samples[i].first, length};
        i = j;
    }
    return longest;
}
