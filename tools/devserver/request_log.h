#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QList>
#include <QString>
#include <functional>

// Every request the server saw, for tests that wait on the server instead of
// sleeping: when a request came, whether its answer is held back ("hold"
// switch), waiting (a delay, media being made), sent, or dropped because the
// client went away first. Held requests are answered when a test releases
// them. Accounts never appear in the log: their passwords are masked.
class RequestLog
{
public:
    enum class State { Held, Waiting, Answered, Dropped };

    static constexpr int Size = 500; // the newest are kept

    // A new entry for `target` (already masked); its id.
    quint64 add(const QByteArray &method, const QString &scope, const QString &target, State state);
    void setState(quint64 id, State state, int status = 0);
    // Keeps `answer` until release(); `connection` tells whose request it is.
    void hold(quint64 id, const void *connection, std::function<void()> answer);
    // Answers the held requests whose scope is `scope` ("" any) and whose
    // target contains `contains` ("" any), oldest first; their ids.
    QList<quint64> release(const QString &scope, const QString &contains);
    // The client of `connection` went away: its held requests are dropped.
    void connectionClosed(const void *connection);

    [[nodiscard]] QJsonArray toJson() const;
    void clear();

private:
    struct Entry {
        quint64 id = 0;
        QByteArray method;
        QString scope;
        QString target;
        State state = State::Waiting;
        int status = 0;
    };
    struct Held {
        quint64 id = 0;
        const void *connection = nullptr;
        std::function<void()> answer;
    };
    Entry *find(quint64 id);

    QList<Entry> m_entries;
    QList<Held> m_held;
    quint64 m_next = 1;
};
