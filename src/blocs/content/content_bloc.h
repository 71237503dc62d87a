#pragma once

#include <QtQml/qqmlregistration.h>

#include "blocs/bloc_base.h"
#include "blocs/content/content_event.h"
#include "blocs/content/content_load_sink.h"
#include "blocs/content/content_state.h"

class CategoryListModel;
class CatalogItemModel;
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
class VANTORO_EXPORT ContentBloc : public Bloc<ContentState>, public ContentLoadSink
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Provided by the application root")
    Q_PROPERTY(Enums::ContentProcessStatus status READ status NOTIFY stateChanged)
    Q_PROPERTY(QString secondSearchTitle READ secondSearchTitle NOTIFY stateChanged)
    Q_PROPERTY(int selectedChannelCategoryIndex READ selectedChannelCategoryIndex NOTIFY stateChanged)
    Q_PROPERTY(int selectedChannelIndex READ selectedChannelIndex NOTIFY stateChanged)
    Q_PROPERTY(int selectedProgramIndex READ selectedProgramIndex NOTIFY stateChanged)
    Q_PROPERTY(bool hasPrograms READ hasPrograms NOTIFY stateChanged)
    Q_PROPERTY(int movieCount READ movieCount NOTIFY stateChanged)
    Q_PROPERTY(int seriesCount READ seriesCount NOTIFY stateChanged)
    Q_PROPERTY(int channelCount READ channelCount NOTIFY stateChanged)
public:
    using Status = Enums::ContentProcessStatus;

    ContentBloc(ContentSource &source, PlayerRepository &player, StorageRepository &storage, QObject *parent = nullptr);
    ~ContentBloc() override;

    [[nodiscard]] Status status() const { return state().status; }
    [[nodiscard]] QString secondSearchTitle() const { return state().secondSearchTitle; }
    [[nodiscard]] int selectedChannelCategoryIndex() const { return state().selectedChannelCategoryIndex; }
    [[nodiscard]] int selectedChannelIndex() const { return state().selectedChannelIndex; }
    [[nodiscard]] int selectedProgramIndex() const { return state().selectedProgramIndex; }
    [[nodiscard]] bool hasPrograms() const { return state().programs.has_value(); }
    [[nodiscard]] int movieCount() const { return int(state().movies.size()); }
    [[nodiscard]] int seriesCount() const { return int(state().series.size()); }
    [[nodiscard]] int channelCount() const { return int(state().channels.size()); }

    // Ids of the categories the application puts in front of the provider's.
    static const QStringList &specialCategoryIds();

    // ---- operations: each queues its event and returns at once ----
    void loadContents(PlaylistContextPtr context) override;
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

protected:
    bool isSameState(const ContentState &a, const ContentState &b) const override { return a.sameAs(b); }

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
};
