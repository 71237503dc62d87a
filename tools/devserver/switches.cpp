/*
 * Turns switch settings from text or JSON into fields of one Switches value and writes them back
 * as JSON. Both readers reduce their input to key and value strings and hand each pair to the same
 * parser, so names, aliases and ranges are checked in one place. Pairs take effect as they are
 * read: when one is refused, reading stops and those before it stay applied.
 */
#include "switches.h"

#include <QJsonArray>

#include "shared/utils/clock.h"

using namespace Qt::StringLiterals;

namespace {

// An empty value counts as on, so a bare "hold" in the text form works like "hold=1". The
// comparison is case-sensitive.
bool parseFlag(const QString &value, bool *ok)
{
    *ok = true;
    if (value.isEmpty() || value == u"1" || value == u"true" || value == u"on")
        return true;
    if (value == u"0" || value == u"false" || value == u"off")
        return false;
    *ok = false;
    return false;
}

bool applyPair(Switches &s, const QString &rawKey, const QString &value, QString *error)
{
    // Dashes and underscores are equal in keys, so "stall-after" finds stall_after; errors quote
    // the key as given.
    const QString key = QString(rawKey).replace(u'-', u'_');
    bool ok = true;
    if (key == u"offset" || key == u"clock_offset") {
        s.clockOffset = value.toLongLong(&ok);
    } else if (key == u"delay" || key == u"delay_ms") {
        s.delayMs = value.toInt(&ok);
        // A failed toInt() gives 0, which is in range, so the parse result has to stay in the
        // test: "abc" would otherwise pass as 0.
        ok = ok && s.delayMs >= 0;
    } else if (key == u"timeout") {
        s.timeout = parseFlag(value, &ok);
    } else if (key == u"hold") {
        s.hold = parseFlag(value, &ok);
    } else if (key == u"text" || key == u"text_plain") {
        s.textPlain = parseFlag(value, &ok);
    } else if (key == u"malformed") {
        s.malformed = parseFlag(value, &ok);
    } else if (key == u"500" || key == u"http500") {
        s.http500 = parseFlag(value, &ok);
    } else if (key == u"empty") {
        s.empty = parseFlag(value, &ok);
    } else if (key == u"size") {
        s.size = value.toInt(&ok);
        ok = ok && s.size >= -1 && s.size <= 1000000;
    } else if (key == u"episodes") {
        // Form names are checked before they are stored, so a bad one leaves the old form in
        // place; an empty value restores the default.
        ok = value.isEmpty() || value == u"map" || value == u"list";
        if (ok)
            s.episodesForm = value;
    } else if (key == u"exp" || key == u"exp_date") {
        ok = value.isEmpty() || value == u"null" || value == u"absent" || value == u"number";
        if (ok)
            s.expDate = value;
    } else if (key == u"clock" || key == u"clock_form") {
        ok = value.isEmpty() || value == u"text" || value == u"no_time_now";
        if (ok)
            s.clockForm = value;
    } else if (key == u"guide_days") {
        s.guideDays = value.toInt(&ok);
        ok = ok && s.guideDays >= 0 && s.guideDays <= 31;
    } else if (key == u"hostile_id") {
        // A flag ("../evil") or the id itself.
        bool isFlag = false;
        // isFlag tells whether the value was a flag word: "1" gives "../evil", "off" clears the
        // id, and "abc" is itself the id.
        const bool on = parseFlag(value, &isFlag);
        s.hostileId = isFlag ? (on ? u"../evil"_s : QString()) : value;
        ok = s.hostileId.size() <= 200;
    } else if (key == u"stall_after") {
        s.stallAfter = value.toInt(&ok);
        ok = ok && s.stallAfter >= -1 && s.stallAfter <= 3600;
    } else if (key == u"stall_for") {
        s.stallFor = value.toInt(&ok);
        ok = ok && s.stallFor >= 0 && s.stallFor <= 3600;
    } else if (key == u"cut_after") {
        s.cutAfter = value.toInt(&ok);
        ok = ok && s.cutAfter >= -1 && s.cutAfter <= 3600;
    } else if (key == u"require_header") {
        s.requireHeader = value;
        ok = value.size() <= 200;
    } else if (key == u"film_seconds") {
        s.filmSeconds = value.toInt(&ok);
        ok = ok && s.filmSeconds >= -1 && s.filmSeconds <= 24 * 3600;
    } else if (key == u"stream" || key == u"stream_id") {
        s.streamId = value;
    } else if (key == u"now") {
        // Kept as a distance from the clock so that time runs on: 14:00 asked for at 10:00 stores
        // four hours, and a minute later nowMs() gives 14:01. An empty value goes back to the
        // plain clock.
        const qint64 at = value.isEmpty() ? 0 : Clock::parseInstantMs(value);
        ok = at >= 0;
        s.nowShiftMs = at > 0 ? at - Clock::nowMs() : 0;
    } else if (key == u"only") {
        // Scopes are parted by "|" because the comma already ends a pair in the text form.
        s.only = value.split(u'|', Qt::SkipEmptyParts);
    } else {
        if (error)
            *error = u"unknown switch: "_s + rawKey;
        return false;
    }
    if (!ok && error)
        *error = u"bad value for switch "_s + rawKey;
    return ok;
}

} // namespace

