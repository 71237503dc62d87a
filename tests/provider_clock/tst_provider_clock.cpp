// Provider wall-clock texts in the device's zone, around its daylight-saving
// changes: the parsing itself, the sign-in's clock offset and the guide, the
// last two against the development server writing its clock in UTC (so that
// its texts fall into the hour the device's clock skips or repeats).
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <algorithm>
#include <ctime>

#include "dev_server.h"
#include "repository_fixture.h"
#include "repositories/content/content_repository.h"
#include "repositories/playlist/playlist_repository.h"
#include "repositories/util/provider_clock.h"
#include "shared/utils/app_globals.h"
#include "shared/utils/clock.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

QByteArray deviceZone()
{
    return qgetenv("TZ");
}

void setZone(const QByteArray &zone)
{
    qputenv("TZ", zone);
    tzset();
}

qint64 utcReading(const QString &text)
{
    const QDateTime t(QDate::fromString(text.left(10), u"yyyy-MM-dd"_s), QTime::fromString(text.mid(11), u"HH:mm:ss"_s),
                      Qt::UTC);
    return t.toSecsSinceEpoch();
}

// A daylight-saving change of a device zone: the wall-clock hour that is
// skipped or repeated, and the zone's offsets before and after it.
struct Change {
    const char *zone;
    const char *name;
    const char *oddHour; // first second of the skipped or repeated hour
    qint64 before;
    qint64 after;
};

constexpr Change Changes[] = {
    {"Europe/Berlin", "spring", "2023-03-26 02:00:00", 3600, 7200},
    {"Europe/Berlin", "autumn", "2023-10-29 02:00:00", 7200, 3600},
    {"America/New_York", "spring", "2023-03-12 02:00:00", -18000, -14400},
    {"America/New_York", "autumn", "2023-11-05 01:00:00", -14400, -18000},
};

void addChangeRows()
{
    QTest::addColumn<QString>("oddHour");
    QTest::addColumn<qint64>("before");
    QTest::addColumn<qint64>("after");
    for (const Change &c : Changes) {
        if (deviceZone() == c.zone)
            QTest::newRow(c.name) << QString::fromLatin1(c.oddHour) << c.before << c.after;
    }
}

} // namespace

class TestProviderClock : public QObject
{
    Q_OBJECT

private:
    DevServer *m_server = nullptr;

