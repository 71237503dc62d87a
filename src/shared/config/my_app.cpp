/*
 * Wires the state holders to the repositories and to each other, and keeps the interface language
 * in step with the user's choice. The language is resolved while the members are initialised, so
 * the code has been handed to storage before LocalizationBloc is built on it. From then on each
 * stateChanged runs applyLanguage(), which does its work only when the code differs from the
 * current one.
 */
#include "my_app.h"
#include "repositories/storage/storage_keys.h"

#include <QPointer>
#include <QQmlEngine>

#include "blocs/content/content_bloc.h"
#include "blocs/content/content_source.h"
#include "blocs/episods/episods_bloc.h"
#include "blocs/localization/localization_bloc.h"
#include "blocs/playlist/playlist_bloc.h"
#include "blocs/selection/selection_coordinator.h"
#include "blocs/user/user_bloc.h"
#include "repositories/playlist/playlist_repository.h"
#include "repositories/util/util_repository.h"
#include "shared/config/app_services.h"
#include "l10n/app_localizations.h"
#include "repositories/storage/storage_repository.h"
#include "shared/utils/languages.h"
#include "shared/utils/logging.h"
#include "shared/utils/qml_shared.h"

namespace {
MyApp *s_instance = nullptr;
}

MyApp::MyApp(AppServices &services, const QString &systemLanguage, QObject *parent)
    : QObject(parent), m_services(services), m_storage(services.storage()),
      m_resolvedCode(resolveLanguage(services.storage(), systemLanguage))
{
    // Set before the holders are made, so instance() already answers during their construction;
    // accessors of holders not made yet still return null.
    s_instance = this;
    m_localization = new LocalizationBloc(m_storage, this);
    connect(m_localization, &BlocObject::stateChanged, this, &MyApp::applyLanguage);
    m_playlists = new PlayListBloc(this);
    m_user = new UserBloc(this);
    m_contentSource = std::make_unique<ContentRepositorySource>(services.content());
    m_content = new ContentBloc(*m_contentSource, services.player(), m_storage, this);
    m_episods = new EpisodsBloc(m_storage, services.player(), *m_content, this);
    // The coordinator publishes selections, account expiry and catalogue
    // loads to the holders above.
    m_selection = new SelectionCoordinator(m_storage, services.playlist(), *m_playlists, *m_user, *m_content, this);
    // A catalogue that the provider did not give in full is asked for again.
    connect(m_content, &ContentBloc::loadFinished, m_selection, [selection = m_selection](bool complete) {
        if (complete)
            selection->providerRecovered();
        else
            selection->providerTrouble();
    });
    // The connection above brings later changes only; this call sets the first locale, from
    // m_resolvedCode when LocalizationBloc has no selection.
    applyLanguage();
}

MyApp::~MyApp()
{
    // The coordinator and the catalogue holder go before the source it loads through.
    delete m_selection;
    // Children left to the QObject destructor would go after m_contentSource, because members are
    // destroyed before the base class. EpisodsBloc was given a reference to ContentBloc, so it
    // goes before it.
    delete m_episods;
    delete m_content;
    // A MyApp constructed later has taken over the pointer and keeps it.
    if (s_instance == this)
        s_instance = nullptr;
}

MyApp *MyApp::instance()
{
    return s_instance;
}

MyApp *MyApp::create(QQmlEngine *, QJSEngine *)
{
    // Null until a MyApp has been constructed, so the root must exist before QML first uses the
    // singleton.
    return shareWithQml(s_instance);
}

QString MyApp::resolveLanguage(StorageRepository &storage, const QString &systemLanguage)
{
    const QString stored = storage.getCoreData(StorageKeys::LANGUAGE_CODE);
    if (!stored.isEmpty())
        return stored;
    // A system language never carries a country: Portuguese resolves to "pt".
    const QString code = Languages::canonicalCode(systemLanguage);
    const QString chosen = Languages::isSupported(code) ? code : Languages::DEFAULT_CODE;
    qCInfo(lcStartup) << "UI language" << chosen << "from system language" << systemLanguage;
    // Once stored, the choice is found by the early return above at the next start, even if the
    // system language has changed.
    storage.saveCoreData(StorageKeys::LANGUAGE_CODE, chosen);
    return chosen;
}

QStringList MyApp::supportedLocales()
{
    QStringList names;
    for (const QString &code : Languages::supportedCodes())
        names << Languages::localeFor(code).name();
    return names;
}

void MyApp::applyLanguage()
{
    const QString selected = m_localization ? m_localization->selectedCode() : QString();
    // Lower case makes "pt-BR" and "pt-br" one code, so a change of case alone stops at the
    // comparison below.
    const QString code = (selected.isEmpty() ? m_resolvedCode : selected).toLower();
    if (code == m_languageCode)
        return;
    m_languageCode = code;
    m_locale = Languages::localeFor(code);
    QLocale::setDefault(m_locale);
    // Every visible text follows the new table without a restart.
    AppLocalizations::instance()->setLanguage(code);
    // Sent last, so that handlers read the new code, locale and text table together.
    Q_EMIT localeChanged();
}
