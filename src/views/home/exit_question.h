#pragma once

#include <QMetaObject>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The exit question of the splash and home screens: asked by Escape, the
// exit section and, while a screen guards the window, by every request to
// close the window (its close button, Alt+F4), which then keeps the window
// open. Its yes ends the application through AppWindow::closeNow(), the one
// place the application quits from.
class ExitQuestion : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the splash and home controllers")
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY isOpenChanged)
    Q_PROPERTY(bool guardsWindow READ guardsWindow WRITE setGuardsWindow NOTIFY guardsWindowChanged)
public:
    static constexpr int HEIGHT = 250;

    explicit ExitQuestion(QObject *parent = nullptr);
    ~ExitQuestion() override;

    [[nodiscard]] bool isOpen() const { return m_open; }
    // While set, a request to close the window asks this question instead.
    // Several screens may guard at once (one replacing the other); the window
    // refuses to close while any of them does.
    [[nodiscard]] bool guardsWindow() const { return m_guards; }
    void setGuardsWindow(bool guards);

    // Shows the question (once: a second ask while it is open does nothing).
    Q_INVOKABLE void ask();
    // Its yes: ends the application.
    Q_INVOKABLE void confirm();

    // How many questions guard the window now.
    [[nodiscard]] static int guardCount();

Q_SIGNALS:
    void isOpenChanged();
    void guardsWindowChanged();

private:
    void setOpen(bool open);

    bool m_open = false;
    bool m_guards = false;
    QMetaObject::Connection m_closeRequests;
};
