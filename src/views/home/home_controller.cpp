/*
 * Keeps the state of a home screen and turns clicks and keys into signals for its view. click()
 * either shows a section through showSection() or emits a request, and pressKey() moves the focus
 * along the header list or hands Enter to click(). Two codes are kept apart: m_section decides the
 * body, title and header buttons, while m_currentCode decides which button gets the focus back.
 * The title and expiry texts are cached and announced only when they change; the blocs in m_env
 * are checked for null before use.
 */
#include "shared/config/app_environment.h"
#include "home_controller.h"

#include <QDateTime>
#include <QHash>
#include <QPointer>

#include "blocs/content/content_bloc.h"
#include "blocs/episods/episods_bloc.h"
#include "blocs/selection/selection_coordinator.h"
#include "blocs/user/user_bloc.h"
#include "l10n/app_localizations.h"
#include "repositories/content/content_repository.h"
#include "mpv/mpv_library.h"
#include "repositories/util/util_repository.h"
#include "shared/config/app_services.h"
#include "shared/utils/app_globals.h"
#include "shared/utils/clock.h"
#include "shared/utils/languages.h"
#include "shared/utils/logging.h"

HomeController::HomeController(QObject *parent) : HomeController(AppEnvironment::current(), parent) {}

HomeController::HomeController(AppEnvironment env, QObject *parent)
    : QObject(parent), m_env(std::move(env)), m_exit(new ExitQuestion(this))
{
    m_clock.setSingleShot(true);
    connect(&m_clock, &QTimer::timeout, this, [this] {
        updateTitle();
        scheduleClock();
    });
    connect(AppLocalizations::instance(), &AppLocalizations::languageChanged, this, &HomeController::updateTitle);
    // active() has no field of its own but reads the exit question's guard flag, so that flag's
    // signal is passed on; setActive() emits nothing itself.
    connect(m_exit, &ExitQuestion::guardsWindowChanged, this, &HomeController::activeChanged);
    if (m_env.user)
        connect(m_env.user, &UserBloc::expireAtChanged, this, &HomeController::updateExpiry);
    if (m_env.bloc)
        connect(m_env.bloc, &ContentBloc::loadChanged, this, &HomeController::noticeChanged);
    updateExpiry();
    updateTitle();
    scheduleClock();
    // The media libraries load in the background once the home screen is
    // up, so the first channel or film does not wait for them.
    QTimer::singleShot(PLAYER_PRELOAD_DELAY, this, [] { MpvLibrary::preload(); });
}

HomeController::~HomeController() = default;

QString HomeController::macAddress() const
{
    return AppGlobals::instance().macAddress;
}

QString HomeController::deviceKey() const
{
    return AppGlobals::instance().deviceKey;
}

QString HomeController::appVersion() const
{
    return AppGlobals::instance().appVersion;
}

QString HomeController::notice() const
{
    // Computed at each read from the bloc, which is why loadChanged is relayed as noticeChanged.
    return m_env.bloc && m_env.bloc->showingSaved() ? SAVED_CATALOGUE_NOTICE : QString();
}

void HomeController::setActive(bool active)
{
    m_exit->setGuardsWindow(active);
}

QString HomeController::iconName(int code)
{
    switch (code) {
    case Home: return QStringLiteral("icon_home.png");
    case Search: return QStringLiteral("icon_search.png");
    case LiveTv: return QStringLiteral("icon_live.png");
    case CatchUp: return QStringLiteral("icon_catch_up.png");
    case Movies: return QStringLiteral("icon_movie.png");
    case Series: return QStringLiteral("icon_series.png");
    case Settings: return QStringLiteral("icon_settings.png");
    case Reload: return QStringLiteral("reload.png");
    case Playlists: return QStringLiteral("icon_change.png");
    case Account: return QStringLiteral("icon_profile.png");
    default: return {};
    }
}

// Reload, Account and Exit get an empty name: click() handles them without calling showSection(),
// so they never become m_section.
QString HomeController::sectionNameOf(int section)
{
    switch (section) {
    case Home: return QStringLiteral("home");
    case Search: return QStringLiteral("search");
    case LiveTv: return QStringLiteral("channel");
    case CatchUp: return QStringLiteral("catchup");
    case Movies: return QStringLiteral("movie");
    case Series: return QStringLiteral("series");
    case Settings: return QStringLiteral("settings");
    case Playlists: return QStringLiteral("playlist");
    default: return {};
    }
}

