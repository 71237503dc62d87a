#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

// Small text rules of the shared controls.
class ControlText : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // A provider rating with one decimal ("7.456" -> "7.5"); "0.0" when the
    // text is empty or not a number.
    [[nodiscard]] Q_INVOKABLE static QString rating(const QString &text);
    // The digits of a PIN text, at most four.
    [[nodiscard]] Q_INVOKABLE static QString pinDigits(const QString &text);
    // True for languages written right to left ("ar", "he").
    [[nodiscard]] Q_INVOKABLE static bool isRightToLeft(const QString &languageCode);
};

// The time of day in the user's time format, refreshed every 10 seconds.
class ClockText : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
public:
    static constexpr int PERIOD_MS = 10000;

    explicit ClockText(QObject *parent = nullptr);
    [[nodiscard]] QString text() const { return m_text; }

Q_SIGNALS:
    void textChanged();

private:
    void tick();

    QTimer m_timer;
    QString m_text;
};
