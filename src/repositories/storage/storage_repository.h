#pragma once

#include <QFuture>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QCoroTask>
#include <QHash>
#include <memory>

#include "repositories/storage/playlist_data.h"
#include "shared/utils/enums.h"
#include "shared/utils/vantoro_export.h"

class HiveBox;

// The only component that opens the two boxes of the key-value store: the core
// box (device-wide settings, portal data) and the data box of the selected
// playlist. Every other component reads and writes through it by key.
// Reads see writes at once; file writes are started and not awaited.
class VANTORO_EXPORT StorageRepository : public QObject
{
    Q_OBJECT
public:
    explicit StorageRepository(QObject *parent = nullptr);
    ~StorageRepository() override;

    static inline const QString CORE_BOX_NAME = QStringLiteral("hive-opal-xtream-box");

    // Folder of the box files; set once at start-up before the core box opens.
    void setStoragePath(const QString &path);
    [[nodiscard]] QString storagePath() const;

    // Open the core box; false (and errorString()) when it cannot be opened.
    QCoro::Task<bool> initCoreStorage();
    [[nodiscard]] static QString setBoxName(const QString &id);
    // Open the data box of playlist `id` and make it the current one.
    QCoro::Task<bool> initDataStroage(const QString &id);
    // Opens the data box of playlist `id` without making it current; a value
    // without a box when it cannot be opened.
    QCoro::Task<PlaylistData> openDataBox(QString id);
    // The data box that the key operations below read and write (the selected
    // playlist's); setting it announces dataBoxChanged when it differs.
    void setCurrentData(const PlaylistData &data);
    [[nodiscard]] PlaylistData currentData() const { return PlaylistData(m_dataHive); }
    // Closes the data box of playlist `id` when it is open (the current one
    // included, which leaves no data box current). Its file stays on disk.
    void closeDataStorage(const QString &id);
    [[nodiscard]] QString errorString() const;

    [[nodiscard]] bool isCoreOpen() const;
    [[nodiscard]] bool isDataOpen() const;

    [[nodiscard]] QString getCoreData(const QString &key, const QString &defaultVal = {}) const;
    // The parental PIN goes to the core box and to a small file beside it,
    // written together; keptLockCode() reads the file (empty when absent).
    void saveLockCode(const QString &pin);
    [[nodiscard]] QString keptLockCode() const;
    // The core box lost saved data when it was opened (see HiveBox::lostData).
    [[nodiscard]] bool coreLostData() const;
    void saveCoreData(const QString &key, const QString &value);

    [[nodiscard]] QString getStringData(const QString &key) const;
    void saveStringData(const QString &key, const QString &value);
    // Raw UTF-8 access for large values (catalogue caches), without a UTF-16 copy.
    [[nodiscard]] QByteArray getBytesData(const QString &key) const;
    void saveBytesData(const QString &key, const QByteArray &utf8);

    [[nodiscard]] QStringList getListData(const QString &key) const;
    void saveListData(const QString &key, const QStringList &list);

    [[nodiscard]] QStringList getWatchedContents(ContentsType type) const;
    [[nodiscard]] QStringList getFavoriteContents(ContentsType type) const;
    [[nodiscard]] QStringList getLockedCategories(ContentsType type) const;

    // Blanks the seven catalogue caches of the data box (StorageKeys::LOCAL_CONTENTS_KEYS).
    void clearLocalContentsData();
    // Blocks until the started writes of both boxes reached their files (tests, tools).
    bool waitForWrites();
    [[nodiscard]] std::shared_ptr<HiveBox> coreHive() const { return m_coreHive; }

    // What the user is told about the store, each at most once per run: saved
    // data that could not be read was left out of a box, or changes cannot
    // reach the disk (full, read-only). notices() lists the messages raised
    // so far, for a window that appears after them.
    enum class Notice { DataReset, ChangesNotSaved };
    Q_ENUM(Notice)
    static inline const QString DATA_RESET_TEXT = QStringLiteral("Some saved data could not be read and was reset");
    [[nodiscard]] static QString changesNotSavedText(const QString &reason);
    [[nodiscard]] QStringList notices() const { return m_notices; }
    [[nodiscard]] std::shared_ptr<HiveBox> dataHive() const { return m_dataHive; }

Q_SIGNALS:
    // The data box changed (a playlist was selected).
    void dataBoxChanged();
    void noticeRaised(const QString &message);

private:
    QCoro::Task<std::shared_ptr<HiveBox>> openBox(QString name);
    void watch(HiveBox &box);
    [[nodiscard]] QString lockCodeFile() const;
    void keepLockCode(const QString &pin);
    void raise(Notice notice, const QString &message);

    QString m_storagePath;
    // Boxes stay open until the process ends; selecting a playlist again reuses its box.
    QHash<QString, std::shared_ptr<HiveBox>> m_openBoxes;
    QHash<QString, QFuture<void>> m_openings; // file name -> opening under way
    QString m_error;
    QList<Notice> m_raised;
    QStringList m_notices;
    std::shared_ptr<HiveBox> m_coreHive;
    std::shared_ptr<HiveBox> m_dataHive;
};
