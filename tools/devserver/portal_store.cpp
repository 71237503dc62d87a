/*
 * Keeps devices and their playlists in an SQLite file through one named Qt connection; the object
 * holds only that name, and an empty name means closed. open() has to succeed first, as it creates
 * the tables and sets the name last. The other methods fetch the connection by name, bind their
 * values and turn rows into structs with shared readers. Device rows come from signIn(): playlists
 * refer to them by identifier, the PIN by MAC address. A failed statement and an absent row look
 * the same to the caller: an empty optional or false.
 */
#include "portal_store.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <atomic>
#include "shared/utils/clock.h"

using namespace Qt::StringLiterals;

namespace {

// The `false` stops Qt from opening the connection as a side effect of the lookup. A failed
// prepare is not reported here; it shows when the caller's exec() returns false.
QSqlQuery prepared(const QString &connection, const QString &sql)
{
    QSqlQuery query(QSqlDatabase::database(connection, false));
    query.prepare(sql);
    return query;
}

QString newMacAddress()
{
    // The prefix of the usual set-top boxes; the last three bytes are random.
    const quint32 r = QRandomGenerator::global()->generate();
    // Padding keeps each byte at two digits: for r = 0x12ab05cd the shifts 16, 8 and 0 give "ab",
    // "05" and "cd", and the top byte 0x12 is not used.
    const auto byte = [r](int shift) { return QString::number((r >> shift) & 0xff, 16).rightJustified(2, u'0'); };
    return (u"00:1A:79:"_s + byte(16) + u':' + byte(8) + u':' + byte(0)).toUpper();
}

QString newDeviceKey()
{
    // The upper bound is exclusive, so keys run from 100000 to 999999: six digits, no leading
    // zero.
    return u"%1"_s.arg(QRandomGenerator::global()->bounded(100000, 1000000));
}

// Both setParentPin() and pinMatches() go through here. Changing the separator, encoding or digest
// makes every PIN already stored stop matching.
QString pinHash(const QString &salt, const QString &pin)
{
    return QString::fromLatin1(
        QCryptographicHash::hash((salt + u':' + pin).toUtf8(), QCryptographicHash::Sha256).toHex());
}

// Reads by position, so the indexes must follow the order of DeviceColumns. The hash in column 4
// is reduced to a flag and does not leave the store.
PortalDevice readDevice(const QSqlQuery &q)
{
    PortalDevice d;
    d.deviceId = q.value(0).toString();
    d.macAddress = q.value(1).toString();
    d.deviceKey = q.value(2).toString();
    d.parentSynced = q.value(3).toString();
    d.pinSet = !q.value(4).toString().isEmpty();
    return d;
}

// Positions follow PlaylistColumns; a column added there needs its index here.
PortalPlaylist readPlaylist(const QSqlQuery &q)
{
    PortalPlaylist p;
    p.id = q.value(0).toLongLong();
    p.name = q.value(1).toString();
    p.url = q.value(2).toString();
    p.type = q.value(3).toString();
    p.isProtected = q.value(4).toInt() != 0;
    p.createdAt = q.value(5).toLongLong();
    return p;
}

const QString DeviceColumns = u"device_id, mac_address, device_key, parent_synced, pin_hash"_s;
const QString PlaylistColumns = u"id, name, url, type, is_protected, created_at"_s;

} // namespace

PortalPlaylist demoPlaylist(quint16 port)
{
    PortalPlaylist p;
    // Id 0 cannot clash with a stored playlist: SQLite numbers those from 1, and savePlaylist()
    // treats 0 as a request to add.
    p.id = 0;
    p.name = u"Demo"_s;
    p.url = u"http://127.0.0.1:%1/get.php?username=demo&password=demo-pass&type=m3u_plus"_s.arg(port);
    p.type = u"general"_s;
    return p;
}

PortalStore::~PortalStore()
{
    if (m_connection.isEmpty())
        return;
    // The temporary handle is gone at the end of this statement, so none is left when the
    // connection is removed by name.
    QSqlDatabase::database(m_connection, false).close();
    QSqlDatabase::removeDatabase(m_connection);
}

