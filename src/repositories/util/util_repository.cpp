#include "util_repository.h"

#include <QGuiApplication>
#include <QLocale>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QUrl>

#include "repositories/storage/storage_repository.h"
#include "repositories/storage/storage_keys.h"
#include "repositories/util/device_identity.h"

using namespace Qt::StringLiterals;

QString DateFormatter::format(const QDateTime &time, const QLocale &locale) const
{
    // Translate the pattern letters into Qt's: Qt's "hh" is a 12-hour hour
    // only when an AM/PM marker is present, which "a" provides.
    QString qt;
    qt.reserve(m_pattern.size() + 4);
    bool twelveHour = false;
    for (qsizetype i = 0; i < m_pattern.size(); ++i) {
        const QChar c = m_pattern[i];
        if (c == u'a') {
            qt += "AP"_L1;
        } else if (c == u'h') {
            twelveHour = true;
            qt += c;
        } else if (c.isLetter() && c != u'H' && c != u'm' && c != u'M' && c != u'd' && c != u'y' && c != u's') {
            qt += u'\'' + QString(c) + u'\'';
        } else {
            qt += c;
        }
    }
    if (twelveHour && !m_pattern.contains(u'a'))
        qt.replace(u'h', u'H'); // never met: "hh" always comes with "a"
    return locale.toString(time.toLocalTime(), qt);
}

UtilRepository::UtilRepository(StorageRepository &storage, QObject *parent) : QObject(parent), m_storage(storage) {}

bool UtilRepository::is24Hour() const
{
    return m_storage.getCoreData(StorageKeys::TIME_FORMAT) == "24-hour"_L1;
}

DateFormatter UtilRepository::getTimeFormat(bool visiableDate) const
{
    const bool h24 = is24Hour();
    if (visiableDate)
        return DateFormatter(h24 ? u"MMM dd . HH:mm"_s : u"MMM dd . hh:mm a"_s);
    return DateFormatter(h24 ? u"HH:mm"_s : u"hh:mm a"_s);
}

DateFormatter UtilRepository::getDateTimeFormat() const
{
    return DateFormatter(is24Hour() ? u"HH:mm, MMM dd yyyy"_s : u"hh:mm a, MMM dd yyyy"_s);
}

// Surrounding blanks are accepted; text that is not a whole decimal number gives an empty string
// rather than a time near 1970.
QString UtilRepository::getProgramTime(const QString &epochSeconds) const
{
    bool ok = false;
    const qint64 secs = epochSeconds.trimmed().toLongLong(&ok);
    if (!ok)
        return {};
    return getTimeFormat().format(QDateTime::fromSecsSinceEpoch(secs));
}

// The hour part is left out when it is zero: 3725 gives "01 : 02 : 05", while 65 gives "01 : 05".
QString UtilRepository::getTimeStrFromSeconds(qint64 seconds)
{
    const qint64 h = seconds / 3600;
    const qint64 m = (seconds % 3600) / 60;
    const qint64 s = seconds % 60;
    auto pad = [](qint64 v) { return QString::number(v).rightJustified(2, u'0'); };
    const QString hours = h == 0 ? QString() : pad(h) + " : "_L1;
    return hours + pad(m) + " : "_L1 + pad(s);
}

QString UtilRepository::decodeBase64(const QString &text)
{
    return QString::fromUtf8(QByteArray::fromBase64(text.toLatin1()));
}

bool UtilRepository::isAdult(const QString &text)
{
    // Matches anywhere in the text and in either case, so "Adults Only" counts.
    const QString lower = text.toLower();
    return lower.contains("adult"_L1) || lower.contains("xxx"_L1) || lower.contains("porn"_L1);
}

bool UtilRepository::isValidFilePath(const QString &text)
{
    // Needs a leading slash or backslash, optionally after a drive letter, and at least one more
    // character: "C:\a" matches, "movies/a.mp4" does not.
    static const QRegularExpression pattern(uR"(^([a-zA-Z]:)?[\\/][\w\s\\/.:-]+$)"_s);
    return pattern.match(text).hasMatch();
}

bool UtilRepository::isValidURL(const QString &text)
{
    // QUrl also accepts relative references and forms such as "mailto:x", so "://" after a scheme
    // is required first.
    static const QRegularExpression schemeAndAuthority(uR"(^[A-Za-z][A-Za-z0-9+.\-]*://)"_s);
    if (!schemeAndAuthority.match(text).hasMatch())
        return false;
    const QUrl url(text, QUrl::StrictMode);
    return url.isValid() && !url.scheme().isEmpty();
}

bool UtilRepository::isSvgFile(const QString &pathOrAddress)
{
    const qsizetype slash = qMax(pathOrAddress.lastIndexOf(u'/'), pathOrAddress.lastIndexOf(u'\\'));
    const QString base = pathOrAddress.mid(slash + 1);
    const qsizetype dot = base.lastIndexOf(u'.');
    // A dot at position 0 is a bare ".svg" with no name before it and does not count. Without a
    // separator the whole text is the base name.
    return dot > 0 && base.mid(dot).toLower() == ".svg"_L1;
}

bool UtilRepository::isEqualLists(const QStringList &a, const QStringList &b)
{
    // Compared as sets, so order and repeats do not matter: {a, a, b} equals {b, a}.
    return QSet<QString>(a.cbegin(), a.cend()) == QSet<QString>(b.cbegin(), b.cend());
}

bool UtilRepository::isFullScreen(const QSizeF &screen)
{
    return screen.width() > 1400 && screen.height() > 800;
}

QList<BoxShadow> UtilRepository::setBoxShadow(const QColor &color, qreal x)
{
    QColor shade(Qt::black);
    shade.setAlphaF(0.38f);
    // The dark shadow falls to the lower right and the coloured one to the upper left: x = 4 gives
    // offsets (4, 4) and (-4, -4), each with blur and spread 4.
    return {BoxShadow{shade, QPointF(x, x), x, x}, BoxShadow{color, QPointF(-x, -x), x, x}};
}

QCoro::Task<QSize> UtilRepository::getDisplaySize() const
{
    // The cast gives null when there is no application object or only a non-GUI one; the screen is
    // then not queried.
    const auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    QScreen *screen = app ? QGuiApplication::primaryScreen() : nullptr;
    co_return screen ? screen->size() : QSize();
}

QString UtilRepository::lockCode(const StorageRepository &storage)
{
    if (const QString stored = storage.getCoreData(StorageKeys::LOCK_CODE); !stored.isEmpty())
        return stored;
    if (const QString kept = storage.keptLockCode(); !kept.isEmpty())
        return kept;
    // Never set, unless the core box lost data: then the PIN may have been
    // lost with it, and the default would open the lock.
    return storage.coreLostData() ? QString() : StorageKeys::LOCK_CODE_DEFAULT;
}

QCoro::Task<bool> UtilRepository::getDeviceId()
{
    // The QPointer lets the coroutine notice that the storage was destroyed while it waited for
    // the system.
    return DeviceIdentity::getDeviceId(QPointer<StorageRepository>(&m_storage));
}
