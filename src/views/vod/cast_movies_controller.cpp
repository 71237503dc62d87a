/*
 * Loads the films of one cast member, keeps one of them selected and asks for a playlist search by
 * its title. onStart() starts the coroutine loadMovies(), which fills the model and selects the
 * first film. The film getters read through selected(), so a single selectionChanged refreshes
 * them together. Clicks and keys end in selectMovie() and findMovie().
 */
#include "cast_movies_controller.h"

#include "repositories/content/content_repository.h"

using namespace Qt::StringLiterals;

CastMoviesController::CastMoviesController(QObject *parent)
    : VodPageController(parent), m_films(new CastMovieListModel(this))
{}

void CastMoviesController::setCastId(const QString &id)
{
    if (id == m_castId)
        return;
    m_castId = id;
    Q_EMIT castChanged();
}

void CastMoviesController::setCastName(const QString &name)
{
    if (name == m_castName)
        return;
    m_castName = name;
    Q_EMIT castChanged();
}

QString CastMoviesController::filmTitle() const
{
    const CastMoviePtr f = selected();
    return f ? f->title : QString();
}

QString CastMoviesController::filmPoster() const
{
    const CastMoviePtr f = selected();
    return f ? f->icon : QString();
}

QString CastMoviesController::filmOverview() const
{
    const CastMoviePtr f = selected();
    return f ? f->overview : QString();
}

QString CastMoviesController::filmReleaseDate() const
{
    const CastMoviePtr f = selected();
    return f ? f->releaseDate : QString();
}

QString CastMoviesController::filmVote() const
{
    const CastMoviePtr f = selected();
    return f ? CastMovieListModel::voteText(f->voteAverage) : QString();
}

QString CastMoviesController::filmKey() const
{
    const CastMoviePtr f = selected();
    return f ? f->key : QString();
}

void CastMoviesController::onStart()
{
    loadMovies();
}

QCoro::Task<> CastMoviesController::loadMovies()
{
    // The controller can be destroyed while the coroutine waits; this pointer then turns null.
    const QPointer<CastMoviesController> self(this);
    if (!m_repository) {
        setLoading(false);
        co_return;
    }
    auto fetching = m_repository->getMoviesOfCast(m_castId);
    const QList<CastMoviePtr> films = co_await std::move(fetching);
    // self comes first: m_closed is a member and may not be read once the controller is gone.
    if (!self || m_closed)
        co_return;
    m_films->setRows(films);
    // Moves the index from -1 to 0, which announces the film texts for the first time.
    if (!films.isEmpty())
        selectMovie(0);
    setLoading(false);
}

void CastMoviesController::selectMovie(int index)
{
    if (index < 0 || index >= m_films->count() || index == m_selected)
        return;
    m_selected = index;
    Q_EMIT selectionChanged();
}

void CastMoviesController::filmClicked(int index)
{
    if (index < 0 || index >= m_films->count())
        return;
    // Does nothing for the film already selected, yet the search below still starts.
    selectMovie(index);
    findMovie();
}

void CastMoviesController::findMovie()
{
    const CastMoviePtr f = selected();
    // The film is tested first, so the guard is not taken when there is nothing to search for.
    if (!f || !takeGuard())
        return;
    Q_EMIT findRequested(f->title);
}

void CastMoviesController::openTrailer()
{
    openTrailerId(filmKey());
}

bool CastMoviesController::handleKey(int key)
{
    // While navigation is blocked a key counts as used, so it does not travel on to another
    // handler.
    if (!canNavigate())
        return true;
    const int n = m_films->count();
    switch (key) {
    case Qt::Key_Escape: Q_EMIT backRequested(); return true;
    case Qt::Key_Down:
    case Qt::Key_Up:
    case Qt::Key_Tab:
        if (n > 0)
            selectMovie(std::max(m_selected, 0));
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right: {
        const int i = stepIndex(m_selected, key == Qt::Key_Left ? -1 : 1, n);
        // A negative result means there is no film to step to.
        if (i >= 0)
            selectMovie(i);
        return true;
    }
    default:
        if (!isEnter(key))
            return false;
        findMovie();
        return true;
    }
}
