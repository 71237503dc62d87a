/*
 * Turns a channel, film, episode or past programme into the address and headers a player opens.
 * Requests are built from the playlist context, and a null context gives an empty request. A past
 * programme takes the channel's live request for its headers, then catchUpOf picks a form function
 * whose result replaces the address. The template forms join the channel's address and catch-up
 * source and leave the times to filled, which asks specifier for each value in braces; the
 * time-shift forms hand the times to PlayerRepository. setMoment affects only requests made after
 * it.
 */
#include "repositories/player/stream_addresses.h"
#include "shared/utils/clock.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QUrl>

#include "models/channel_model.h"
#include "models/content_model.h"
#include "models/episod_model.h"
#include "models/program_model.h"
#include "repositories/player/player_repository.h"

using namespace Qt::StringLiterals;

namespace {

using Mode = ChannelModel::CatchUp::Mode;

PlayerRepository::Account accountOf(const PlaylistContext &context)
{
    // Filled by position, so the order must match the fields of Account; three of them are
    // strings, and swapping two would still compile.
    return {context.account.server, context.account.username, context.account.password, context.serverTimeOffset};
}

// The provider's clock offset travels in the account, so the moment is not used and setMoment has
// no effect on these addresses.
QString timeShift(const PlaylistContext &context, const ChannelModel &channel, const ProgramModel &program,
                  const StreamAddresses::Moment &)
{
    return PlayerRepository::programPlayUrl(accountOf(context), channel.id, program.startTimestamp,
                                            program.stopTimestamp);
}

QString ownAddress(const PlaylistContext &, const ChannelModel &channel, const ProgramModel &,
                   const StreamAddresses::Moment &moment)
{
    // The null programme leaves {utc} and the other programme specifiers as written; only the
    // "now" ones are filled, as for a live address.
    return StreamAddresses::filled(channel.m3uUrl, nullptr, moment);
}

// Hours to add to a programme's start and stop; 0 for a channel without catch-up, which leaves the
// times as they are.
double correctionOf(const ChannelModel &channel)
{
    const auto c = channel.catchUp();
    return c ? c->correctionHours : 0;
}

QString sourceOf(const ChannelModel &channel)
{
    const auto c = channel.catchUp();
    return c ? c->source : QString();
}

QString appendForm(const PlaylistContext &, const ChannelModel &channel, const ProgramModel &program,
                   const StreamAddresses::Moment &moment)
{
    return StreamAddresses::filled(channel.m3uUrl + sourceOf(channel), &program, moment, correctionOf(channel));
}

// catchup-source is the whole address; without one it is appended (nothing).
QString defaultForm(const PlaylistContext &context, const ChannelModel &channel, const ProgramModel &program,
                    const StreamAddresses::Moment &moment)
{
    const QString source = sourceOf(channel);
    // With nothing to append, this still fills the channel's own address with the programme's
    // times, which ownAddress would not do.
    if (source.isEmpty())
        return appendForm(context, channel, program, moment);
    return StreamAddresses::filled(source, &program, moment, correctionOf(channel));
}

QString shiftForm(const PlaylistContext &, const ChannelModel &channel, const ProgramModel &program,
                  const StreamAddresses::Moment &moment)
{
    const QChar glue = channel.m3uUrl.contains(u'?') ? u'&' : u'?';
    return StreamAddresses::filled(channel.m3uUrl + glue + u"utc={utc}&lutc={lutc}"_s, &program, moment,
                                   correctionOf(channel));
}

// .../NAME.m3u8 -> .../NAME-{utc}-{duration}.m3u8 (NAME: index, video, ...);
// .../mpegts -> .../timeshift_abs-{utc}.ts; the query stays.
QString flussonicForm(const PlaylistContext &context, const ChannelModel &channel, const ProgramModel &program,
                      const StreamAddresses::Moment &moment)
{
    // Groups: 1 is the scheme, host and directory up to the last "/", 2 the name before the
    // ending, 3 the ending, 4 the query with its "?". Addresses with another ending do not match
    // and are played as they are.
    static const QRegularExpression form(uR"(^(https?://[^/?#]+/(?:[^?#]*/)?)([^/?#]*?)(mpegts|\.m3u8)(\?.*)?$)"_s);
    const QRegularExpressionMatch m = form.match(channel.m3uUrl);
    if (!m.hasMatch())
        return ownAddress(context, channel, program, moment);
    QString pattern;
    if (m.captured(3) == u"mpegts"_s) {
        pattern = m.captured(1) + m.captured(2) + u"timeshift_abs-{utc}.ts"_s;
    } else {
        const QString name = m.captured(2).isEmpty() ? u"index"_s : m.captured(2);
        pattern = m.captured(1) + name + u"-{utc}-{duration}.m3u8"_s;
    }
    return StreamAddresses::filled(pattern + m.captured(4), &program, moment, correctionOf(channel));
}

// http://host:port/[live/]user/pass/id[.ext] -> the provider's time-shift service.
QString xcForm(const PlaylistContext &context, const ChannelModel &channel, const ProgramModel &program,
               const StreamAddresses::Moment &moment)
{
    // Groups: 1 is the scheme with host and port, 2 the user, 3 the password, 4 the id up to its
    // first dot. An address with a query or with further path parts does not match.
    static const QRegularExpression form(
        uR"(^(https?://[^/?#]+)/(?:live/)?([^/?#]+)/([^/?#]+)/([^/?#.]+)(?:\.[^/?#]*)?$)"_s);
    const QRegularExpressionMatch m = form.match(channel.m3uUrl);
    bool okStart = false, okStop = false;
    const qint64 start = program.startTimestamp.trimmed().toLongLong(&okStart);
    const qint64 stop = program.stopTimestamp.trimmed().toLongLong(&okStop);
    // The times are parsed here because the correction has to be added as a number; if either
    // fails, the channel's own address is used instead of an empty one.
    if (!m.hasMatch() || !okStart || !okStop)
        return ownAddress(context, channel, program, moment);
    const qint64 shift = qRound64(correctionOf(channel) * 3600);
    // The account holds plain text, so percent escapes from the address are decoded first: "a%20b"
    // becomes "a b". The clock offset is 0 because the start is placed on the wall clock of the
    // moment's zone.
    const PlayerRepository::Account account{m.captured(1), QUrl::fromPercentEncoding(m.captured(2).toUtf8()),
                                            QUrl::fromPercentEncoding(m.captured(3).toUtf8()), 0};
    return PlayerRepository::programPlayUrl(account, m.captured(4), QString::number(start + shift),
                                            QString::number(stop + shift), moment.zone);
}

QString vodForm(const PlaylistContext &context, const ChannelModel &channel, const ProgramModel &program,
                const StreamAddresses::Moment &moment)
{
    const QString source = sourceOf(channel);
    // Unlike defaultForm, a missing source leads to the own address with its programme specifiers
    // unfilled.
    if (source.isEmpty())
        return ownAddress(context, channel, program, moment);
    return StreamAddresses::filled(source, &program, moment, correctionOf(channel));
}

// {utc:Y-m-d:H-M}: Y m d H M S are date fields, everything else stays.
QString letterFormat(const QDateTime &at, QStringView letters)
{
    // Each letter is formatted separately, so other characters never reach Qt's date format and
    // cannot be taken for fields. For 1700000000 in UTC, "Y-m-d:H-M" gives "2023-11-14:22-13".
    // Case matters: m is the month, M the minute.
    QString out;
    for (const QChar c : letters) {
        switch (c.unicode()) {
        case 'Y': out += at.toString(u"yyyy"_s); break;
        case 'm': out += at.toString(u"MM"_s); break;
        case 'd': out += at.toString(u"dd"_s); break;
        case 'H': out += at.toString(u"HH"_s); break;
        case 'M': out += at.toString(u"mm"_s); break;
        case 'S': out += at.toString(u"ss"_s); break;
        default: out += c; break;
        }
    }
    return out;
}

// The values one filling works with. Start and end already include the channel's correction; now
// does not.
struct Times {
    qint64 start = 0, end = 0, now = 0;
    QTimeZone zone;
    QString catchUpId;
    // False for a live address: start, end and catchUpId are then unset, and specifier must refuse
    // whatever needs them.
    bool programme = false;
};

// The value of one specifier (the text between the braces), or false when
// it is not one this place knows (it then stays as written).
bool specifier(QStringView field, bool dollar, const Times &t, QString *out)
{
    const auto wall = [&](qint64 at) { return QDateTime::fromSecsSinceEpoch(at, t.zone); };
    // Here the rest of the field is a Qt date format, not the single letters of letterFormat, so
    // this is tested before the split at the colon; a format may contain colons itself.
    if (dollar && (field.startsWith(u"(b)") || field.startsWith(u"(e)"))) {
        if (!t.programme)
            return false;
        *out = wall(field[1] == u'b' ? t.start : t.end).toString(field.sliced(3).toString());
        return true;
    }
    // Only the first colon separates name and argument: "utc:Y-m-d:H-M" gives "utc" and
    // "Y-m-d:H-M".
    const qsizetype colon = field.indexOf(u':');
    const QStringView name = colon < 0 ? field : field.first(colon);
    const QStringView arg = colon < 0 ? QStringView() : field.sliced(colon + 1);
    // The names depend on the "$": {lutc} and ${now} are known, ${lutc} and {now} are not and stay
    // as written.
    const bool isNow = dollar ? (name == u"now" || name == u"timestamp") : name == u"lutc";
    if (!isNow && !t.programme)
        return false;
    qint64 at = 0;
    if (isNow)
        at = t.now;
    else if (dollar ? name == u"start" : name == u"utc")
        at = t.start;
    else if (dollar ? name == u"end" : name == u"utcend")
        at = t.end;
    else if (name == u"duration" || name == u"offset") {
        // Both names work with and without "$". The argument is a divisor and the division
        // truncates: a programme of 5430 seconds gives 90 for {duration:60}. A missing,
        // non-numeric, zero or negative divisor gives plain seconds, which also rules out a
        // division by zero.
        const qint64 secs = name == u"duration" ? t.end - t.start : t.now - t.start;
        bool ok = false;
        const qint64 by = arg.toLongLong(&ok);
        *out = QString::number(ok && by > 0 ? secs / by : secs);
        return true;
    } else if (!dollar && name == u"catchup-id") {
        *out = t.catchUpId;
        return true;
    } else if (!dollar && colon < 0 && name.size() == 1 && QStringView(u"YmdHMS").contains(name[0])) {
        *out = letterFormat(wall(t.start), name);
        return true;
    } else {
        return false;
    }
    *out = colon < 0 ? QString::number(at) : letterFormat(wall(at), arg);
    return true;
}

} // namespace

