#include "guide_repository.h"
#include "shared/utils/clock.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSaveFile>
#include <QUrl>
#include <QCoroFuture>
#include <QCoroNetworkReply>
#include <QCoroSignal>

#include "repositories/guide/guide_matcher.h"
#include "repositories/guide/xmltv_reader.h"
#include "repositories/storage/storage_keys.h"
#include "repositories/storage/storage_repository.h"
#include "repositories/util/util_repository.h"
#include "shared/extensions/my_http_overrides.h"
#include "shared/utils/background.h"

Q_LOGGING_CATEGORY(lcGuide, "vantoro.guide")

using namespace Qt::StringLiterals;

namespace {

// Bytes of a guide download held in its reply at most (see read).
constexpr qint64 GUIDE_READ_BUFFER = 4 * 1024 * 1024;

// A source as it may be shown or logged: no account in it.
QString shown(const QString &source)
{
    const QUrl url(source);
    if (url.scheme() == u"http" || url.scheme() == u"https")
        return url.adjusted(QUrl::RemoveQuery | QUrl::RemoveUserInfo).toString();
    return source;
}

QString localPath(const QString &source)
{
    const QUrl url(source);
    if (url.isLocalFile())
        return url.toLocalFile();
    return UtilRepository::isValidFilePath(source) ? source : QString();
}

QString hashed(const QString &text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1).toHex());
}

GuidePtr readFile(const QString &path, qint64 keepFrom, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        *error = file.errorString();
        return nullptr;
    }
    XmltvReader reader(keepFrom);
    QByteArray chunk(256 << 10, Qt::Uninitialized);
    qint64 n;
    while ((n = file.read(chunk.data(), chunk.size())) > 0)
        reader.feed(QByteArrayView(chunk.constData(), n));
    GuidePtr guide = reader.finish(Clock::nowSecs());
    if (!guide)
        *error = reader.stats().error.isEmpty() ? u"not an XMLTV guide"_s : reader.stats().error;
    return guide;
}

} // namespace

struct GuideRepository::Attached {
    // The playlist's id only: work that outlives the repository (a download
    // whose client went first) must not keep the playlist's box open.
    QString playlistId;
    QStringList sources;
    QList<GuidePtr> guides; // per source; null until read
    QStringList failures;   // per source; empty when it was read
    int pending = 0;        // sources not read once yet
    quint64 matchRound = 0;
    bool settled = false; // every source read once (or failed) and matched
    QList<ChannelPtr> channels;
    struct Place {
        GuidePtr guide;
        qsizetype channel = -1;
        qint64 shift = 0;
        ChannelPtr record; // the playlist's channel: whether its past programmes play
    };
    QHash<QString, Place> places; // by stream id
};

GuideRepository::GuideRepository(StorageRepository &storage, QNetworkAccessManager *http, QObject *parent)
    : QObject(parent), m_storage(storage), m_http(http)
{}

GuideRepository::~GuideRepository() = default;

QStringList GuideRepository::sources(const PlaylistContext &context, const QStringList &header)
{
    QStringList list;
    auto add = [&](const QString &source) {
        const QString s = source.trimmed();
        if (!s.isEmpty() && !list.contains(s))
            list.append(s);
    };
    if (context.isM3u) {
        for (const QString &s : header)
            add(s);
    } else if (context.providerApiUrl.contains(u"/player_api.php?"_s)) {
        // The provider's whole guide sits next to its player API.
        add(QString(context.providerApiUrl).replace(u"/player_api.php?"_s, u"/xmltv.php?"_s));
    }
    for (const QString &s : context.data.list(StorageKeys::GUIDE_URLS))
        add(s);
    return list;
}

QString GuideRepository::cacheFile(const QString &playlistId, const QString &source) const
{
    if (m_cacheFolder.isEmpty())
        return {};
    return m_cacheFolder + u'/' + hashed(playlistId) + u'/' + hashed(source) + u".guide"_s;
}

void GuideRepository::attach(PlaylistContextPtr context, QList<ChannelPtr> channels, QStringList sources)
{
    if (!context)
        return;
    auto attached = std::make_shared<Attached>();
    attached->playlistId = context->playlistId;
    attached->sources = std::move(sources);
    attached->channels = std::move(channels);
    attached->guides.resize(attached->sources.size());
    attached->failures.resize(attached->sources.size());
    attached->pending = int(attached->sources.size());
    m_attached = attached;
    Q_EMIT guidesChanged();
    for (int i = 0; i < attached->sources.size(); ++i)
        load(attached, i);
}