qint64 Switches::nowMs() const
{
    return Clock::nowMs() + nowShiftMs;
}

bool Switches::appliesTo(const QString &scope) const
{
    // A request without a scope is never hit, even when an empty list covers all scopes.
    if (scope.isEmpty())
        return false;
    return only.isEmpty() || only.contains(scope);
}

bool Switches::applyText(const QString &text, QString *error)
{
    const QStringList parts = text.split(u',', Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        const qsizetype eq = part.indexOf(u'=');
        const QString key = (eq < 0 ? part : part.left(eq)).trimmed();
        const QString value = eq < 0 ? QString() : part.mid(eq + 1).trimmed();
        if (!applyPair(*this, key, value, error))
            return false;
    }
    return true;
}

bool Switches::applyJson(const QJsonObject &object, QString *error)
{
    // QJsonObject iterates in key order, not the order sent, and that decides which pairs come
    // before a refused one.
    for (auto it = object.begin(); it != object.end(); ++it) {
        QString value;
        const QJsonValue v = it.value();
        if (v.isBool())
            value = v.toBool() ? u"1"_s : u"0"_s;
        else if (v.isDouble())
            value = QString::number(v.toInteger());
        else if (v.isArray()) {
            QStringList items;
            for (const QJsonValue &item : v.toArray())
                items << item.toString();
            value = items.join(u'|');
        } else if (v.isNull())
            value = QString();
        else
            value = v.toString();
        if (!applyPair(*this, it.key(), value, error))
            return false;
    }
    return true;
}

QJsonObject Switches::toJson() const
{
    // "now" is the shifted instant in seconds, not the shift, so it moves on between calls.
    return QJsonObject{
        {u"clock_offset"_s, clockOffset},
        {u"delay_ms"_s, delayMs},
        {u"timeout"_s, timeout},
        {u"hold"_s, hold},
        {u"text_plain"_s, textPlain},
        {u"malformed"_s, malformed},
        {u"http500"_s, http500},
        {u"empty"_s, empty},
        {u"size"_s, size},
        {u"episodes"_s, episodesForm},
        {u"exp_date"_s, expDate},
        {u"clock_form"_s, clockForm},
        {u"hostile_id"_s, hostileId},
        {u"only"_s, QJsonArray::fromStringList(only)},
        {u"stall_after"_s, stallAfter},
        {u"stall_for"_s, stallFor},
        {u"cut_after"_s, cutAfter},
        {u"require_header"_s, requireHeader},
        {u"stream_id"_s, streamId},
        {u"film_seconds"_s, filmSeconds},
        {u"guide_days"_s, guideDays},
        {u"now"_s, nowSecs()},
    };
}
