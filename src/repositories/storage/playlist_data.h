#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>

#include "shared/utils/enums.h"
#include "shared/utils/vantoro_export.h"

class HiveBox;

// One playlist's data box, by value: whatever reads or writes through a copy
// reaches that box, whichever playlist is selected meanwhile. A default-made
// value has no box: reads give empty texts and writes are dropped.
class VANTORO_EXPORT PlaylistData
{
public:
    PlaylistData() = default;
    explicit PlaylistData(std::shared_ptr<HiveBox> box) : m_box(std::move(box)) {}

    [[nodiscard]] bool isOpen() const { return bool(m_box); }
    [[nodiscard]] const std::shared_ptr<HiveBox> &box() const { return m_box; }
    // The box's name ("zeb-" + playlist id); empty without a box.
    [[nodiscard]] QString name() const;

    [[nodiscard]] QString text(const QString &key) const;
    void saveText(const QString &key, const QString &value) const;
    // Raw UTF-8 access for large values (catalogue caches), without a UTF-16 copy.
    [[nodiscard]] QByteArray bytes(const QString &key) const;
    void saveBytes(const QString &key, const QByteArray &utf8) const;
    // An absent or empty value gives one empty item, as QString::split does.
    [[nodiscard]] QStringList list(const QString &key) const;
    void saveList(const QString &key, const QStringList &list) const;

    [[nodiscard]] QStringList watched(ContentsType type) const;
    [[nodiscard]] QStringList favorites(ContentsType type) const;
    [[nodiscard]] QStringList lockedCategories(ContentsType type) const;
    // Blanks the catalogue caches (StorageKeys::LOCAL_CONTENTS_KEYS).
    void clearLocalContents() const;

    friend bool operator==(const PlaylistData &a, const PlaylistData &b) { return a.m_box == b.m_box; }

private:
    std::shared_ptr<HiveBox> m_box;
};