QCoro::Task<GuidePtr> GuideRepository::read(QString source, qint64 keepFrom, QString *error)
{
    QPointer<GuideRepository> self(this);
    if (const QString path = localPath(source); !path.isEmpty()) {
        auto reading = Background::run([path, keepFrom] {
            QString e;
            GuidePtr g = readFile(path, keepFrom, &e);
            return std::pair{g, e};
        });
        co_await reading;
        auto [guide, e] = reading.result();
        if (!guide && error)
            *error = e;
        co_return guide;
    }
    const QUrl url(source);
    if ((url.scheme() != u"http" && url.scheme() != u"https") || !url.isValid()) {
        if (error)
            *error = u"not a web address or a local file"_s;
        co_return GuidePtr();
    }
    if (!m_http) {
        if (error)
            *error = u"no network"_s;
        co_return GuidePtr();
    }
    // The bytes go to the reader as they arrive; it decompresses and reads
    // them on threads of its own while the download goes on.
    auto reader = std::make_shared<XmltvReader>(keepFrom);
    ReplyPtr reply(m_http->get(MyHttpOverrides::request(url, m_timeout)));
    QNetworkReply *raw = reply.get();
    // At most this much waits in the reply between two reads: a guide can be
    // gigabytes, and while the UI thread is busy the whole download would
    // otherwise pile up in memory before the reader sees any of it.
    raw->setReadBufferSize(GUIDE_READ_BUFFER);
    // The client may go first (and its replies with it) while this waits.
    QPointer<QNetworkReply> alive(raw);
    // The UI thread never waits for the reader: it hands bytes on only while
    // the reader has room, and the reader says when it has room again (the
    // reply's small buffer holds the rest back from the network meanwhile).
    auto pump = [raw, reader] {
        while (raw->bytesAvailable() > 0 && reader->hasRoom())
            reader->feed(raw->read(GUIDE_READ_BUFFER));
    };
    QObject::connect(raw, &QIODevice::readyRead, raw, pump);
    reader->setRoomCallback([raw, pump] { QMetaObject::invokeMethod(raw, pump, Qt::QueuedConnection); });
    QNetworkReply *pending = raw;
    co_await pending;
    reader->setRoomCallback({});
    if (!alive)
        (void)reply.release();
    if (!self || !alive)
        co_return GuidePtr();
    const bool failed = reply->error() != QNetworkReply::NoError;
    // What is still in the reply is handed on by the background task, which may wait.
    QByteArray rest = failed ? QByteArray() : reply->readAll();
    if (failed && error) {
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        *error = status ? u"HTTP status %1"_s.arg(status) : u"download failed (%1)"_s.arg(int(reply->error()));
    }
    reply.reset();
    auto finishing = Background::run([reader, rest = std::move(rest)] {
        reader->feed(rest);
        GuidePtr g = reader->finish(Clock::nowSecs());
        return std::pair{g, reader->stats()};
    });
    co_await finishing;
    if (!self || failed)
        co_return GuidePtr();
    auto [guide, stats] = finishing.result();
    if (!guide && error)
        *error = stats.error.isEmpty() ? u"not an XMLTV guide"_s : stats.error;
    if (guide && stats.truncated)
        qCInfo(lcGuide).noquote() << "guide cut short, kept what was complete:" << shown(source);
    co_return guide;
}

QCoro::Task<> GuideRepository::load(std::shared_ptr<Attached> attached, int index)
{
    QPointer<GuideRepository> self(this);
    const QString source = attached->sources[index];
    const QString file = cacheFile(attached->playlistId, source);
    const qint64 now = Clock::nowSecs();

    // The kept guide: one read, no XML.
    GuidePtr cached;
    if (!file.isEmpty()) {
        auto reading = Background::runUrgent([file] {
            QFile f(file);
            return f.open(QIODevice::ReadOnly) ? Guide::fromBytes(f.readAll()) : GuidePtr();
        });
        co_await reading;
        cached = reading.result();
        if (!self)
            co_return;
    }
    // Stale after the playlist's refresh period or 12 hours, whichever is shorter.
    bool ok = false;
    const qint64 periodDays = m_storage.getCoreData(StorageKeys::CONTENT_UPDATE_PERIOD).toLongLong(&ok);
    const qint64 maxAge = ok && periodDays > 0 ? qMin(periodDays * 86400, MAX_AGE_SECONDS) : MAX_AGE_SECONDS;
    const bool fresh = cached && now - cached->readAt() >= 0 && now - cached->readAt() < maxAge;
    if (cached) {
        attached->guides[index] = cached;
        --attached->pending;
        rematch(*attached);
        if (fresh)
            co_return;
    }

    QString error;
    auto reading = read(source, now - KEEP_DAYS * 86400, &error);
    GuidePtr guide = co_await std::move(reading);
    if (!self)
        co_return;
    if (guide) {
        attached->guides[index] = guide;
        attached->failures[index].clear();
        if (!file.isEmpty()) {
            const QByteArray bytes = guide->bytes();
            Background::start([file, bytes] {
                QDir().mkpath(QFileInfo(file).absolutePath());
                QSaveFile out(file);
                if (out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size())
                    out.commit();
            });
        }
    } else {
        attached->failures[index] = shown(source) + u": "_s + error;
        qCWarning(lcGuide).noquote() << "guide skipped:" << attached->failures[index];
    }
    if (!cached)
        --attached->pending;
    rematch(*attached);
}

