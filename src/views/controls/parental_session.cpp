/*
 * Decides whether an item or category needs the PIN and holds the action until it is given. The
 * settings' protected ids, the catalogue's categories and what was unlocked here are passed to
 * ParentalLock, which makes the decision. requestItem() and requestCategory() wrap the caller's
 * action and give it to run(), which calls it at once or keeps it and shows the prompt.
 * answer(true) then runs the wrapper, which records the unlock before it opens anything. Locked
 * ids are cached per catalogue revision.
 */
#include "views/controls/parental_session.h"

#include "blocs/content/content_bloc.h"
#include "repositories/storage/storage_repository.h"
#include "views/controls/popup_service.h"

using Enums::ContentsType;

ParentalSession::ParentalSession(QObject *parent) : QObject(parent) {}

const QString &ParentalSession::lockPicture()
{
    static const QString url = QStringLiteral("qrc:/Vantoro/assets/images/locked.svg");
    return url;
}

ContentsType ParentalSession::base(ContentsType kind)
{
    // Episodes have no categories of their own here: every set is keyed by the series kind, so
    // both kinds give the same answer.
    return kind == ContentsType::episod ? ContentsType::series : kind;
}

void ParentalSession::setCatalog(const ContentBloc *bloc)
{
    m_bloc = bloc;
    // Marks the cache stale. The revision alone would not do, as another catalogue may stand at
    // the same number.
    m_lockedRevision = ~quint64(0);
}

void ParentalSession::readProtected(const StorageRepository &storage)
{
    for (const ContentsType kind : {ContentsType::channel, ContentsType::movie, ContentsType::series})
        setProtectedIds(kind, storage.getLockedCategories(kind));
}

void ParentalSession::setProtectedIds(ContentsType kind, const QStringList &ids)
{
    QSet<QString> &set = m_protected[int(base(kind))];
    // The new list replaces the old one. Empty ids are left out, so an item without a category
    // does not count as protected.
    set.clear();
    for (const QString &id : ids) {
        if (!id.isEmpty())
            set.insert(id);
    }
    m_lockedRevision = ~quint64(0);
}

const QSet<QString> &ParentalSession::protectedIds(ContentsType kind) const
{
    // A shared empty set lets a reference be returned for a kind that was never set, without
    // adding an entry.
    static const QSet<QString> none;
    const auto it = m_protected.constFind(int(base(kind)));
    return it == m_protected.cend() ? none : *it;
}

bool ParentalSession::isProtected(ContentsType kind, const QString &categoryId) const
{
    return protectedIds(kind).contains(categoryId);
}

// Gives the protected ids plus the categories ParentalLock locks by themselves. Each kind is
// worked out on first use and kept until the revision changes. The reference points into m_locked,
// so use it before asking for another kind, whose insertion may move it.
const QSet<QString> &ParentalSession::lockedIds(ContentsType kind) const
{
    const quint64 revision = m_bloc ? m_bloc->state().catalogRevision : 0;
    if (revision != m_lockedRevision) {
        m_locked.clear();
        m_lockedRevision = revision;
        // Channels filed under several groups (an M3U group-title "A;B").
        m_groups.clear();
        if (m_bloc) {
            for (const ChannelPtr &c : m_bloc->state().channels) {
                if (c && !c->otherCategoryIds().isEmpty())
                    m_groups.insert(c->id, c->otherCategoryIds());
            }
        }
    }
    const int key = int(base(kind));
    auto it = m_locked.find(key);
    if (it == m_locked.end()) {
        QSet<QString> ids = protectedIds(kind);
        if (m_bloc) {
            for (const CategoryPtr &c : ContentState::categoriesOf(m_bloc->state(), base(kind))) {
                // The empty set leaves the settings out of this test, as their ids are already in
                // the result.
                if (ParentalLock::categoryLocked({c->id, c->title}, {}))
                    ids.insert(c->id);
            }
        }
        it = m_locked.insert(key, ids);
    }
    return *it;
}

ParentalLock::Subject ParentalSession::category(ContentsType kind, const QString &id) const
{
    if (m_bloc && !id.isEmpty()) {
        for (const CategoryPtr &c : ContentState::categoriesOf(m_bloc->state(), base(kind))) {
            if (c->id == id)
                return {c->id, c->title};
        }
    }
    // Without a catalogue or a match the id still counts, so a protected category stays recognised
    // when its title is unknown.
    return {id, {}};
}

bool ParentalSession::categoryNeedsPin(ContentsType kind, const CategoryModel &category) const
{
    return ParentalLock::categoryNeedsPin(base(kind), {category.id, category.title}, protectedIds(kind), m_unlocked);
}