bool PortalStore::open(const QString &path, QString *error)
{
    static std::atomic<int> counter{0};
    // The counter gives each store its own connection name; adding a second connection under the
    // same name would replace the first.
    const QString name = u"portal-store-%1"_s.arg(++counter);
    QDir().mkpath(QFileInfo(path).absolutePath());
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, name);
        db.setDatabaseName(path);
        bool ok = db.open();
        // Runs on every open. SQLite keeps the foreign key setting per connection, not in the
        // file, and IF NOT EXISTS leaves existing tables and rows alone.
        const QStringList schema{
            u"PRAGMA foreign_keys = ON"_s,
            u"CREATE TABLE IF NOT EXISTS devices ("
            " device_id TEXT PRIMARY KEY,"
            " mac_address TEXT NOT NULL UNIQUE,"
            " device_key TEXT NOT NULL,"
            " parent_synced TEXT NOT NULL DEFAULT '0',"
            " pin_salt TEXT NOT NULL DEFAULT '',"
            " pin_hash TEXT NOT NULL DEFAULT '',"
            " app_type TEXT NOT NULL DEFAULT '',"
            " version TEXT NOT NULL DEFAULT '')"_s,
            u"CREATE TABLE IF NOT EXISTS playlists ("
            " id INTEGER PRIMARY KEY AUTOINCREMENT,"
            " device_id TEXT NOT NULL REFERENCES devices(device_id) ON DELETE CASCADE,"
            " name TEXT NOT NULL,"
            " url TEXT NOT NULL,"
            " type TEXT NOT NULL,"
            " is_protected INTEGER NOT NULL DEFAULT 0,"
            " created_at INTEGER NOT NULL)"_s,
            u"CREATE INDEX IF NOT EXISTS playlists_device ON playlists(device_id)"_s,
        };
        // Stops at the first failing statement, so `error` keeps that statement's text.
        for (qsizetype i = 0; ok && i < schema.size(); ++i) {
            QSqlQuery q(db);
            ok = q.exec(schema.at(i));
            if (!ok && error)
                *error = q.lastError().text();
        }
        // Covers a database that did not open: the loop above was skipped and set no text.
        if (!db.isOpen() && error)
            *error = db.lastError().text();
        if (!ok) {
            db.close();
            // The handle must be dropped before the removal, or Qt warns that the connection is
            // still in use.
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(name);
            return false;
        }
    }
    m_connection = name;
    return true;
}

// `sql` must select DeviceColumns in order and hold exactly one placeholder, which receives
// `value`.
std::optional<PortalDevice> PortalStore::findDevice(const QString &sql, const QString &value)
{
    QSqlQuery q = prepared(m_connection, sql);
    q.addBindValue(value);
    if (!q.exec() || !q.next())
        return std::nullopt;
    return readDevice(q);
}

std::optional<PortalDevice> PortalStore::deviceById(const QString &deviceId)
{
    return findDevice(u"SELECT "_s + DeviceColumns + u" FROM devices WHERE device_id = ?"_s, deviceId);
}

std::optional<PortalDevice> PortalStore::deviceByMac(const QString &macAddress)
{
    // The comparison is case-sensitive and stored addresses are upper case, so a lower-case
    // address finds nothing.
    return findDevice(u"SELECT "_s + DeviceColumns + u" FROM devices WHERE mac_address = ?"_s, macAddress);
}

std::optional<PortalDevice> PortalStore::signIn(const QString &deviceId, const QString &appType, const QString &version)
{
    if (!isOpen())
        return std::nullopt;
    // A known device keeps its MAC address, key and PIN; only the app type and version are
    // refreshed.
    if (deviceById(deviceId)) {
        QSqlQuery q = prepared(m_connection, u"UPDATE devices SET app_type = ?, version = ? WHERE device_id = ?"_s);
        q.addBindValue(appType);
        q.addBindValue(version);
        q.addBindValue(deviceId);
        q.exec();
        return deviceById(deviceId);
    }
    // A new device: a MAC address no other device has (the column is unique,
    // so a clash makes the insert fail and another address is drawn).
    for (int attempt = 0; attempt < 32; ++attempt) {
        QSqlQuery q =
            prepared(m_connection, u"INSERT INTO devices (device_id, mac_address, device_key, app_type, version)"
                                   " VALUES (?, ?, ?, ?, ?)"_s);
        q.addBindValue(deviceId);
        q.addBindValue(newMacAddress());
        q.addBindValue(newDeviceKey());
        q.addBindValue(appType);
        q.addBindValue(version);
        if (q.exec())
            break;
    }
    // Reading back settles the outcome: the new row if an insert worked, nothing if all 32
    // attempts failed.
    return deviceById(deviceId);
}

