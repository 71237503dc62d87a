// The QML engine's network clients, made on several threads: each keeps its
// disk cache in a folder of its own.
#include <QDirIterator>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QNetworkReply>
#include <QQmlEngine>
#include <QQmlNetworkAccessManagerFactory>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <memory>

#include "shared/extensions/my_http_overrides.h"

using namespace Qt::StringLiterals;

namespace {

QString cacheFolderOf(const QNetworkAccessManager *client)
{
    const auto *cache = qobject_cast<const QNetworkDiskCache *>(client->cache());
    return cache ? QDir::cleanPath(cache->cacheDirectory()) : QString();
}

// The files under `folder`, recursively.
QStringList filesUnder(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    return files;
}

// Answers every request with a small body that may be cached for a minute.
class CacheableServer : public QTcpServer
{
public:
    CacheableServer()
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *s = nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, s, [s] {
                    if (!s->readAll().contains("\r\n\r\n"))
                        return;
                    s->write("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: 5\r\n"
                             "Cache-Control: max-age=60\r\n\r\nimage");
                    s->disconnectFromHost();
                });
            }
        });
    }
};

// Answers every request with 404 and counts them.
class MissingServer : public QTcpServer
{
public:
    int requests = 0;
    MissingServer()
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *s = nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    if (!s->readAll().contains("\r\n\r\n"))
                        return;
                    ++requests;
                    s->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
                    s->disconnectFromHost();
                });
            }
        });
    }
};

void fetch(QNetworkAccessManager *client, const QUrl &url)
{
    std::unique_ptr<QNetworkReply> reply(client->get(QNetworkRequest(url)));
    QTRY_VERIFY(reply->isFinished());
    QCOMPARE(reply->error(), QNetworkReply::NoError);
    QCOMPARE(reply->readAll(), QByteArray("image"));
}

} // namespace

class TestImageCache : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void clientsOnSeveralThreadsHaveFoldersOfTheirOwn()
    {
        QTemporaryDir root;
        // The one shared cache of earlier builds goes.
        QVERIFY(QDir(root.path()).mkpath(u"data8/3"_s));
        QVERIFY(QDir(root.path()).mkpath(u"prepared"_s));
        QQmlEngine engine;
        MyHttpOverrides::install(engine, root.path());
        QCOMPARE(QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
        QQmlNetworkAccessManagerFactory *factory = engine.networkAccessManagerFactory();
        QVERIFY(factory);

        std::unique_ptr<QNetworkAccessManager> first(factory->create(nullptr));
        std::unique_ptr<QNetworkAccessManager> second(factory->create(nullptr));
        // QML makes the clients of its image loader on that loader's thread.
        std::unique_ptr<QNetworkAccessManager> loader;
        std::unique_ptr<QThread> thread(QThread::create([&] { loader.reset(factory->create(nullptr)); }));
        thread->start();
        QVERIFY(thread->wait(10000));
        QVERIFY(loader);

        const QStringList folders{cacheFolderOf(first.get()), cacheFolderOf(second.get()), cacheFolderOf(loader.get())};
        for (int i = 0; i < folders.size(); ++i) {
            QVERIFY2(folders[i].startsWith(root.path() + u'/'), qPrintable(folders[i]));
            for (int j = 0; j < folders.size(); ++j) {
                if (i != j)
                    QVERIFY2(!(folders[i] + u'/').startsWith(folders[j] + u'/'),
                             qPrintable(folders[i] + u" is within "_s + folders[j]));
            }
        }

        // What one client caches lands in its own folder only.
        CacheableServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        const QUrl url(u"http://127.0.0.1:%1/poster.png"_s.arg(server.serverPort()));
        fetch(first.get(), url);
        const QStringList firstFiles = filesUnder(folders[0]);
        QVERIFY(!firstFiles.isEmpty());
        QVERIFY(filesUnder(folders[1]).isEmpty());
        fetch(second.get(), url);
        QVERIFY(!filesUnder(folders[1]).isEmpty());
        QCOMPARE(filesUnder(folders[0]), firstFiles);

        // A folder whose client is gone serves the next client; none is
        // shared with a live one.
        loader.reset();
        std::unique_ptr<QNetworkAccessManager> next(factory->create(nullptr));
        QCOMPARE(cacheFolderOf(next.get()), folders[2]);
        std::unique_ptr<QNetworkAccessManager> another(factory->create(nullptr));
        QVERIFY(!folders.contains(cacheFolderOf(another.get())));
    }

    // A logo that fails is asked for once in a session, by any client: the
    // rows that show it again get the failure at once.
    void failedAddressIsNotAskedAgain()
    {
        QTemporaryDir root;
        QQmlEngine engine;
        MyHttpOverrides::install(engine, root.path());
        QQmlNetworkAccessManagerFactory *factory = engine.networkAccessManagerFactory();
        std::unique_ptr<QNetworkAccessManager> first(factory->create(nullptr));
        std::unique_ptr<QNetworkAccessManager> second(factory->create(nullptr));
        MissingServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        const QUrl url(u"http://127.0.0.1:%1/logo.png"_s.arg(server.serverPort()));
        for (QNetworkAccessManager *client : {first.get(), first.get(), second.get(), first.get()}) {
            std::unique_ptr<QNetworkReply> reply(client->get(QNetworkRequest(url)));
            QTRY_VERIFY(reply->isFinished());
            QVERIFY(reply->error() != QNetworkReply::NoError);
        }
        QCOMPARE(server.requests, 1);
        // Another address is still asked for.
        std::unique_ptr<QNetworkReply> other(
            first->get(QNetworkRequest(QUrl(u"http://127.0.0.1:%1/other.png"_s.arg(server.serverPort())))));
        QTRY_VERIFY(other->isFinished());
        QCOMPARE(server.requests, 2);
    }
};

QTEST_MAIN(TestImageCache)
#include "tst_image_cache.moc"
