#pragma once

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "shared/utils/vantoro_export.h"

// The PIN change panel: current PIN, new PIN, confirmation. OK checks the
// three fields, sends the new PIN to the portal and stores it only when the
// portal took it. A PIN is exactly four digits, as the PIN prompt takes it.
class VANTORO_EXPORT PinChangePanel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString current MEMBER m_current NOTIFY fieldsChanged)
    Q_PROPERTY(QString newPin MEMBER m_new NOTIFY fieldsChanged)
    Q_PROPERTY(QString confirm MEMBER m_confirm NOTIFY fieldsChanged)
    Q_PROPERTY(bool currentValid READ currentValid NOTIFY validityChanged)
    Q_PROPERTY(bool newValid READ newValid NOTIFY validityChanged)
    Q_PROPERTY(bool confirmValid READ confirmValid NOTIFY validityChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
public:
    static inline const QString NOT_FOUR_DIGITS = QStringLiteral("The PIN must be exactly four digits");

    using QObject::QObject;

    [[nodiscard]] bool currentValid() const { return m_currentValid; }
    [[nodiscard]] bool newValid() const { return m_newValid; }
    [[nodiscard]] bool confirmValid() const { return m_confirmValid; }
    [[nodiscard]] bool busy() const { return m_busy; }

    // The checks in order; the first failing one decides. Gives the message
    // (empty when all pass) and clears the flags of the fields at fault.
    struct Check {
        QString message;
        bool currentValid = true;
        bool newValid = true;
        bool confirmValid = true;
    };
    [[nodiscard]] static Check check(const QString &current, const QString &newPin, const QString &confirm,
                                     const QString &lockCode);
    [[nodiscard]] static bool isPin(const QString &text);

    // OK: a failed check shows its toast and keeps the panel; otherwise the
    // portal is asked and the panel closes with the outcome's toast.
    Q_INVOKABLE void submit();
    QCoro::Task<> submitAsync();

Q_SIGNALS:
    void fieldsChanged();
    void validityChanged();
    void busyChanged();
    // The panel is done (the PIN was sent, whatever the portal said).
    void finished(bool stored);

private:
    QString m_current, m_new, m_confirm;
    bool m_currentValid = true, m_newValid = true, m_confirmValid = true;
    bool m_busy = false;
};
