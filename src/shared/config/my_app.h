#pragma once

#include <QLocale>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <QCoroTask>

#include <memory>

#include "shared/utils/vantoro_export.h"

class AppServices;
class ContentBloc;
class ContentSource;
class EpisodsBloc;
class LocalizationBloc;
class PlayListBloc;
class SelectionCoordinator;
class UserBloc;
class StorageRepository;
class QQmlEngine;
class QJSEngine;

// The root of the screen tree: builds the state holders and the selection
// coordinator once, from the repositories it is given, resolves the UI
// language at first start and gives the shell its locale, rebuilt whenever
// LocalizationBloc publishes. Another holder joins like `localization`: a
// CONSTANT pointer property, made in the constructor and parented to the root.
class VANTORO_EXPORT MyApp : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(LocalizationBloc *localization READ localization CONSTANT)
    Q_PROPERTY(PlayListBloc *playlists READ playlists CONSTANT)
    Q_PROPERTY(UserBloc *user READ user CONSTANT)
    Q_PROPERTY(ContentBloc *content READ content CONSTANT)
    Q_PROPERTY(EpisodsBloc *episods READ episods CONSTANT)
    Q_PROPERTY(SelectionCoordinator *selection READ selection CONSTANT)
    Q_PROPERTY(QString languageCode READ languageCode NOTIFY localeChanged)
    Q_PROPERTY(QString localeName READ localeName NOTIFY localeChanged)
    Q_PROPERTY(QStringList supportedLocales READ supportedLocales CONSTANT)
public:
    // Resolves the language with the system language `systemLanguage` (empty
    // when the system locale could not be read).
    MyApp(AppServices &services, const QString &systemLanguage, QObject *parent = nullptr);
    ~MyApp() override;
    static MyApp *instance();
    static MyApp *create(QQmlEngine *, QJSEngine *);

    // The UI language at first start: the stored "language-code" when it is set
    // (nothing written); otherwise the system language in canonical form when
    // it is supported, else "en"; that choice is stored.
    static QString resolveLanguage(StorageRepository &storage, const QString &systemLanguage);

    [[nodiscard]] LocalizationBloc *localization() const { return m_localization; }
    // The catalogue (loading through the content repository, the history
    // through the player repository) and the open series' episodes.
    [[nodiscard]] ContentBloc *content() const { return m_content; }
    [[nodiscard]] EpisodsBloc *episods() const { return m_episods; }
    [[nodiscard]] PlayListBloc *playlists() const { return m_playlists; }
    [[nodiscard]] UserBloc *user() const { return m_user; }
    [[nodiscard]] SelectionCoordinator *selection() const { return m_selection; }
    // The repositories of this run, for the few QML-made objects that read a
    // setting (the PIN prompt, the clock).
    [[nodiscard]] AppServices &services() const { return m_services; }

    // The shell's language code (lower case) and locale.
    [[nodiscard]] QString languageCode() const { return m_languageCode; }
    [[nodiscard]] QLocale locale() const { return m_locale; }
    [[nodiscard]] QString localeName() const { return m_locale.name(); }
    [[nodiscard]] static QStringList supportedLocales();

Q_SIGNALS:
    void localeChanged();

private:
    void applyLanguage();

    AppServices &m_services;
    StorageRepository &m_storage;
    QString m_resolvedCode;
    QString m_languageCode;
    QLocale m_locale;
    LocalizationBloc *m_localization = nullptr;
    std::unique_ptr<ContentSource> m_contentSource;
    ContentBloc *m_content = nullptr;
    EpisodsBloc *m_episods = nullptr;
    PlayListBloc *m_playlists = nullptr;
    UserBloc *m_user = nullptr;
    SelectionCoordinator *m_selection = nullptr;
};