StreamAddresses::StreamAddresses(PlaylistContextPtr context) : m_context(std::move(context)) {}

void StreamAddresses::setMoment(qint64 now, const QTimeZone &zone)
{
    m_now = now;
    m_zone = zone;
}

StreamAddresses::Moment StreamAddresses::moment() const
{
    // A fixed now of 0 or more is used as given; with a negative one the clock is read anew for
    // each request, while the zone stays the one last set.
    return {m_now >= 0 ? m_now : Clock::nowSecs(), m_zone};
}

QString StreamAddresses::filled(const QString &pattern, const ProgramModel *program, const Moment &moment,
                                double correctionHours)
{
    // Checked before the times are parsed, so an address without specifiers survives a programme
    // with unreadable times.
    if (!pattern.contains(u'{'))
        return pattern;
    Times t;
    t.now = moment.now;
    t.zone = moment.zone.isValid() ? moment.zone : QTimeZone::systemTimeZone();
    if (program) {
        bool okStart = false, okStop = false;
        t.start = program->startTimestamp.trimmed().toLongLong(&okStart);
        t.end = program->stopTimestamp.trimmed().toLongLong(&okStop);
        // One unreadable time empties the whole address, even if the pattern asks only for the
        // current time.
        if (!okStart || !okStop)
            return {};
        // Both ends move by the same amount, so the duration is unchanged while {offset} changes:
        // a correction of 1.5 hours adds 5400 seconds to the start and lowers the offset by 5400.
        const qint64 shift = qRound64(correctionHours * 3600);
        t.start += shift;
        t.end += shift;
        t.catchUpId = program->id;
        t.programme = true;
    }
    QString out;
    out.reserve(pattern.size() + 32);
    qsizetype i = 0;
    while (i < pattern.size()) {
        // From here i is the first character not yet copied. Apart from the start of the pattern,
        // it always follows a "}".
        const qsizetype open = pattern.indexOf(u'{', i);
        if (open < 0)
            break;
        const qsizetype close = pattern.indexOf(u'}', open + 1);
        if (close < 0)
            break;
        const bool dollar = open > 0 && pattern[open - 1] == u'$';
        // A "$" belongs to the specifier and is dropped with the braces. This cannot fall before
        // i, because the character before i is a "}" and never a "$", so the length from - i is
        // not negative.
        const qsizetype from = dollar ? open - 1 : open;
        QString value;
        if (specifier(QStringView(pattern).sliced(open + 1, close - open - 1), dollar, t, &value)) {
            out += QStringView(pattern).sliced(i, from - i);
            out += value;
        } else {
            // An unknown specifier is copied with its braces and any "$". The search resumes
            // behind its "}", so in "{a{utc}" the inner specifier is not filled.
            out += QStringView(pattern).sliced(i, close + 1 - i);
        }
        i = close + 1;
    }
    // Copies what follows the last closed specifier, including a "{" that has no "}".
    out += QStringView(pattern).sliced(i);
    return out;
}

