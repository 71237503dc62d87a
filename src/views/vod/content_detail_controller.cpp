/*
 * Holds one film or series record with its facts, like state and cast row, and turns page input
 * into signals. The record comes from the bloc by type and id through resolveContent(), or
 * directly through setContent(), and has to be there before onStart(), which otherwise ends
 * loading without a fetch. loadDetails() then fetches the facts and, for films, the cast. Clicks
 * and keys share the same methods, such as castClicked() and play().
 */
#include "content_detail_controller.h"

#include "repositories/content/content_repository.h"
#include "repositories/player/player_repository.h"

using namespace Qt::StringLiterals;

ContentDetailController::ContentDetailController(QObject *parent)
    : VodPageController(parent), m_casts(new CastListModel(this))
{}

void ContentDetailController::setContentType(Enums::ContentsType type)
{
    if (type == m_type)
        return;
    m_type = type;
    resolveContent();
}

void ContentDetailController::setContentId(const QString &id)
{
    if (id == m_id)
        return;
    m_id = id;
    resolveContent();
}

void ContentDetailController::setContent(const ContentPtr &content)
{
    m_content = content;
    // A null record leaves m_id alone, so resolveContent() can look for the same id again later.
    if (content)
        m_id = content->id;
    m_liked = content && content->liked;
    // Clears the previous record's facts, so its description or rating does not show under the new
    // title; the trailer is known from the record itself.
    m_facts = {};
    m_facts.trailerId = content ? content->trailer : QString();
    Q_EMIT contentChanged();
    Q_EMIT factsChanged();
    Q_EMIT likedChanged();
}

void ContentDetailController::resolveContent()
{
    ContentPtr found;
    if (m_bloc && !m_id.isEmpty())
        found = m_type == Enums::ContentsType::series ? m_bloc->findSeries(m_id) : m_bloc->findMovie(m_id);
    // Nothing to do for the same record. A record already held under this id, for instance one
    // given to setContent(), also survives a lookup that finds nothing; with a different id, a
    // failed lookup clears the page.
    if (found == m_content || (!found && m_content && m_content->id == m_id))
        return;
    setContent(found);
}

void ContentDetailController::onStart()
{
    if (!m_content) {
        setLoading(false);
        return;
    }
    loadDetails();
}

void ContentDetailController::setFacts(const VodText::DetailFacts &facts)
{
    m_facts = facts;
    Q_EMIT factsChanged();
}

void ContentDetailController::applyDetails(const QJsonObject &details)
{
    const QJsonValue info = details.value("info"_L1);
    // Without an "info" object, for example when it is missing or an array, the present facts
    // stay.
    if (!info.isObject())
        return;
    VodText::DetailFacts facts = VodText::DetailFacts::read(info.toObject(), m_content ? m_content->icon : QString(),
                                                            m_type == Enums::ContentsType::series);
    if (!facts.skipped.isEmpty())
        qDebug("vantoro.vod: detail fields skipped: %s", qPrintable(facts.skipped.join(u", ")));
    setFacts(facts);
}

QCoro::Task<> ContentDetailController::loadDetails()
{
    const QPointer<ContentDetailController> self(this);
    // A copy for the whole coroutine: the cast is fetched for the record the load began with, even
    // if m_content changes during a wait.
    const ContentPtr content = m_content;
    const PlaylistContextPtr ctx = context();
    // An M3U playlist skips the details request and goes straight to the end of loading.
    if (!ctx->isM3u && m_repository) {
        auto fetching = m_repository->getDetails(ctx, m_type, content->id);
        const QJsonObject details = co_await std::move(fetching);
        if (!self || m_closed)
            co_return;
        applyDetails(details);
    }
    // The page is complete; the cast may come later.
    setLoading(false);
    // Series stop here, so their cast list stays empty and handleKey() leaves the cast row out.
    if (!isMovie() || !m_repository)
        co_return;
    auto casting = m_repository->getCasts(content->tmdb);
    const QList<CastPtr> casts = co_await std::move(casting);
    if (!self || m_closed)
        co_return;
    m_casts->setRows(casts);
}

void ContentDetailController::toggleLike()
{
    if (!m_content)
        return;
    // Flipped first, because the bloc and the message below both take the new state.
    m_liked = !m_liked;
    if (m_bloc)
        m_bloc->liked(m_type, m_content->id, m_liked);
    Q_EMIT likedChanged();
    Q_EMIT message(m_liked ? u"Added to favorite"_s : u"Removed from favorite"_s);
}

void ContentDetailController::play()
{
    // Without a record the guard is left untaken.
    if (!m_content || !takeGuard())
        return;
    Q_EMIT playRequested();
}

void ContentDetailController::openTrailer()
{
    openTrailerId(m_facts.trailerId);
}

void ContentDetailController::selectCast(int index, bool scroll)
{
    if (index < 0 || index >= m_casts->count())
        return;
    // Announced even for the same index, so a repeated Down scrolls the row back to its entry.
    m_selectedCastIndex = index;
    m_castFocused = true;
    Q_EMIT castSelectionChanged();
    if (scroll)
        Q_EMIT scrollCastTo(index);
}

void ContentDetailController::leaveCastRow()
{
    m_castFocused = false;
    // With -1 the next Down enters the row at the first entry again.
    m_selectedCastIndex = -1;
    Q_EMIT castSelectionChanged();
}

void ContentDetailController::castClicked(int index)
{
    const CastPtr cast = m_casts->at(index);
    if (!cast || !takeGuard())
        return;
    Q_EMIT openCast(cast->id, cast->name, cast->icon);
}

bool ContentDetailController::handleKey(int key)
{
    // Handled before the navigation check, so going back works while other keys are blocked.
    if (key == Qt::Key_Escape) {
        Q_EMIT backRequested();
        return true;
    }
    if (!canNavigate())
        return true;
    const int n = m_casts->count();
    // False for a series or an empty cast; Down, Left and Right are then used up without effect.
    const bool castRow = isMovie() && n > 0;
    switch (key) {
    case Qt::Key_Down:
        if (castRow)
            selectCast(std::max(m_selectedCastIndex, 0), true);
        return true;
    case Qt::Key_Up:
        if (isMovie() && m_castFocused)
            leaveCastRow();
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right: {
        const int i = castRow ? stepIndex(m_selectedCastIndex, key == Qt::Key_Left ? -1 : 1, n) : -1;
        if (i >= 0)
            selectCast(i, true);
        return true;
    }
    case Qt::Key_Tab:
        if (isMovie() && m_castFocused)
            leaveCastRow();
        else if (castRow)
            selectCast(std::max(m_selectedCastIndex, 0), true);
        return true;
    default:
        if (!isEnter(key))
            return false;
        // Enter opens the cast member while the row has focus; otherwise it plays the content.
        if (castRow && m_castFocused && m_selectedCastIndex >= 0 && m_selectedCastIndex < n)
            castClicked(m_selectedCastIndex);
        else
            play();
        return true;
    }
}
