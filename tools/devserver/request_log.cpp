/*
 * Keeps a bounded list of request records and, apart from it, the answer callbacks of held
 * requests, the two joined only by id. An id comes from add() and then goes to setState() or
 * hold(); release() or connectionClosed() later takes the callback out. A record can be evicted
 * while its callback still waits, so lookups cope with finding none.
 */
#include "request_log.h"

#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace {

QString stateName(RequestLog::State state)
{
    switch (state) {
    case RequestLog::State::Held: return u"held"_s;
    case RequestLog::State::Waiting: return u"waiting"_s;
    case RequestLog::State::Answered: return u"answered"_s;
    case RequestLog::State::Dropped: return u"dropped"_s;
    }
    return {};
}

} // namespace

quint64 RequestLog::add(const QByteArray &method, const QString &scope, const QString &target, State state)
{
    if (m_entries.size() >= Size)
        m_entries.removeFirst();
    m_entries.append({m_next, method, scope, target, state, 0});
    return m_next++;
}

// The pointer goes stale once m_entries changes, so callers use it at once.
RequestLog::Entry *RequestLog::find(quint64 id)
{
    for (qsizetype i = m_entries.size() - 1; i >= 0; --i) {
        if (m_entries[i].id == id)
            return &m_entries[i];
    }
    return nullptr;
}

void RequestLog::setState(quint64 id, State state, int status)
{
    if (Entry *e = find(id)) {
        e->state = state;
        if (status)
            e->status = status;
    }
}

void RequestLog::hold(quint64 id, const void *connection, std::function<void()> answer)
{
    setState(id, State::Held);
    m_held.append({id, connection, std::move(answer)});
}

QList<quint64> RequestLog::release(const QString &scope, const QString &contains)
{
    QList<Held> taken;
    for (qsizetype i = 0; i < m_held.size();) {
        const Entry *e = find(m_held[i].id);
        // A request whose record was evicted has no scope or target left to compare, so the next
        // release frees it whatever the filter.
        const bool matches =
            !e || ((scope.isEmpty() || e->scope == scope) && (contains.isEmpty() || e->target.contains(contains)));
        if (matches)
            taken.append(m_held.takeAt(i));
        else
            ++i;
    }
    QList<quint64> ids;
    // Run after the scan, so that an answer which comes back into this log cannot change m_held
    // under the loop above.
    for (Held &h : taken) {
        ids << h.id;
        // Set before the answer runs, or it would overwrite the state an immediate answer records.
        setState(h.id, State::Waiting);
        h.answer(); // may send at once, or after the delay switch
    }
    return ids;
}

void RequestLog::connectionClosed(const void *connection)
{
    for (qsizetype i = 0; i < m_held.size();) {
        if (m_held[i].connection == connection) {
            setState(m_held[i].id, State::Dropped);
            m_held.removeAt(i);
        } else {
            ++i;
        }
    }
}

QJsonArray RequestLog::toJson() const
{
    QJsonArray list;
    for (const Entry &e : m_entries) {
        list.append(QJsonObject{{u"id"_s, qint64(e.id)},
                                {u"method"_s, QString::fromLatin1(e.method)},
                                {u"scope"_s, e.scope},
                                {u"target"_s, e.target},
                                {u"state"_s, stateName(e.state)},
                                {u"status"_s, e.status}});
    }
    return list;
}

void RequestLog::clear()
{
    // Held requests stay held: only the record of the others goes.
    QList<Entry> kept;
    // m_next is left alone, so ids stay unique across a clear.
    for (const Held &h : m_held) {
        if (const Entry *e = find(h.id))
            kept.append(*e);
    }
    m_entries = kept;
}
