#include "my_http_overrides.h"

#include <QDir>
#include <QMutex>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QSet>
#include <QStringList>

#include <memory>
#include <QQmlEngine>
#include <QQmlNetworkAccessManagerFactory>

using namespace Qt::StringLiterals;

namespace {

// Adds the default user agent to every request that does not carry one.
class DefaultAgentNetworkAccessManager : public QNetworkAccessManager
{
public:
    using QNetworkAccessManager::QNetworkAccessManager;

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &original, QIODevice *data) override
    {
        if (original.hasRawHeader("User-Agent"))
            return QNetworkAccessManager::createRequest(op, original, data);
        QNetworkRequest req(original);
        req.setHeader(QNetworkRequest::UserAgentHeader, MyHttpOverrides::DEFAULT_USER_AGENT);
        return QNetworkAccessManager::createRequest(op, req, data);
    }
};

// The numbered subfolders of the image cache that live clients use. A
// client's cache gives its number back when it is destroyed, possibly on
// another thread and after the factory.
struct CacheSlots {
    QMutex mutex;
    QSet<int> used;

    int take()
    {
        const QMutexLocker lock(&mutex);
        int slot = 0;
        while (used.contains(slot))
            ++slot;
        used.insert(slot);
        return slot;
    }
    void giveBack(int slot)
    {
        const QMutexLocker lock(&mutex);
        used.remove(slot);
    }
};

// QML asks for a client per thread that loads remote content (images), from
// those threads. QNetworkDiskCache is not thread-safe and two of them must
// not share files, so each client's cache has a subfolder of its own; the
// lowest free number is taken, so the folders stay few and are found again
// by the next run.
class ImageClientFactory : public QQmlNetworkAccessManagerFactory
{
public:
    explicit ImageClientFactory(QString cacheFolder) : m_cacheFolder(std::move(cacheFolder)) {}

    QNetworkAccessManager *create(QObject *parent) override
    {
        QNetworkAccessManager *client = MyHttpOverrides::createHttpClient(parent);
        auto *cache = new QNetworkDiskCache(client);
        const int slot = m_slots->take();
        cache->setCacheDirectory(QDir(m_cacheFolder).filePath(QString::number(slot)));
        QObject::connect(cache, &QObject::destroyed, [cacheSlots = m_slots, slot] { cacheSlots->giveBack(slot); });
        client->setCache(cache);
        return client;
    }

private:
    const QString m_cacheFolder;
    const std::shared_ptr<CacheSlots> m_slots = std::make_shared<CacheSlots>();
};

} // namespace

QNetworkAccessManager *MyHttpOverrides::createHttpClient(QObject *parent)
{
    auto *nam = new DefaultAgentNetworkAccessManager(parent);
    nam->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    return nam;
}

QNetworkRequest MyHttpOverrides::request(const QUrl &url, std::chrono::milliseconds timeout)
{
    QNetworkRequest req(url);
    req.setHeader(QNetworkRequest::UserAgentHeader, DEFAULT_USER_AGENT);
    req.setTransferTimeout(int(timeout.count()));
    return req;
}

void MyHttpOverrides::install(QQmlEngine &engine, const QString &cacheFolder)
{
    // Earlier builds kept one cache directly in the folder ("data<version>"
    // and "prepared"); nothing reads it any more.
    QDir folder(cacheFolder);
    const QStringList leftovers = folder.entryList({u"data*"_s, u"prepared"_s}, QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &name : leftovers)
        QDir(folder.filePath(name)).removeRecursively();
    // The engine takes no ownership of its factory; one per engine lives until
    // the engine is destroyed.
    auto *factory = new ImageClientFactory(cacheFolder);
    engine.setNetworkAccessManagerFactory(factory);
    QObject::connect(&engine, &QObject::destroyed, [factory] { delete factory; });
}