QString ParentalSession::lockingCategory(ContentsType kind, const QString &itemId, const QString &categoryId) const
{
    if (base(kind) != ContentsType::channel || !m_bloc)
        return categoryId;
    const QSet<QString> &locked = lockedIds(kind); // also brings m_groups up to the catalogue's revision
    const auto it = m_groups.constFind(itemId);
    // The item's own category wins when it is locked. For a channel in A with further groups B and
    // C, of which only C is locked, the loop below gives C; with none locked, A is returned.
    if (it == m_groups.cend() || locked.contains(categoryId))
        return categoryId;
    for (const QString &other : *it) {
        if (locked.contains(other))
            return other;
    }
    return categoryId;
}

bool ParentalSession::needsPin(ContentsType kind, const QString &itemId, const QString &title,
                               const QString &categoryId, const QString &browsingId) const
{
    return ParentalLock::needsPin(base(kind), {itemId, title}, category(kind, lockingCategory(kind, itemId, categoryId)),
                                  category(kind, browsingId), protectedIds(kind), m_unlocked);
}

bool ParentalSession::hidesPicture(ContentsType kind, const QString &categoryId) const
{
    // Only the category counts here, so admitting a single item brings its picture back only if
    // its category is unlocked as well.
    return lockedIds(kind).contains(categoryId) && !m_unlocked.hasCategory(base(kind), categoryId);
}

bool ParentalSession::keptOutOfHistory(ContentsType kind, const QString &title, const QString &categoryId,
                                       const QString &browsingId) const
{
    // m_unlocked is not passed: entering the PIN does not change what is kept out of the history.
    return ParentalLock::keptOutOfHistory({{}, title}, category(kind, categoryId), category(kind, browsingId),
                                          protectedIds(kind));
}

void ParentalSession::admit(ContentsType kind, const QString &itemId, const QString &title, const QString &categoryId)
{
    // The signal goes out only when unlock() reports true, so lists need not refresh for nothing.
    if (ParentalLock::unlock(base(kind), {itemId, title}, category(kind, lockingCategory(kind, itemId, categoryId)),
                             protectedIds(kind), m_unlocked))
        Q_EMIT unlockedChanged();
}

void ParentalSession::unlockCategory(ContentsType kind, const QString &id)
{
    if (m_unlocked.addCategory(base(kind), id))
        Q_EMIT unlockedChanged();
}

void ParentalSession::run(bool needed, std::function<void()> action)
{
    if (!needed) {
        action();
        return;
    }
    // Read before the action is replaced: when one request takes another's place, pending() stays
    // true and no change is signalled.
    const bool was = pending();
    m_pending = std::move(action);
    const quint64 request = ++m_request;
    if (!was)
        Q_EMIT pendingChanged();
    QPointer<ParentalSession> self(this);
    PopupService::instance()->showLock([self, request] {
        // An old prompt must not release a newer action. If request 1 was replaced by request 2,
        // the callback holding 1 no longer matches and does nothing.
        if (self && self->m_request == request)
            self->answer(true);
    });
}

void ParentalSession::requestItem(ContentsType kind, const QString &itemId, const QString &title,
                                  const QString &categoryId, const QString &browsingId, std::function<void()> open)
{
    const bool needed = needsPin(kind, itemId, title, categoryId, browsingId);
    QPointer<ParentalSession> self(this);
    // The wrapper may run much later, so it holds copies of the texts and a guarded pointer to the
    // session. The item is admitted before open() runs, so code called from there already finds it
    // unlocked.
    run(needed, [self, needed, kind, itemId, title, categoryId, open = std::move(open)] {
        if (!self)
            return;
        if (needed)
            self->admit(kind, itemId, title, categoryId);
        open();
    });
}

void ParentalSession::requestCategory(ContentsType kind, const CategoryModel &category, std::function<void()> open)
{
    const bool needed = categoryNeedsPin(kind, category);
    QPointer<ParentalSession> self(this);
    run(needed, [self, needed, kind, id = category.id, open = std::move(open)] {
        if (!self)
            return;
        if (needed)
            self->unlockCategory(kind, id);
        open();
    });
}

void ParentalSession::answer(bool accepted)
{
    if (!m_pending)
        return;
    // The action is taken out and the member emptied before anything runs. The action may
    // therefore start a new request of its own without it being wiped here, and a second answer
    // finds nothing to run.
    std::function<void()> action = std::move(m_pending);
    m_pending = nullptr;
    Q_EMIT pendingChanged();
    if (accepted)
        action();
}
