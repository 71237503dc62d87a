#pragma once

#include <QLocale>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <QCoroTask>

#include <memory>

#include "shared/utils/vantoro_export.h"

class ContentBloc;
class ContentSource;
class EpisodsBloc;
class LocalizationBloc;
class PlayListBloc;
class UserBloc;
class StorageRepository;
class QQmlEngine;
class QJSEngine;

// The root of the screen tree: owns the state holders (each created on its
// first lookup and then shared), resolves the UI language at first start and
// gives the shell its locale, rebuilt whenever LocalizationBloc publishes.
// Another holder joins like `localization`: a CONSTANT pointer property whose
// getter creates the holder (parented to the root) on first use.
//
// The playlist repository posts to `playlists`, `user` and `content`
// (attached on construction).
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
    Q_PROPERTY(QString languageCode READ languageCode NOTIFY localeChanged)
    Q_PROPERTY(QString localeName READ localeName NOTIFY localeChanged)
    Q_PROPERTY(QStringList supportedLocales READ supportedLocales CONSTANT)
public:
    // Resolves the language with the system language `systemLanguage` (empty
    // when the system locale could not be read).
    MyApp(StorageRepository &storage, const QString &systemLanguage, QObject *parent = nullptr);
    ~MyApp() override;
    static MyApp *instance();
    static MyApp *create(QQmlEngine *, QJSEngine *);

    // The UI language at first start: the stored "language-code" when it is set
    // (nothing written); otherwise the system language in canonical form when
    // it is supported, else "en"; that choice is stored.
    static QString resolveLanguage(StorageRepository &storage, const QString &systemLanguage);

    LocalizationBloc *localization();
    // The catalogue (loading through the registry's content repository, the
    // history through its player repository) and the open series' episodes.
    ContentBloc *content();
    EpisodsBloc *episods();
    PlayListBloc *playlists();
    UserBloc *user();

    // Start-up hook until the splash screen exists (it takes this over): gets
    // the device identifier, then signs in to the portal (which publishes the
    // playlists and selects one).
    QCoro::Task<> startPortalSignIn();

    // The shell's language code (lower case) and locale.
    [[nodiscard]] QString languageCode() const { return m_languageCode; }
    [[nodiscard]] QLocale locale() const { return m_locale; }
    [[nodiscard]] QString localeName() const { return m_locale.name(); }
    [[nodiscard]] static QStringList supportedLocales();

Q_SIGNALS:
    void localeChanged();

private:
    void applyLanguage();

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
};
