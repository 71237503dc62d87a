#include "storage_repository.h"

#include "hive_box.h"
#include "storage_keys.h"
#include "shared/utils/background.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QSaveFile>
#include <QLoggingCategory>
#include <QPointer>
#include <QCoroFuture>

Q_LOGGING_CATEGORY(lcStorage, "vantoro.storage")

namespace {
const QString DATA_BOX_PREFIX = QStringLiteral("zeb-");

QString textOf(const std::shared_ptr<HiveBox> &box, const QString &key, const QString &fallback)
{
    if (!box)
        return fallback;
    return box->text(HiveKey::fromText(key)).value_or(fallback);
}

struct OpenResult {
    std::shared_ptr<HiveBox> box;
    QString error;
};
} // namespace

StorageRepository::StorageRepository(QObject *parent) : QObject(parent) {}
StorageRepository::~StorageRepository() = default;

void StorageRepository::setStoragePath(const QString &path)
{
    m_storagePath = path;
}
QString StorageRepository::storagePath() const
{
    return m_storagePath;
}

QCoro::Task<std::shared_ptr<HiveBox>> StorageRepository::openBox(QString name)
{
    const QString fileName = HiveBox::fileBaseName(name);
    if (auto it = m_openBoxes.constFind(fileName); !fileName.isEmpty() && it != m_openBoxes.cend())
        co_return *it;
    QPointer<StorageRepository> self(this);
    // A second request for a box that is being opened waits for that opening
    // instead of starting its own, which would meet the first one's lock.
    if (auto pending = m_openings.constFind(fileName); !fileName.isEmpty() && pending != m_openings.cend()) {
        QFuture<void> opening = *pending;
        co_await opening;
        if (!self)
            co_return std::shared_ptr<HiveBox>();
        co_return m_openBoxes.value(fileName);
    }
    // Reading and replaying a large box takes as long as reading its file:
    // keep it off the UI thread. (The future is made in a statement of its
    // own: GCC 12 destroys temporaries of a co_await expression twice.)
    // The result travels through a holder that is emptied here: a result kept
    // in the future's own store would hold the box (and its lock) open until
    // the pool thread lets go of the task, after this box may be reopened.
    auto holder = std::make_shared<OpenResult>();
    QFuture<void> future = Background::runUrgent([folder = m_storagePath, name, holder] {
        holder->box = HiveBox::open(folder, name, &holder->error, HiveBox::WhenInUse::ReadOnly);
    });
    if (!fileName.isEmpty())
        m_openings.insert(fileName, future);
    co_await future;
    const OpenResult r = std::exchange(*holder, OpenResult{});
    if (!self)
        co_return std::shared_ptr<HiveBox>();
    m_openings.remove(fileName);
    if (!r.box) {
        m_error = r.error;
        qCWarning(lcStorage).noquote() << "cannot open box:" << r.error;
        co_return std::shared_ptr<HiveBox>();
    }
    m_openBoxes.insert(r.box->name(), r.box);
    watch(*r.box);
    co_return r.box;
}

void StorageRepository::watch(HiveBox &box)
{
    if (box.lostData())
        raise(Notice::DataReset, DATA_RESET_TEXT);
    if (box.isReadOnly()) {
        raise(Notice::ChangesNotSaved, changesNotSavedText(box.readOnlyReason()));
        return;
    }
    // A failed append reports from the writer thread; the notice is raised here.
    box.setWriteFailureHandler([self = QPointer<StorageRepository>(this)](const QString &error) {
        QMetaObject::invokeMethod(
            qApp,
            [self, error] {
                if (self)
                    self->raise(Notice::ChangesNotSaved, changesNotSavedText(error));
            },
            Qt::QueuedConnection);
    });
}

QString StorageRepository::changesNotSavedText(const QString &reason)
{
    return QStringLiteral("Changes cannot be saved (%1)").arg(reason);
}

void StorageRepository::raise(Notice notice, const QString &message)
{
    if (m_raised.contains(notice))
        return;
    m_raised.append(notice);
    m_notices.append(message);
    Q_EMIT noticeRaised(message);
}

QCoro::Task<bool> StorageRepository::initCoreStorage()
{
    QPointer<StorageRepository> self(this);
    auto task = openBox(CORE_BOX_NAME);
    auto box = co_await std::move(task);
    if (!self || !box)
        co_return false;
    m_coreHive = std::move(box);
    // A PIN stored by a build that did not keep it beside the box yet.
    if (const QString pin = getCoreData(StorageKeys::LOCK_CODE); !pin.isEmpty() && keptLockCode() != pin)
        keepLockCode(pin);
    co_return true;
}

// The parental PIN is kept in a small file of its own too, so that a core
// box that loses its frames does not take the PIN with it (and open the lock
// with the default PIN).
QString StorageRepository::lockCodeFile() const
{
    return m_storagePath + QStringLiteral("/parental-pin");
}