void GuideRepository::rematch(Attached &attached)
{
    // Matching a large playlist takes a while: it runs on a worker, and the
    // places replace the old ones when done (unless a newer round started).
    const quint64 round = ++attached.matchRound;
    const bool final = attached.pending == 0;
    QList<GuidePtr> guides;
    for (const GuidePtr &g : std::as_const(attached.guides)) {
        if (g)
            guides.append(g);
    }
    const QList<ChannelPtr> channels = attached.channels;
    QPointer<GuideRepository> self(this);
    std::weak_ptr<Attached> weak = m_attached && m_attached.get() == &attached ? m_attached : nullptr;
    QFuture<QHash<QString, Attached::Place>> matching = Background::run([guides, channels] {
        QHash<QString, Attached::Place> places;
        const GuideMatcher matcher(guides);
        for (const ChannelPtr &c : channels) {
            const GuideMatch m = matcher.match(GuideMatcher::keysOf(*c));
            if (m.isValid())
                places.insert(c->id, {guides[m.guide], m.channel, m.shiftSeconds, c});
        }
        return places;
    });
    matching.then(this, [self, weak, round, final](QHash<QString, Attached::Place> places) {
        const std::shared_ptr<Attached> a = weak.lock();
        if (!self || !a || a->matchRound != round)
            return;
        a->places = std::move(places);
        a->settled = a->settled || final;
        Q_EMIT self->guidesChanged();
    });
}

bool GuideRepository::isReady() const
{
    return m_attached && (m_attached->settled || m_attached->sources.isEmpty());
}

QStringList GuideRepository::failures() const
{
    QStringList list;
    if (m_attached) {
        for (const QString &f : std::as_const(m_attached->failures)) {
            if (!f.isEmpty())
                list.append(f);
        }
    }
    return list;
}

void GuideRepository::drop(const QString &playlistId)
{
    if (!m_cacheFolder.isEmpty())
        QDir(m_cacheFolder + u'/' + hashed(playlistId)).removeRecursively();
}

QCoro::Task<GuideResult> GuideRepository::programs(PlaylistContextPtr context, QString streamId, bool isOnlyReply)
{
    QPointer<GuideRepository> self(this);
    std::shared_ptr<Attached> attached = m_attached;
    if (!context || !attached || attached->playlistId != context->playlistId)
        co_return {};
    // The first read of every source (and its matching) is waited for, up
    // to FIRST_READ_WAIT; later refreshes are not.
    QElapsedTimer waited;
    waited.start();
    while (!attached->settled && !attached->sources.isEmpty()) {
        const auto left = std::chrono::milliseconds(FIRST_READ_WAIT) - std::chrono::milliseconds(waited.elapsed());
        if (left.count() <= 0)
            break;
        auto changed = qCoro(this, &GuideRepository::guidesChanged, left);
        co_await std::move(changed);
        if (!self || m_attached != attached)
            co_return {};
    }
    const auto it = attached->places.constFind(streamId);
    if (it == attached->places.constEnd())
        co_return {};
    const Guide &guide = *it->guide;
    const Guide::Channel &channel = guide.channel(it->channel);
    const qint64 now = Clock::nowSecs();
    const qint64 from = now - KEEP_DAYS * 86400;
    GuideResult result;
    for (const Guide::Programme &p : guide.programmes(channel)) {
        result.found = true;
        const qint64 start = p.start + it->shift, stop = p.stop + it->shift;
        if (stop < from)
            continue;
        // The screens decode titles and descriptions from Base64, as the provider sends them.
        auto program = std::make_shared<ProgramModel>();
        program->title = QString::fromLatin1(guide.utf8(p.title).toByteArray().toBase64());
        program->description = QString::fromLatin1(guide.utf8(p.description).toByteArray().toBase64());
        program->startTimestamp = QString::number(start);
        program->stopTimestamp = QString::number(stop);
        program->hasArchive = it->record && it->record->archives(start, now);
        if (!result.currentProgram && start < now && now < stop)
            result.currentProgram = program;
        // The catch-up screen lists only the programmes it can play.
        if (!isOnlyReply || program->hasArchive)
            result.programs.append(std::move(program));
    }
    co_return result;
}
