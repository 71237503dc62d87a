/*
 * Edits the extra guide addresses kept in the current playlist's data. The constructor loads them
 * into m_addresses, trimmed and without blanks. add() and remove() each build a changed copy and
 * pass it to save(), which writes storage, updates m_addresses and then tells the guide
 * repository. Failures are not kept here: they are read from the repository on demand, and its
 * guidesChanged signal is passed on as failuresChanged.
 */
#include "guide_sources_controller.h"

#include "repositories/content/content_repository.h"
#include "repositories/guide/guide_repository.h"
#include "repositories/storage/storage_keys.h"

using namespace Qt::StringLiterals;

GuideSourcesController::GuideSourcesController(QObject *parent)
    : GuideSourcesController(AppEnvironment::current(), parent)
{}

GuideSourcesController::GuideSourcesController(const AppEnvironment &env, QObject *parent)
    : QObject(parent), m_env(env)
{
    if (const PlaylistContextPtr context = m_env.context()) {
        for (const QString &s : context->data.list(StorageKeys::GUIDE_URLS)) {
            if (!s.trimmed().isEmpty())
                m_addresses.append(s.trimmed());
        }
    }
    if (m_env.content)
        connect(&m_env.content->guides(), &GuideRepository::guidesChanged, this,
                &GuideSourcesController::failuresChanged);
}

QStringList GuideSourcesController::failures() const
{
    return m_env.content ? m_env.content->guides().failures() : QStringList();
}

bool GuideSourcesController::add(const QString &address)
{
    const QString a = address.trimmed();
    if (a.isEmpty())
        return false;
    if (a.contains(u',')) { // the data box keeps the list joined by commas
        setError(u"one address at a time (no commas)"_s);
        return false;
    }
    // The match is exact and case-sensitive, on the trimmed text that the constructor and this
    // method both store.
    if (m_addresses.contains(a)) {
        setError(u"already listed"_s);
        return false;
    }
    if (!GuideRepository::isReadable(a)) {
        setError(u"not a web address (http, https) or a local file"_s);
        return false;
    }
    setError({});
    save(m_addresses + QStringList{a});
    return true;
}

void GuideSourcesController::remove(int row)
{
    if (row < 0 || row >= m_addresses.size())
        return;
    // A copy is edited because save() still needs the old list from m_addresses.
    QStringList list = m_addresses;
    list.removeAt(row);
    save(list);
}

void GuideSourcesController::save(const QStringList &list)
{
    const PlaylistContextPtr context = m_env.context();
    if (!context)
        return;
    // Taken before m_addresses is overwritten, since the repository is given the list as it was
    // before the edit.
    const QStringList before = m_addresses;
    context->data.saveList(StorageKeys::GUIDE_URLS, list);
    m_addresses = list;
    Q_EMIT addressesChanged();
    if (m_env.content)
        m_env.content->guides().extraSourcesChanged(context, before);
}

void GuideSourcesController::setError(const QString &error)
{
    if (error == m_error)
        return;
    m_error = error;
    Q_EMIT errorChanged();
}