QList<int> HomeController::headerCodesFor(int section)
{
    if (section == Home)
        return {Search, Account, Playlists, Settings, Reload};
    // The section shown is left out and Reload closes the row. Live TV (2) gets 0, 4, 5, 3, 7;
    // settings (6) is not in the loop's list, so it gets 0, 2, 4, 5, 3, 7.
    QList<int> codes;
    for (const int code : {Home, LiveTv, Movies, Series, CatchUp}) {
        if (code != section)
            codes.append(code);
    }
    codes.append(Reload);
    return codes;
}

QString HomeController::formatExpiry(const QString &expireAt)
{
    const QString unlimited = QStringLiteral("Unlimited");
    bool whole = false;
    // toLongLong() sets whole to false for empty text, letters, a fraction or a number beyond 64
    // bits, and all of these read as Unlimited. "0" is a number and gives the epoch's day in local
    // time.
    const qint64 seconds = expireAt.trimmed().toLongLong(&whole);
    if (!whole)
        return unlimited;
    const QDateTime at = QDateTime::fromSecsSinceEpoch(seconds);
    return at.isValid() ? at.toString(QStringLiteral("yyyy-MM-dd")) : unlimited;
}

void HomeController::updateExpiry()
{
    const QString text = formatExpiry(m_env.user ? m_env.user->expireAt() : QString());
    if (text == m_expiryText)
        return;
    m_expiryText = text;
    Q_EMIT expiryTextChanged();
}

void HomeController::updateTitle()
{
    QString title;
    if (m_section == Home) {
        // The month's name in the UI language.
        title = AppEnvironment::runServices().util().getDateTimeFormat().format(
            Clock::now(), Languages::localeFor(AppLocalizations::instance()->language()));
    } else {
        static const QHash<int, QString> keys{
            {Search, QStringLiteral("search")},          {LiveTv, QStringLiteral("live_tv")},
            {CatchUp, QStringLiteral("catch_up")},       {Movies, QStringLiteral("movies")},
            {Series, QStringLiteral("series")},          {Settings, QStringLiteral("settings")},
            {Playlists, QStringLiteral("playlist_name")}};
        title = AppLocalizations::instance()->text(keys.value(m_section));
    }
    if (title == m_title)
        return;
    m_title = title;
    Q_EMIT titleChanged();
}

// The clock of the home section's title turns with the minute.
void HomeController::scheduleClock()
{
    // At 12:00:45.000 intoMinute is 45000, so the timer waits 15020 ms. The extra 20 ms aim just
    // past the turn of the minute, where the new minute is formatted. Each wait is measured
    // afresh, so a late timeout does not add up.
    const qint64 intoMinute = Clock::nowMs() % 60000;
    m_clock.start(int(60000 - intoMinute) + 20);
}

void HomeController::setCurrentCode(int code)
{
    if (m_currentCode == code)
        return;
    m_currentCode = code;
    Q_EMIT currentCodeChanged();
}

void HomeController::start()
{
    // Scripts that start the installed program wait for this line
    // (QT_LOGGING_RULES="vantoro.startup.info=true").
    qCInfo(lcStartup) << "home screen shown";
    // The MAC address and device key are read straight from AppGlobals, which this class does not
    // watch, so the view is told here to read them again.
    Q_EMIT identityChanged();
    showSection(Home, {});
}

void HomeController::showSection(int section, const QVariantMap &properties)
{
    const bool changed = m_section != section;
    m_section = section;
    if (section == Home) {
        // The home tiles start with no series open.
        if (m_env.episods)
            m_env.episods->clear();
    }
    // The new section is already stored when the signals go out, so receivers read matching names
    // and header codes. sectionRequested comes last, and also for an unchanged section, so
    // clicking the open section asks for its screen again.
    if (changed)
        Q_EMIT sectionChanged();
    updateTitle();
    Q_EMIT sectionRequested(section, properties);
}

