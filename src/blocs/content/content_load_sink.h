#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include "shared/utils/vantoro_export.h"

// Where a playlist selection posts the catalogue load. The catalogue state
// holder implements it (its `loadContents` only queues a load event);
// ContentLoadRecorder stands in where no catalogue holder is wired.
class VANTORO_EXPORT ContentLoadSink
{
public:
    virtual ~ContentLoadSink();
    // An empty address loads through the provider's player API; otherwise
    // the M3U playlist at that address is loaded.
    virtual void loadContents(const QString &m3uUrl = {}) = 0;
};

// Records every posted load and announces it.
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
    [[nodiscard]] const QStringList &calls() const { return m_calls; }

Q_SIGNALS:
    void loadRequested(const QString &m3uUrl);

private:
    QStringList m_calls;
};
