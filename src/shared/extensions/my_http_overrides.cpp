#include "my_http_overrides.h"

#include <QDir>
#include <QMutex>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QNetworkReply>
#include <QUrl>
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

// What every client of the process does with redirects.
void setUpClient(QNetworkAccessManager &client)
{
    client.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

// Picture addresses that failed in this session (a missing logo, a host that
// does not answer), shared by the image clients of every thread: a list that
// shows the same dead logo on every row asks for it once.
struct FailedAddresses {
    QMutex mutex;
    QSet<QUrl> urls;

    bool contains(const QUrl &url)
    {
        const QMutexLocker lock(&mutex);
        return urls.contains(url);
    }
    void insert(const QUrl &url)
    {
        const QMutexLocker lock(&mutex);
        urls.insert(url);
    }
};

// The answer to an address that failed before: an error, at once.
class FailedBeforeReply : public QNetworkReply
{
public:
    FailedBeforeReply(const QNetworkRequest &request, QNetworkAccessManager::Operation op, QObject *parent)
        : QNetworkReply(parent)
    {
        setRequest(request);
        setUrl(request.url());
        setOperation(op);
        QIODevice::open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        setError(ContentNotFoundError, QStringLiteral("the address failed earlier in this session"));
        setFinished(true);
        QMetaObject::invokeMethod(
            this,
            [this] {
                Q_EMIT errorOccurred(ContentNotFoundError);
                Q_EMIT finished();
            },
            Qt::QueuedConnection);
    }
    void abort() override {}
    [[nodiscard]] qint64 bytesAvailable() const override { return 0; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
};

// An image client: the default user agent, and no second request for an
// address that failed.
class ImageNetworkAccessManager : public DefaultAgentNetworkAccessManager
{
public:
    ImageNetworkAccessManager(std::shared_ptr<FailedAddresses> failed, QObject *parent)
        : DefaultAgentNetworkAccessManager(parent), m_failed(std::move(failed))
    {}

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &original, QIODevice *data) override
    {
        const QUrl url = original.url();
        const bool remote = url.scheme() == u"http" || url.scheme() == u"https";
        if (op == GetOperation && remote && m_failed->contains(url))
            return new FailedBeforeReply(original, op, this);
        QNetworkReply *reply = DefaultAgentNetworkAccessManager::createRequest(op, original, data);
        if (op == GetOperation && remote) {
            connect(reply, &QNetworkReply::finished, reply, [reply, failed = m_failed] {
                const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
                const QNetworkReply::NetworkError error = reply->error();
                // An answer that is an error, or no answer at all; a request
                // the view gave up (it scrolled away) is no failure.
                if (error != QNetworkReply::NoError && error != QNetworkReply::OperationCanceledError
                    && (status >= 400 || status == 0))
                    failed->insert(reply->url());
            });
        }
        return reply;
    }

private:
    std::shared_ptr<FailedAddresses> m_failed;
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
        auto *client = new ImageNetworkAccessManager(m_failed, parent);
        setUpClient(*client);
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
    const std::shared_ptr<FailedAddresses> m_failed = std::make_shared<FailedAddresses>();
};

} // namespace

QNetworkAccessManager *MyHttpOverrides::createHttpClient(QObject *parent)
{
    auto *nam = new DefaultAgentNetworkAccessManager(parent);
    setUpClient(*nam);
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
