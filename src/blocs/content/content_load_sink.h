#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include "repositories/playlist/playlist_context.h"
#include "shared/utils/vantoro_export.h"

// Where the selection coordinator reaches the catalogue: a selection posts the
// catalogue load for its context, deleting the last playlist clears the
// catalogue. The
// catalogue state holder implements it (its `loadContents` and `clear` only
// queue events); ContentLoadRecorder stands in where no catalogue holder is
// wired.
class VANTORO_EXPORT ContentLoadSink
{
public:
    virtual ~ContentLoadSink();
    // Loads the catalogue of `context`: through the provider's player API, or
    // for an M3U playlist from its address. A newer load or a clear overtakes it.
    virtual void loadContents(PlaylistContextPtr context) = 0;
    // The same load, keeping the lists shown until the new ones are in (a
    // retry in the background).
    virtual void refreshContents(PlaylistContextPtr context) { loadContents(std::move(context)); }
    // Empties the catalogue (no playlist is left to show).
    virtual void clear() = 0;
};

// Records every posted load and clear and announces them.
class VANTORO_EXPORT ContentLoadRecorder : public QObject, public ContentLoadSink
{
    Q_OBJECT
public:
    using QObject::QObject;

    void loadContents(PlaylistContextPtr context) override
    {
        m_calls.append(context ? context->m3uUrl() : QString());
        m_contexts.append(context);
        Q_EMIT loadRequested(context ? context->m3uUrl() : QString());
    }
    void clear() override
    {
        ++m_clears;
        Q_EMIT clearRequested();
    }
    // The M3U address of each load (empty for a player-API one), and its context.
    [[nodiscard]] const QStringList &calls() const { return m_calls; }
    [[nodiscard]] const QList<PlaylistContextPtr> &contexts() const { return m_contexts; }
    [[nodiscard]] int clears() const { return m_clears; }

Q_SIGNALS:
    void loadRequested(const QString &m3uUrl);
    void clearRequested();

private:
    QStringList m_calls;
    QList<PlaylistContextPtr> m_contexts;
    int m_clears = 0;
};