void StorageRepository::saveLockCode(const QString &pin)
{
    saveCoreData(StorageKeys::LOCK_CODE, pin);
    keepLockCode(pin);
}

void StorageRepository::keepLockCode(const QString &pin)
{
    QSaveFile file(lockCodeFile());
    if (!file.open(QIODevice::WriteOnly) || file.write(pin.toUtf8()) < 0 || !file.commit())
        qCWarning(lcStorage).noquote() << "cannot keep the PIN in" << file.fileName() << ":" << file.errorString();
}

QString StorageRepository::keptLockCode() const
{
    QFile file(lockCodeFile());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.read(64)).trimmed();
}

bool StorageRepository::coreLostData() const
{
    return m_coreHive && m_coreHive->lostData();
}

// The portal's playlist id becomes part of a file name. Ordinary ids give
// "zeb-" + id (the file name is its lower-case form). An id that could change
// where the file goes or is not a valid file name (path separators, "..", a
// drive letter's ":", control characters, a leading dot, ...) is mapped to
// "zeb-x-" + the SHA-256 of its lower-case form, so it still gets one box of
// its own inside the storage folder and ids differing in case still share it.
QString StorageRepository::setBoxName(const QString &id)
{
    const QString name = DATA_BOX_PREFIX + id;
    if (!HiveBox::fileBaseName(name).isEmpty())
        return name;
    const QByteArray hash = QCryptographicHash::hash(id.toLower().toUtf8(), QCryptographicHash::Sha256);
    return DATA_BOX_PREFIX + QStringLiteral("x-") + QString::fromLatin1(hash.toHex());
}

QCoro::Task<bool> StorageRepository::initDataStroage(const QString &id)
{
    QPointer<StorageRepository> self(this);
    auto task = openDataBox(id);
    const PlaylistData data = co_await std::move(task);
    if (!self || !data.isOpen())
        co_return false;
    // Every opening announces itself, the same box again too.
    m_dataHive = data.box();
    Q_EMIT dataBoxChanged();
    co_return true;
}

QCoro::Task<PlaylistData> StorageRepository::openDataBox(QString id)
{
    auto task = openBox(setBoxName(id));
    std::shared_ptr<HiveBox> box = co_await std::move(task);
    co_return PlaylistData(std::move(box));
}

void StorageRepository::setCurrentData(const PlaylistData &data)
{
    if (m_dataHive == data.box())
        return;
    m_dataHive = data.box();
    Q_EMIT dataBoxChanged();
}

void StorageRepository::closeDataStorage(const QString &id)
{
    const QString fileName = HiveBox::fileBaseName(setBoxName(id));
    const std::shared_ptr<HiveBox> box = m_openBoxes.take(fileName);
    if (!box)
        return;
    box->close();
    if (m_dataHive == box) {
        m_dataHive.reset();
        Q_EMIT dataBoxChanged();
    }
}

QString StorageRepository::errorString() const
{
    return m_error;
}
bool StorageRepository::isCoreOpen() const
{
    return bool(m_coreHive);
}
bool StorageRepository::isDataOpen() const
{
    return bool(m_dataHive);
}

QString StorageRepository::getCoreData(const QString &key, const QString &defaultVal) const
{
    return textOf(m_coreHive, key, defaultVal);
}

void StorageRepository::saveCoreData(const QString &key, const QString &value)
{
    if (m_coreHive)
        m_coreHive->putText(HiveKey::fromText(key), value);
}

QString StorageRepository::getStringData(const QString &key) const
{
    return currentData().text(key);
}

void StorageRepository::saveStringData(const QString &key, const QString &value)
{
    currentData().saveText(key, value);
}

QByteArray StorageRepository::getBytesData(const QString &key) const
{
    return currentData().bytes(key);
}

void StorageRepository::saveBytesData(const QString &key, const QByteArray &utf8)
{
    currentData().saveBytes(key, utf8);
}

QStringList StorageRepository::getListData(const QString &key) const
{
    return currentData().list(key);
}

void StorageRepository::saveListData(const QString &key, const QStringList &list)
{
    currentData().saveList(key, list);
}

QStringList StorageRepository::getWatchedContents(ContentsType type) const
{
    return currentData().watched(type);
}

QStringList StorageRepository::getFavoriteContents(ContentsType type) const
{
    return currentData().favorites(type);
}

QStringList StorageRepository::getLockedCategories(ContentsType type) const
{
    return currentData().lockedCategories(type);
}

void StorageRepository::clearLocalContentsData()
{
    currentData().clearLocalContents();
}

bool StorageRepository::waitForWrites()
{
    bool ok = true;
    for (const auto &box : std::as_const(m_openBoxes))
        ok = box->flush() && ok;
    return ok;
}