QList<PortalPlaylist> PortalStore::playlists(const QString &deviceId, quint16 port)
{
    // Put in before any query, so the list has this entry even when the store is closed or the
    // query fails.
    QList<PortalPlaylist> out{demoPlaylist(port)};
    if (!isOpen())
        return out;
    QSqlQuery q =
        prepared(m_connection, u"SELECT "_s + PlaylistColumns + u" FROM playlists WHERE device_id = ? ORDER BY id"_s);
    q.addBindValue(deviceId);
    if (q.exec()) {
        while (q.next())
            out.append(readPlaylist(q));
    }
    return out;
}

std::optional<PortalPlaylist> PortalStore::playlist(const QString &deviceId, qint64 id)
{
    if (!isOpen())
        return std::nullopt;
    // Matching on the device as well makes another device's playlist look like one that does not
    // exist.
    QSqlQuery q =
        prepared(m_connection, u"SELECT "_s + PlaylistColumns + u" FROM playlists WHERE device_id = ? AND id = ?"_s);
    q.addBindValue(deviceId);
    q.addBindValue(id);
    if (!q.exec() || !q.next())
        return std::nullopt;
    return readPlaylist(q);
}

std::optional<PortalPlaylist> PortalStore::savePlaylist(const QString &deviceId, qint64 id, const QString &name,
                                                        const QString &url, const QString &type, bool isProtected)
{
    if (!isOpen())
        return std::nullopt;
    if (id > 0) {
        QSqlQuery q = prepared(m_connection, u"UPDATE playlists SET name = ?, url = ?, type = ?, is_protected = ?"
                                             " WHERE device_id = ? AND id = ?"_s);
        q.addBindValue(name);
        q.addBindValue(url);
        q.addBindValue(type);
        q.addBindValue(isProtected ? 1 : 0);
        q.addBindValue(deviceId);
        q.addBindValue(id);
        // SQLite counts matched rows, not altered ones, so saving unchanged values still gives 1.
        // A count of 0 means the device has no such playlist.
        if (!q.exec() || q.numRowsAffected() != 1)
            return std::nullopt;
        return playlist(deviceId, id);
    }
    // The foreign key makes this insert fail for a device that never signed in. The new id is read
    // back below to return the row as stored.
    QSqlQuery q = prepared(m_connection, u"INSERT INTO playlists (device_id, name, url, type, is_protected, created_at)"
                                         " VALUES (?, ?, ?, ?, ?, ?)"_s);
    q.addBindValue(deviceId);
    q.addBindValue(name);
    q.addBindValue(url);
    q.addBindValue(type);
    q.addBindValue(isProtected ? 1 : 0);
    q.addBindValue(Clock::nowSecs());
    if (!q.exec())
        return std::nullopt;
    return playlist(deviceId, q.lastInsertId().toLongLong());
}

bool PortalStore::deletePlaylist(const QString &deviceId, qint64 id)
{
    if (!isOpen())
        return false;
    QSqlQuery q = prepared(m_connection, u"DELETE FROM playlists WHERE device_id = ? AND id = ?"_s);
    q.addBindValue(deviceId);
    q.addBindValue(id);
    return q.exec() && q.numRowsAffected() == 1;
}

bool PortalStore::setParentPin(const QString &macAddress, const QString &pin)
{
    if (!isOpen())
        return false;
    // A new salt on each call gives the same PIN a different hash every time, so the salt is saved
    // beside it.
    const QString salt = QString::number(QRandomGenerator::global()->generate64(), 16);
    QSqlQuery q = prepared(m_connection, u"UPDATE devices SET parent_synced = '1', pin_salt = ?, pin_hash = ?"
                                         " WHERE mac_address = ?"_s);
    q.addBindValue(salt);
    q.addBindValue(pinHash(salt, pin));
    q.addBindValue(macAddress);
    return q.exec() && q.numRowsAffected() == 1;
}

bool PortalStore::pinMatches(const QString &macAddress, const QString &pin)
{
    if (!isOpen())
        return false;
    QSqlQuery q = prepared(m_connection, u"SELECT pin_salt, pin_hash FROM devices WHERE mac_address = ?"_s);
    q.addBindValue(macAddress);
    // An empty hash means no PIN was set, and then no input matches, not even an empty one.
    if (!q.exec() || !q.next() || q.value(1).toString().isEmpty())
        return false;
    return pinHash(q.value(0).toString(), pin) == q.value(1).toString();
}