QVariantMap StreamAddresses::playlistHeaders() const
{
    // Without a user agent the map stays empty, so no blank header replaces the player's own
    // setting.
    if (!m_context || m_context->userAgent.isEmpty())
        return {};
    return {{u"http-user-agent"_s, m_context->userAgent}};
}

StreamRequest StreamAddresses::channel(const ChannelModel &channel) const
{
    if (!m_context)
        return {};
    StreamRequest request;
    request.address = m_context->isM3u ? filled(channel.m3uUrl, nullptr, moment())
                                       : PlayerRepository::playUrl(accountOf(*m_context), u"live"_s, channel.id,
                                                                   channel.containerExtension);
    // The order decides who wins, as insert replaces an equal key: the playlist's user agent
    // first, then the channel's own, then its other headers.
    request.headers = playlistHeaders();
    if (const auto own = channel.streamHeaders()) {
        if (!own->userAgent.isEmpty())
            request.headers.insert(u"http-user-agent"_s, own->userAgent);
        if (!own->referer.isEmpty())
            request.headers.insert(u"Referer"_s, own->referer);
        for (const auto &[name, value] : own->others)
            request.headers.insert(name, value);
    }
    return request;
}

StreamRequest StreamAddresses::film(const ContentModel &film) const
{
    if (!m_context)
        return {};
    // An M3U film address is passed on unfilled, so braces in it stay, unlike in a channel's
    // address; episodes are treated the same way.
    return {m_context->isM3u ? film.m3uUrl
                             : PlayerRepository::playUrl(accountOf(*m_context), u"movie"_s, film.id, film.extension),
            playlistHeaders()};
}

