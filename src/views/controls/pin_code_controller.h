#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The PIN prompt's rules: the field takes digits only, at most four, whatever
// is typed or pasted; OK compares with the parental PIN.
class PinCodeController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(bool wrongAttempt READ wrongAttempt NOTIFY wrongAttemptChanged)
    // No PIN is known (lost with damaged saved data): the four digits entered
    // become the new PIN.
    Q_PROPERTY(bool mustSetPin READ mustSetPin NOTIFY mustSetPinChanged)
public:
    static constexpr int MAX_DIGITS = 4;

    using QObject::QObject;

    [[nodiscard]] QString text() const { return m_text; }
    // Keeps the digits of `text`, at most four.
    void setText(const QString &text);
    [[nodiscard]] bool wrongAttempt() const { return m_wrong; }
    [[nodiscard]] bool mustSetPin() const;

    // The digits of `text`, at most four.
    [[nodiscard]] Q_INVOKABLE static QString digitsOnly(const QString &text);
    // True when the text is the parental PIN; otherwise the field is emptied
    // and the wrong-attempt line shown.
    Q_INVOKABLE bool submit();

Q_SIGNALS:
    void textChanged();
    void wrongAttemptChanged();
    void mustSetPinChanged();
    void accepted();

private:
    void setWrong(bool wrong);

    QString m_text;
    bool m_wrong = false;
};
