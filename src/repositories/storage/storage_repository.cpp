// Placeholder in-memory implementation; the file-backed box replaces it.
#include "storage_repository.h"

#include <QHash>

class HiveBox
{
public:
    QHash<QString, QByteArray> map;
};

StorageRepository::StorageRepository(QObject *parent) : QObject(parent) {}
StorageRepository::~StorageRepository() = default;

void StorageRepository::setStoragePath(const QString &path) { m_storagePath = path; }
QString StorageRepository::storagePath() const { return m_storagePath; }

QCoro::Task<bool> StorageRepository::initCoreStorage()
{
    m_coreHive = std::make_shared<HiveBox>();
    co_return true;
}

QString StorageRepository::setBoxName(const QString &id) { return QStringLiteral("zeb-") + id; }

QCoro::Task<bool> StorageRepository::initDataStroage(const QString &)
{
    m_dataHive = std::make_shared<HiveBox>();
    Q_EMIT dataBoxChanged();
    co_return true;
}

QString StorageRepository::errorString() const { return m_error; }
bool StorageRepository::isCoreOpen() const { return bool(m_coreHive); }
bool StorageRepository::isDataOpen() const { return bool(m_dataHive); }

QString StorageRepository::getCoreData(const QString &key, const QString &defaultVal) const
{
    if (!m_coreHive || !m_coreHive->map.contains(key))
        return defaultVal;
    return QString::fromUtf8(m_coreHive->map.value(key));
}
void StorageRepository::saveCoreData(const QString &key, const QString &value)
{
    if (m_coreHive)
        m_coreHive->map.insert(key, value.toUtf8());
}
QString StorageRepository::getStringData(const QString &key) const { return QString::fromUtf8(getBytesData(key)); }
void StorageRepository::saveStringData(const QString &key, const QString &value) { saveBytesData(key, value.toUtf8()); }
QByteArray StorageRepository::getBytesData(const QString &key) const { return m_dataHive ? m_dataHive->map.value(key) : QByteArray(); }
void StorageRepository::saveBytesData(const QString &key, const QByteArray &utf8)
{
    if (m_dataHive)
        m_dataHive->map.insert(key, utf8);
}
QStringList StorageRepository::getListData(const QString &key) const { return getStringData(key).split(u','); }
void StorageRepository::saveListData(const QString &key, const QStringList &list) { saveStringData(key, list.join(u',')); }
QStringList StorageRepository::getWatchedContents(ContentsType) const { return {}; }
QStringList StorageRepository::getFavoriteContents(ContentsType) const { return {}; }
QStringList StorageRepository::getLockedCategories(ContentsType) const { return {}; }
