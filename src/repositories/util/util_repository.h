#pragma once

#include <QColor>
#include <QDateTime>
#include <QLocale>
#include <QObject>
#include <QPointF>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QCoroTask>

#include "shared/utils/vantoro_export.h"

class StorageRepository;

// A date formatter bound to one pattern (date-formatter letters: "hh" hour
// 1-12, "HH" hour 0-23, "mm" minutes, "a" AM/PM, "MMM" short month, "dd"
// day, "yyyy" year; anything else literal). Formats in local time, English.
class VANTORO_EXPORT DateFormatter
{
public:
    explicit DateFormatter(QString pattern) : m_pattern(std::move(pattern)) {}
    [[nodiscard]] const QString &pattern() const { return m_pattern; }
    // Month, weekday and AM/PM names come from `locale` (English unless told).
    [[nodiscard]] QString format(const QDateTime &time, const QLocale &locale = QLocale(QLocale::English)) const;

private:
    QString m_pattern;
};

struct BoxShadow {
    QColor color;
    QPointF offset;
    qreal blurRadius = 0;
    qreal spreadRadius = 0;
};

// Formatting rules for times and dates, and small tests on texts and paths.
class VANTORO_EXPORT UtilRepository : public QObject
{
    Q_OBJECT
public:
    explicit UtilRepository(StorageRepository &storage, QObject *parent = nullptr);

    // The "time-format" setting is read at each call; anything but
    // "24-hour" (absence included) means the 12-hour clock.
    [[nodiscard]] DateFormatter getTimeFormat(bool visiableDate = false) const;
    [[nodiscard]] DateFormatter getDateTimeFormat() const;
    // Local time of the instant (epoch seconds as decimal text), time only.
    [[nodiscard]] Q_INVOKABLE QString getProgramTime(const QString &epochSeconds) const;

    [[nodiscard]] Q_INVOKABLE static QString getTimeStrFromSeconds(qint64 seconds);
    [[nodiscard]] Q_INVOKABLE static QString decodeBase64(const QString &text);
    [[nodiscard]] Q_INVOKABLE static bool isAdult(const QString &text);
    [[nodiscard]] Q_INVOKABLE static bool isValidFilePath(const QString &text);
    [[nodiscard]] Q_INVOKABLE static bool isValidURL(const QString &text);
    [[nodiscard]] Q_INVOKABLE static bool isSvgFile(const QString &pathOrAddress);
    [[nodiscard]] static bool isEqualLists(const QStringList &a, const QStringList &b);
    // Larger layouts above 1400 x 800 logical pixels (both strictly).
    [[nodiscard]] Q_INVOKABLE static bool isFullScreen(const QSizeF &screen);
    [[nodiscard]] static QList<BoxShadow> setBoxShadow(const QColor &color, qreal x);
    // Size of the primary display; empty without a screen.
    QCoro::Task<QSize> getDisplaySize() const;

    // The device identifier for the portal: the stored one first, else the
    // platform's (see DeviceIdentity). True once AppGlobals::deviceId is set.
    QCoro::Task<bool> getDeviceId();

    // The parental PIN: the stored "lock-code", else the copy kept beside the
    // core box, else the default PIN; empty when the PIN must be set anew
    // (the core box lost data and no copy holds it).
    [[nodiscard]] QString getLockCode() const { return lockCode(m_storage); }
    [[nodiscard]] static QString lockCode(const StorageRepository &storage);

private:
    [[nodiscard]] bool is24Hour() const;

    StorageRepository &m_storage;
};
