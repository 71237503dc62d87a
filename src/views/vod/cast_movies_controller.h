/*
 * Declares the controller behind a cast member's film page. QML sets castId and castName, binds to
 * the film list and to the texts of the selected film, and passes clicks and keys in. The
 * selection is one index into the model, and the film texts are derived from it on reading, so
 * they need no copies of their own.
 */
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QCoroTask>

#include "cast_movie_list_model.h"
#include "vod_page_controller.h"

// A cast member's films, and "Find Movie" in the playlist.
class VANTORO_EXPORT CastMoviesController : public VodPageController
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString castId READ castId WRITE setCastId NOTIFY castChanged)
    Q_PROPERTY(QString castName READ castName WRITE setCastName NOTIFY castChanged)
    Q_PROPERTY(CastMovieListModel *films READ films CONSTANT)
    Q_PROPERTY(int selectedFilmIndex READ selectedFilmIndex NOTIFY selectionChanged)
    Q_PROPERTY(QString filmTitle READ filmTitle NOTIFY selectionChanged)
    Q_PROPERTY(QString filmPoster READ filmPoster NOTIFY selectionChanged)
    Q_PROPERTY(QString filmOverview READ filmOverview NOTIFY selectionChanged)
    Q_PROPERTY(QString filmReleaseDate READ filmReleaseDate NOTIFY selectionChanged)
    Q_PROPERTY(QString filmVote READ filmVote NOTIFY selectionChanged)
    Q_PROPERTY(QString filmKey READ filmKey NOTIFY selectionChanged)
public:
    explicit CastMoviesController(QObject *parent = nullptr);

    [[nodiscard]] QString castId() const { return m_castId; }
    // Stores and announces the id without fetching; loadMovies() reads it, so it has to be set
    // before the page starts.
    void setCastId(const QString &id);
    [[nodiscard]] QString castName() const { return m_castName; }
    void setCastName(const QString &name);
    [[nodiscard]] CastMovieListModel *films() const { return m_films; }
    [[nodiscard]] int selectedFilmIndex() const { return m_selected; }
    [[nodiscard]] QString filmTitle() const;
    [[nodiscard]] QString filmPoster() const;
    [[nodiscard]] QString filmOverview() const;
    [[nodiscard]] QString filmReleaseDate() const;
    [[nodiscard]] QString filmVote() const;
    [[nodiscard]] QString filmKey() const;

    Q_INVOKABLE void selectMovie(int index);
    // Selects the film and searches for it at once, unlike selectMovie(), which just moves the
    // selection.
    Q_INVOKABLE void filmClicked(int index);
    Q_INVOKABLE void findMovie();
    Q_INVOKABLE void openTrailer();
    // True means the key was used here, even when it changed nothing.
    Q_INVOKABLE bool handleKey(int key);

Q_SIGNALS:
    void castChanged();
    void selectionChanged();
    // Look for this title in the playlist (the search page).
    void findRequested(const QString &title);

protected:
    void onStart() override;

private:
    QCoro::Task<> loadMovies();
    // Null while the index is -1 or the list is empty; the film getters then return empty strings.
    [[nodiscard]] CastMoviePtr selected() const { return m_films->at(m_selected); }

    QString m_castId;
    QString m_castName;
    // Created with this controller as its QObject parent, which deletes it.
    CastMovieListModel *m_films;
    int m_selected = -1;
};
