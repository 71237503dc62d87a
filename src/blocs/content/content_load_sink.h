#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include "shared/utils/vantoro_export.h"

// Where the playlist repository reaches the catalogue: a selection posts the
// catalogue load, deleting the last playlist clears the catalogue. The
// catalogue state holder implements it (its `loadContents` and `clear` only
// queue events); ContentLoadRecorder stands in where no catalogue holder is
// wired.
class VANTORO_EXPORT ContentLoadSink
{
public:
    virtual ~ContentLoadSink();
    // An empty address loads through the provider's player API; otherwise
    // the M3U playlist at that address is loaded.
    virtual void loadContents(const QString &m3uUrl = {}) = 0;
    // Empties the catalogue (no playlist is left to show).
    virtual void clear() = 0;
};

// Records every posted load and clear and announces them.
class VANTORO_EXPORT ContentLoadRecorder : public QObject, public ContentLoadSink
{
    Q_OBJECT
public:
    using QObject::QObject;

    void loadContents(const QString &m3uUrl = {}) override
    {
        m_calls.append(m3uUrl);
        Q_EMIT loadRequested(m3uUrl);
    }
    void clear() override
    {
        ++m_clears;
        Q_EMIT clearRequested();
    }
    [[nodiscard]] const QStringList &calls() const { return m_calls; }
    [[nodiscard]] int clears() const { return m_clears; }

Q_SIGNALS:
    void loadRequested(const QString &m3uUrl);
    void clearRequested();

private:
    QStringList m_calls;
    int m_clears = 0;
};
