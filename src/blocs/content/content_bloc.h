#pragma once

#include <QtQml/qqmlregistration.h>
#include <chrono>
#include <utility>

#include "blocs/bloc_base.h"
#include "blocs/content/content_event.h"
#include "blocs/content/content_load_sink.h"
#include "blocs/content/content_state.h"

class ContentSource;
class PlayerRepository;
class StorageRepository;

// The catalogue of the selected playlist: the three category lists, the three
// item lists, the catch-up guide rows, the search text and the live
// selection. Loading goes through a ContentSource (the content repository),
// history through PlayerRepository and StorageRepository.
//
// Every action publishes an opening and a closing status (SEARCH/SEARCHED,
// WATCH/WATCHED, ...). A watch, like or resume event for a record that is not
// in the loaded lists changes no record and still publishes its closing state.
//
// QML: each property has its own change signal; a new catalogue shows as a
// new `catalogRevision`; outcomes come as signals (catalogueLoaded,
// catalogueLoadFailed, recordMarked, historyCleared). The screens list them
// through CatalogQuery (catalog_query.h) into models that hold positions.
class VANTORO_EXPORT ContentBloc : public Bloc<ContentState>, public ContentLoadSink
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Provided by the application root")
    Q_PROPERTY(Enums::ContentProcessStatus status READ status NOTIFY statusChanged)
    Q_PROPERTY(QString secondSearchTitle READ secondSearchTitle NOTIFY secondSearchTitleChanged)
    Q_PROPERTY(
        int selectedChannelCategoryIndex READ selectedChannelCategoryIndex NOTIFY selectedChannelCategoryIndexChanged)
    Q_PROPERTY(int selectedChannelIndex READ selectedChannelIndex NOTIFY selectedChannelIndexChanged)
    Q_PROPERTY(int selectedProgramIndex READ selectedProgramIndex NOTIFY selectedProgramIndexChanged)
    Q_PROPERTY(bool hasPrograms READ hasPrograms NOTIFY programsChanged)
    Q_PROPERTY(qulonglong catalogRevision READ catalogRevision NOTIFY catalogRevisionChanged)
    // Where the catalogue stands, whatever actions ran meanwhile (the status
    // moves on with every search or mark).
    Q_PROPERTY(LoadPhase loadPhase READ loadPhase NOTIFY loadChanged)
    // The provider failed and lists come from the saved catalogue.
    Q_PROPERTY(bool showingSaved READ showingSaved NOTIFY loadChanged)
    // The kinds (ContentsType) whose lists neither the provider nor the cache gave.
    Q_PROPERTY(QList<int> failedKinds READ failedKinds NOTIFY loadChanged)
