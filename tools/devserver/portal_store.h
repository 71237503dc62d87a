#pragma once

#include <QList>
#include <QString>
#include <optional>

// One device known to the portal: keyed by the identifier the app sends
// (app_device_id), with the MAC address and device key given on its first
// sign-in.
struct PortalDevice {
    QString deviceId;
    QString macAddress;
    QString deviceKey;
    QString parentSynced = QStringLiteral("0"); // "1" once the app has sent its PIN
    bool pinSet = false;
};

struct PortalPlaylist {
    qint64 id = 0;
    QString name;
    QString url;
    QString type;
    bool isProtected = false;
    qint64 createdAt = 0;
};

// The demonstration playlist every device has: id 0, the development server's
// own provider on `port`. It is not stored and cannot be changed.
PortalPlaylist demoPlaylist(quint16 port);

// The portal's devices and their playlists in an SQLite file, so edits survive a
// restart of the server. Every statement takes its values as bound parameters.
// The PIN is kept as a salted hash only.
class PortalStore
{
public:
    PortalStore() = default;
    ~PortalStore();
    PortalStore(const PortalStore &) = delete;
    PortalStore &operator=(const PortalStore &) = delete;

    bool open(const QString &path, QString *error = nullptr);
    [[nodiscard]] bool isOpen() const { return !m_connection.isEmpty(); }

    // The device with this identifier, created (new MAC address and device key)
    // when it signs in for the first time.
    std::optional<PortalDevice> signIn(const QString &deviceId, const QString &appType, const QString &version);
    std::optional<PortalDevice> deviceById(const QString &deviceId);
    std::optional<PortalDevice> deviceByMac(const QString &macAddress);

    // The device's playlists in the order they were added, the demonstration playlist first.
    QList<PortalPlaylist> playlists(const QString &deviceId, quint16 port);
    std::optional<PortalPlaylist> playlist(const QString &deviceId, qint64 id);
    // Adds a playlist (id 0 or less) or changes the device's playlist `id`;
    // nothing when that playlist is not the device's.
    std::optional<PortalPlaylist> savePlaylist(const QString &deviceId, qint64 id, const QString &name,
                                               const QString &url, const QString &type, bool isProtected);
    // True when the device's playlist `id` existed and is gone.
    bool deletePlaylist(const QString &deviceId, qint64 id);

    // Stores the PIN (hashed) and marks the device's parental lock as synchronised.
    bool setParentPin(const QString &macAddress, const QString &pin);
    bool pinMatches(const QString &macAddress, const QString &pin);

private:
    std::optional<PortalDevice> findDevice(const QString &sql, const QString &value);
    QString m_connection;
};