void HomeController::click(int code, const QVariantMap &properties)
{
    if (code < Home || code > Exit)
        return;
    // Playlists leaves the searches and m_currentCode as they were: from films (4) a click on 8
    // shows the playlists, while the focus still returns to the films button.
    if (code != Playlists) {
        // Every section starts with an empty search and live TV at its
        // first selection.
        if (m_env.bloc) {
            m_env.bloc->clearSearch(false);
            m_env.bloc->clearSearch(true);
        }
        setCurrentCode(code);
    }
    switch (code) {
    case Reload: reload(); break;
    case Account: Q_EMIT accountRequested(); break;
    case Exit: m_exit->ask(); break;
    default: showSection(code, properties); break;
    }
}

void HomeController::toggleHeader()
{
    m_headerHidden = !m_headerHidden;
    Q_EMIT headerHiddenChanged();
}

QCoro::Task<> HomeController::reload()
{
    if (m_reloading)
        co_return;
    m_reloading = true;
    // Every list is asked of the provider again; each cached copy stays
    // until its replacement arrived, so a provider that fails meanwhile
    // leaves the saved catalogue in place.
    if (m_env.selection)
        m_env.selection->refreshOnNextSelection();
    m_reloading = false;
    // Emitted after the refresh is marked: directly connected receivers run inside the emit, and a
    // selection they start has to find the mark set.
    Q_EMIT reloadRequested();
}

int HomeController::headerButtonFor(int code) const
{
    // The home header is 1, 9, 8, 6, 7, so code 2 is missing there and search (1) takes the focus.
    // constFirst() needs a non-empty list, which headerCodesFor() gives for every section.
    const QList<int> codes = headerCodes();
    return codes.contains(code) ? code : codes.constFirst();
}

void HomeController::focusHeader()
{
    if (m_headerHidden)
        return;
    Q_EMIT focusRequested(headerButtonFor(m_currentCode));
}

bool HomeController::pressKey(int key, int focusedCode, bool bodyHoldsFocus)
{
    const QList<int> codes = headerCodes();
    const qsizetype at = focusedCode >= 0 ? codes.indexOf(focusedCode) : -1;
    const bool headerFocused = at >= 0;
    switch (key) {
    case Qt::Key_Escape: m_exit->ask(); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // An open exit question takes Enter before the header does; otherwise the button still
        // focused behind it would be clicked.
        if (m_exit->isOpen()) {
            m_exit->confirm();
            return true;
        }
        if (!headerFocused)
            return false;
        click(focusedCode);
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: {
        if (m_headerHidden)
            return false;
        // Through the header's buttons; after the last (before the first
        // going back) into the body, and from anywhere else to the header.
        const int step = key == Qt::Key_Tab ? 1 : -1;
        // On the home header (five buttons) Tab on reload, at 4, gives 4 + 1 = 5 and leaves for
        // the body, as does Backtab at 0 with -1.
        if (!headerFocused)
            Q_EMIT focusRequested(key == Qt::Key_Tab ? codes.constFirst() : codes.constLast());
        else if (at + step < 0 || at + step >= codes.size())
            Q_EMIT focusRequested(BODY);
        else
            Q_EMIT focusRequested(codes.at(at + step));
        return true;
    }
    case Qt::Key_Down:
        if (bodyHoldsFocus || m_headerHidden)
            return false;
        Q_EMIT focusRequested(headerButtonFor(m_currentCode));
        return true;
    case Qt::Key_Up:
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (bodyHoldsFocus || m_headerHidden)
            return false;
        // With no header button focused, these keys enter the header as if home were current. The
        // home section's own header has no home button, so headerButtonFor() gives search there.
        if (!headerFocused) {
            setCurrentCode(Home);
            Q_EMIT focusRequested(headerButtonFor(Home));
        } else if (key == Qt::Key_Up) {
            Q_EMIT focusRequested(headerButtonFor(m_currentCode));
        } else {
            // Along the header, stopping at its ends.
            const qsizetype next = qBound<qsizetype>(0, at + (key == Qt::Key_Right ? 1 : -1), codes.size() - 1);
            Q_EMIT focusRequested(codes.at(next));
        }
        return true;
    default: return false;
    }
}
