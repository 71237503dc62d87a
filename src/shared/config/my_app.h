#pragma once

#include <QLocale>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <QCoroTask>

#include "shared/utils/vantoro_export.h"

class ContentLoadRecorder;
class ContentLoadSink;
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
// The playlist repository posts to `playlists` and `user` and to the content
// sink (attached on construction). Until the catalogue holder plugs in with
// setContentSink(), a ContentLoadRecorder of the root takes the loads.
class VANTORO_EXPORT MyApp : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(LocalizationBloc *localization READ localization CONSTANT)
    Q_PROPERTY(PlayListBloc *playlists READ playlists CONSTANT)
    Q_PROPERTY(UserBloc *user READ user CONSTANT)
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
    PlayListBloc *playlists();
    UserBloc *user();

    // Where selections post the catalogue load and deletions clear it; null
    // goes back to the root's recorder. `sink` must outlive the root.
    void setContentSink(ContentLoadSink *sink);
    [[nodiscard]] ContentLoadSink *contentSink() const { return m_contentSink; }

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
    PlayListBloc *m_playlists = nullptr;
    UserBloc *m_user = nullptr;
    ContentLoadRecorder *m_contentRecorder = nullptr;
    ContentLoadSink *m_contentSink = nullptr;
};
