#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "exit_question.h"
#include "shared/config/app_environment.h"

// The splash screen's work: the stored device identity, the archive-icon
// setting, the window's close requests (exit question) and the portal
// sign-in, which selects a playlist and asks the shell for the home screen.
class SplashController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString macAddress READ macAddress NOTIFY identityChanged)
    Q_PROPERTY(QString deviceKey READ deviceKey NOTIFY identityChanged)
    // Both the MAC address and the device key are known.
    Q_PROPERTY(bool identityKnown READ identityKnown NOTIFY identityChanged)
    Q_PROPERTY(ExitQuestion *exitQuestion READ exitQuestion CONSTANT)
    // What the start is doing with the portal ("" when nothing to say).
    Q_PROPERTY(QString portalText READ portalText NOTIFY portalTextChanged)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
public:
    explicit SplashController(QObject *parent = nullptr);
    explicit SplashController(AppEnvironment env, QObject *parent = nullptr);

    [[nodiscard]] QString macAddress() const { return m_macAddress; }
    [[nodiscard]] QString deviceKey() const { return m_deviceKey; }
    [[nodiscard]] bool identityKnown() const { return !m_macAddress.isEmpty() && !m_deviceKey.isEmpty(); }
    [[nodiscard]] ExitQuestion *exitQuestion() const { return m_exit; }
    [[nodiscard]] bool active() const { return m_exit->guardsWindow(); }
    void setActive(bool active);
    [[nodiscard]] QString portalText() const;

    // Reads the stored identity and settings, then starts the device
    // identifier and the portal sign-in (once per splash).
    Q_INVOKABLE void start();

Q_SIGNALS:
    void identityChanged();
    void activeChanged();
    void portalTextChanged();

private:
    void readIdentity();

    QString m_macAddress;
    QString m_deviceKey;
    bool m_started = false;
    AppEnvironment m_env;
    ExitQuestion *m_exit;
};