public:
    using Status = Enums::ContentProcessStatus;
    // A search or a cleared search is published this long after it was asked for.
    static constexpr std::chrono::milliseconds SEARCH_DELAY{10};
    enum LoadPhase {
        Idle,    // nothing asked for yet, or cleared
        Loading, // a catalogue is on its way and none is shown
        Ready,   // a catalogue is shown (maybe with kinds missing, see failedKinds)
        Failed,  // the load gave nothing at all
    };
    Q_ENUM(LoadPhase)

    ContentBloc(ContentSource &source, PlayerRepository &player, StorageRepository &storage, QObject *parent = nullptr);
    ~ContentBloc() override;

    [[nodiscard]] Status status() const { return state().status; }
    [[nodiscard]] QString secondSearchTitle() const { return state().secondSearchTitle; }
    [[nodiscard]] int selectedChannelCategoryIndex() const { return state().selectedChannelCategoryIndex; }
    [[nodiscard]] int selectedChannelIndex() const { return state().selectedChannelIndex; }
    [[nodiscard]] int selectedProgramIndex() const { return state().selectedProgramIndex; }
    [[nodiscard]] bool hasPrograms() const { return state().programs.has_value(); }
    [[nodiscard]] qulonglong catalogRevision() const { return state().catalogRevision; }
    [[nodiscard]] LoadPhase loadPhase() const { return m_loadPhase; }
    [[nodiscard]] bool showingSaved() const { return m_showingSaved; }
    [[nodiscard]] QList<int> failedKinds() const { return m_failedKinds; }
    [[nodiscard]] Q_INVOKABLE bool kindFailed(Enums::ContentsType type) const
    {
        return m_failedKinds.contains(int(type));
    }

    // Ids of the categories the application puts in front of the provider's.
    static const QStringList &specialCategoryIds();

    // ---- operations: each queues its event and returns at once ----
    void loadContents(PlaylistContextPtr context) override;
    void refreshContents(PlaylistContextPtr context) override;
    // A load for the current data box and the process's provider values, for
    // tools and tests that run without a selection: an empty address loads
    // through the player API, any other one as an M3U playlist.
    void loadContents(const QString &m3uUrl = {});
    Q_INVOKABLE void searchTitle(const QString &title);
    Q_INVOKABLE void clearSearch(bool resetSelection);
    Q_INVOKABLE void liked(Enums::ContentsType contentType, const QString &id, bool liked);
    Q_INVOKABLE void watched(Enums::ContentsType contentType, const QString &id);
    Q_INVOKABLE void addToContinueMovies(const QString &id, double progress);
    Q_INVOKABLE void removeFromContinueMovies(const QString &id);
    Q_INVOKABLE void clearLocalContent(Enums::ContentsType contentType);
    Q_INVOKABLE void selectChannel(bool isCategory, int index);
    void updatePrograms(const QList<ProgramPtr> &programs);
    Q_INVOKABLE void selectProgram(int index);
    Q_INVOKABLE void clear() override;

    // Records by id (first match), for screens and the episode holder; null when absent.
    [[nodiscard]] ContentPtr findMovie(const QString &id) const;
    [[nodiscard]] ContentPtr findSeries(const QString &id) const;
    [[nodiscard]] ChannelPtr findChannel(const QString &id) const;

    // The stored watched ids of a kind, most recently first-watched first,
    // without empty entries; empty without a data box.
    [[nodiscard]] QStringList watchedIds(Enums::ContentsType contentType) const;

Q_SIGNALS:
    void statusChanged();
    void secondSearchTitleChanged();
    void selectedChannelCategoryIndexChanged();
    void selectedChannelIndexChanged();
    void selectedProgramIndexChanged();
    void programsChanged();
    void catalogRevisionChanged();

    // A load published its lists (counts of the three item lists).
    void catalogueLoaded(int movies, int series, int channels);
    // A load failed; the lists are empty.
    void catalogueLoadFailed();
    void loadChanged();
    // A load of the current catalogue ended: `complete` when the provider
    // gave every list (nothing stands in from the cache, nothing is missing).
    void loadFinished(bool complete);
    // The watched, liked or progress mark of the record(s) with this id
    // changed in place (after WATCHED or LIKED was published).
    void recordMarked(Enums::ContentsType contentType, const QString &id);
    // Every record of the kind lost its watched mark and resume point (after CLEARED).
    void historyCleared(Enums::ContentsType contentType);

protected:
    bool isSameState(const ContentState &a, const ContentState &b) const override { return a.sameAs(b); }
    void stamp(const ContentState &current, ContentState &next) const override;
    void announceChanges(const ContentState &before, const ContentState &after) override;

private:
    QCoro::Task<> onLoadContents(LoadContents event);
    QCoro::Task<> onSearchTitle(SearchContentTitle event);
    QCoro::Task<> onClearSearch(ClearContentSearch event);
    QCoro::Task<> onWatch(WatchedContent event);
    QCoro::Task<> onLike(LikedContent event);
    QCoro::Task<> onAddToContinueMovies(AddToContinueMovies event);
    QCoro::Task<> onRemoveFromContinueMovies(RemoveFromContinueMovies event);
    QCoro::Task<> onClearLocalContent(ClearLocalContent event);
    QCoro::Task<> onSelectChannel(SelectChannel event);
    QCoro::Task<> onUpdatePrograms(UpdatePrograms event);
    QCoro::Task<> onSelectProgram(SelectProgram event);
    QCoro::Task<> onClear(ClearContents event);

    ContentSource &m_source;
    PlayerRepository &m_player;
    StorageRepository &m_storage;
    // Bumped by every load and by clear(): a load that a newer load or a
    // clear overtook while it waited drops its result.
    quint64 m_loadGeneration = 0;
    LoadPhase m_loadPhase = Idle;
    bool m_showingSaved = false;
    QList<int> m_failedKinds;
    void setLoad(LoadPhase phase, bool showingSaved, QList<int> failedKinds);
};