StreamRequest StreamAddresses::episode(const EpisodModel &episode) const
{
    if (!m_context)
        return {};
    return {m_context->isM3u
                ? episode.m3uUrl
                : PlayerRepository::playUrl(accountOf(*m_context), u"series"_s, episode.id, episode.extension),
            playlistHeaders()};
}

StreamRequest StreamAddresses::programme(const ChannelModel &channel, const ProgramModel &program) const
{
    if (!m_context)
        return {};
    StreamRequest request = this->channel(channel);
    // Only the address is replaced, so a programme is requested with the same headers as its
    // channel. It can be empty, for instance when a template needs times that do not parse.
    request.address = catchUpOf(*m_context, channel)(*m_context, channel, program, moment());
    return request;
}

StreamAddresses::CatchUp StreamAddresses::catchUpOf(const PlaylistContext &context, const ChannelModel &channel)
{
    // Decided by the playlist alone: a catch-up mode on the channel is not looked at here.
    if (!context.isM3u)
        return CatchUp(timeShift);
    const auto catchUp = channel.catchUp();
    if (!catchUp)
        return CatchUp(ownAddress);
    switch (catchUp->mode) {
    case Mode::Default: return CatchUp(defaultForm);
    case Mode::Append: return CatchUp(appendForm);
    case Mode::Shift: return CatchUp(shiftForm);
    case Mode::Flussonic: return CatchUp(flussonicForm);
    case Mode::Xc: return CatchUp(xcForm);
    case Mode::Vod: return CatchUp(vodForm);
    }
    // Reached only by a mode value that has no case above; without a default case a compiler can
    // warn when a new mode is left out.
    return CatchUp(ownAddress);
}