    // Sets the server's clock so that its wall clock now is in the hour that
    // starts at `oddHour` (read as UTC); gives the server's clock offset.
    qint64 putServerClockInto(const QString &oddHour)
    {
        const qint64 slot = 1800;
        const qint64 offset = Clock::nowSecs() / slot * slot - utcReading(oddHour);
        if (!m_server->setSwitches({{u"clock_offset"_s, offset}}))
            return 0;
        return offset;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(!deviceZone().isEmpty(), "run with TZ set to the device zone");
        const QByteArray zone = deviceZone();
        setZone("UTC");
        m_server = new DevServer({u"--size"_s, u"50"_s});
        setZone(zone);
        QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorString()));
    }

    void cleanupTestCase() { delete m_server; }

    void wallClock_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("utc"); // empty: no instant
        const auto row = [](const char *zone, const char *name, const char *text, const char *utc) {
            if (deviceZone() == zone)
                QTest::newRow(name) << QString::fromLatin1(text) << QString::fromLatin1(utc);
        };
        // The skipped hour reads as the clock that went on running would show it.
        row("Europe/Berlin", "before the gap", "2023-03-26 01:59:59", "2023-03-26T00:59:59Z");
        row("Europe/Berlin", "gap start", "2023-03-26 02:00:00", "2023-03-26T01:00:00Z");
        row("Europe/Berlin", "in the gap", "2023-03-26 02:30:00", "2023-03-26T01:30:00Z");
        row("Europe/Berlin", "gap end", "2023-03-26 02:59:59", "2023-03-26T01:59:59Z");
        row("Europe/Berlin", "after the gap", "2023-03-26 03:00:00", "2023-03-26T01:00:00Z");
        row("Europe/Berlin", "repeated hour: first", "2023-10-29 02:30:00", "2023-10-29T00:30:00Z");
        row("Europe/Berlin", "after the repeated hour", "2023-10-29 03:00:00", "2023-10-29T02:00:00Z");
        row("Europe/Berlin", "winter", "2024-01-15 12:00:00", "2024-01-15T11:00:00Z");
        row("Europe/Berlin", "summer", "2024-07-15 12:00:00", "2024-07-15T10:00:00Z");
        row("America/New_York", "in the gap", "2023-03-12 02:30:00", "2023-03-12T07:30:00Z");
        row("America/New_York", "after the gap", "2023-03-12 03:00:00", "2023-03-12T07:00:00Z");
        row("America/New_York", "repeated hour: first", "2023-11-05 01:30:00", "2023-11-05T05:30:00Z");
        row("America/New_York", "after the repeated hour", "2023-11-05 02:00:00", "2023-11-05T07:00:00Z");
        row("America/New_York", "winter", "2024-01-15 12:00:00", "2024-01-15T17:00:00Z");
        for (const char *zone : {"Europe/Berlin", "America/New_York"}) {
            row(zone, "no such day", "2023-02-30 10:00:00", "");
            row(zone, "hour 24", "2023-03-26 24:00:00", "");
            row(zone, "ISO form", "2023-03-26T02:30:00", "");
            row(zone, "leading blank", " 2023-03-26 02:30:00", "");
            row(zone, "no seconds", "2023-03-26 02:30", "");
            row(zone, "empty", "", "");
        }
    }

    void wallClock()
    {
        QFETCH(QString, text);
        QFETCH(QString, utc);
        const QDateTime t = ProviderClock::fromWallClock(text);
        if (utc.isEmpty()) {
            QVERIFY(!t.isValid());
            return;
        }
        QVERIFY(t.isValid());
        QCOMPARE(t.toUTC().toString(Qt::ISODate), utc);
    }

    // A provider clock inside the odd hour: the sign-in is accepted and
    // measures the zone difference with the offset before the change.
    void signIn_data() { addChangeRows(); }

    void signIn()
    {
        QFETCH(QString, oddHour);
        QFETCH(qint64, before);
        const qint64 serverOffset = putServerClockInto(oddHour);
        QVERIFY(serverOffset != 0);
        const DevAnswer answer = devFetch(m_server->playerApiUrl());
        QCOMPARE(answer.status, 200);
        const QString timeNow = QJsonDocument::fromJson(answer.body)
                                    .object()
                                    .value("server_info"_L1)
                                    .toObject()
                                    .value("time_now"_L1)
                                    .toString();
        QVERIFY2(timeNow.startsWith(oddHour.left(14)), qPrintable(timeNow));
        const std::optional<SignInAnswer> signIn = PlaylistRepository::parseSignIn(answer.body);
        QVERIFY(signIn);
        QCOMPARE(signIn->serverTimeOffset, serverOffset + before);
    }

    // A day of guide around the odd hour: every row is kept, rows up to the
    // end of the odd hour land on their true instants, later ones are moved
    // by the change (the offset was measured before it).
    void guideAcrossTheChange_data() { addChangeRows(); }

    void guideAcrossTheChange()
    {
        QFETCH(QString, oddHour);
        QFETCH(qint64, before);
        QFETCH(qint64, after);
        const qint64 serverOffset = putServerClockInto(oddHour);
        QVERIFY(serverOffset != 0);
        TempStore store;
        QVERIFY(store.open());
        QVERIFY(await(store.storage.initDataStroage(u"p1"_s)));
        AppGlobals &g = AppGlobals::instance();
        g.providerApiUrl = m_server->playerApiUrl();
        g.serverTimeOffset = serverOffset + before;
        ContentRepository content(store.storage);
        content.setRequestTimeout(3000ms);

        const QString guideUrl = m_server->playerApiUrl() + u"&action=get_simple_data_table&stream_id=1"_s;
        const QJsonArray raw =
            QJsonDocument::fromJson(devFetch(guideUrl).body).object().value("epg_listings"_L1).toArray();
        QCOMPARE(raw.size(), 48);
        const GuideResult guide =
            await(content.getPrograms(PlaylistContext::fromRunTimeValues(store.storage.currentData()), u"1"_s));
        QVERIFY(guide.found);
        QCOMPARE(guide.programs.size(), raw.size());

        const qint64 oddEnd = utcReading(oddHour) + 3600;
        int inOddHour = 0;
        int matched = 0;
        for (const QJsonValue &v : raw) {
            const QJsonObject row = v.toObject();
            const QString id = row.value("id"_L1).toString();
            const auto program = std::find_if(guide.programs.cbegin(), guide.programs.cend(),
                                              [&](const ProgramPtr &p) { return p->id == id; });
            if (program == guide.programs.cend())
                continue; // the server's half-hour slot moved on between the two requests
            ++matched;
            const auto check = [&](const char *textKey, const char *trueKey, const QString &value) {
                const qint64 wall = utcReading(row.value(QLatin1String(textKey)).toString());
                const qint64 shift = wall < oddEnd ? 0 : before - after;
                QCOMPARE(value.toLongLong() - row.value(QLatin1String(trueKey)).toString().toLongLong(), shift);
            };
            check("start", "start_timestamp", (*program)->startTimestamp);
            check("end", "stop_timestamp", (*program)->stopTimestamp);
            const qint64 start = utcReading(row.value("start"_L1).toString());
            if (start >= utcReading(oddHour) && start < oddEnd)
                ++inOddHour;
        }
        QVERIFY(matched >= 46);
        QCOMPARE(inOddHour, 2);
    }
};

int main(int argc, char *argv[])
{
    // The zone comes from CTest; a run by hand gets Berlin.
    if (qEnvironmentVariableIsEmpty("TZ"))
        qputenv("TZ", "Europe/Berlin");
    tzset();
    QCoreApplication app(argc, argv);
    TestProviderClock test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_provider_clock.moc"
