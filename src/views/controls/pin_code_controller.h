#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

// The PIN prompt's rules: the field takes digits only, at most four, whatever
// is typed or pasted; OK compares with the parental PIN, unless too many
// wrong PINs pause the tries (PinAttempts), which the refusal line says.
class PinCodeController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(bool wrongAttempt READ wrongAttempt NOTIFY wrongAttemptChanged)
    Q_PROPERTY(QString refusal READ refusal NOTIFY refusalChanged)
    // No PIN is known (lost with damaged saved data): the four digits entered
    // become the new PIN.
    Q_PROPERTY(bool mustSetPin READ mustSetPin NOTIFY mustSetPinChanged)
public:
    static constexpr int MAX_DIGITS = 4;

    explicit PinCodeController(QObject *parent = nullptr);

    [[nodiscard]] QString text() const { return m_text; }
    // Keeps the digits of `text`, at most four.
    void setText(const QString &text);
    [[nodiscard]] bool wrongAttempt() const { return m_wrong; }
    // While tries are paused: the line saying for how long; else empty.
    [[nodiscard]] QString refusal() const { return m_refusal; }
    [[nodiscard]] bool mustSetPin() const;

    // The digits of `text`, at most four.
    [[nodiscard]] Q_INVOKABLE static QString digitsOnly(const QString &text);
    // True when the text is the parental PIN; otherwise the field is emptied
    // and the wrong-attempt line shown.
    Q_INVOKABLE bool submit();

Q_SIGNALS:
    void textChanged();
    void wrongAttemptChanged();
    void refusalChanged();
    void mustSetPinChanged();
    void accepted();

private:
    void setWrong(bool wrong);
    void updateRefusal();

    QString m_text;
    bool m_wrong = false;
    QString m_refusal;
    QTimer m_refusalTick; // counts the pause down on screen
};
