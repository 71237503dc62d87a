#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

// What the server does wrong on purpose, as real providers do. The server has
// one set (from the command line, changed through /__control); a request can
// add its own through the "X-Devserver-Switches" header, the "__sw" query key,
// or a first path segment "sw,<list>" (so a playlist address can carry them).
// The text form is a comma list: "text,delay=300,only=get_live_streams".
struct Switches {
    qint64 clockOffset = 0; // the provider's clock runs this many seconds behind the device's
    int delayMs = 0;        // every answer waits this long
    bool timeout = false;   // never answer
    bool hold = false;      // answer only when a test releases the request (POST /__control/release)
    bool textPlain = false; // JSON answers declared as text/plain
    bool malformed = false; // JSON answers broken (PHP warning + cut-off text)
    bool http500 = false;   // answer 500
    bool empty = false;     // empty lists, guides and details
    int size = -1;          // catalogue size; -1 keeps the server's
    QString episodesForm;   // "map", "list" or "" (alternating by series)
    QString expDate;        // "", "null", "absent", "number": form of user_info.exp_date
    QString clockForm;      // "", "text" (timestamp_now as text), "no_time_now" (time_now left out)
    QString hostileId;      // the portal sends a playlist with this id ("../evil"); "" sends none
    QStringList only;       // the failure switches hit only these scopes (empty: all)
    // Media streams (live TS, time-shift):
    int stallAfter = -1;   // seconds of data before the stream stalls (-1: never)
    int stallFor = 0;      // seconds the stalled connection stays open and silent
    int cutAfter = -1;     // seconds of data before the server drops the connection (-1: never)
    QString requireHeader; // "Name" or "Name: value": streams answer 403 without it
    QString streamId;      // the stream switches hit only this stream id ("" all)
    int filmSeconds = -1;  // films and episodes become a seekable MPEG-TS this long (-1: the clip file)
    // xmltv.php: 0 gives the programmes of get_short_epg; N > 0 a big guide
    // of N days for every channel (benchmarks).
    int guideDays = 0;
    // "now=<local ISO date-time or epoch seconds>": the guide, the archive and
    // the time-shift answers are laid out around that instant, which runs on
    // from the moment the switch was read. 0 keeps the server's clock.
    qint64 nowShiftMs = 0;

    // The instant the answers are laid out around.
    [[nodiscard]] qint64 nowMs() const;
    [[nodiscard]] qint64 nowSecs() const { return nowMs() / 1000; }

    [[nodiscard]] bool appliesTo(const QString &scope) const;
    // Applies "key=value" pairs of the text form; gives false and an error for an unknown key.
    bool applyText(const QString &text, QString *error = nullptr);
    bool applyJson(const QJsonObject &object, QString *error = nullptr);
    [[nodiscard]] QJsonObject toJson() const;
};
