#pragma once

#include <QJSValue>
#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The window's page stack, as screens see it. Full-window pages (players,
// the splash and home screens) are pushed, popped or made the only page
// through this service; it only emits the request, the shell's StackView
// (Main.qml) carries it out. A page is a QML Component or the URL of a QML
// file; `properties` are set on the page as it is created.
class Navigation : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int depth READ depth NOTIFY depthChanged)
public:
    // The one service; QML gets the same object. (The constructor is
    // private: Qt 6.4 would build a second one for QML from a public
    // default constructor instead of calling create().)
    static Navigation *instance();
    static Navigation *create(class QQmlEngine *, class QJSEngine *);

    Q_INVOKABLE void push(const QJSValue &page, const QVariantMap &properties = {});
    // Removes the top page (never the last one).
    Q_INVOKABLE void pop();
    // Makes `page` the only page (the splash after a reload, the home screen
    // after the sign-in).
    Q_INVOKABLE void replaceAll(const QJSValue &page, const QVariantMap &properties = {});

    [[nodiscard]] int depth() const { return m_depth; }
    // Called by the shell when its stack changed.
    Q_INVOKABLE void setDepth(int depth);

Q_SIGNALS:
    void pushRequested(const QJSValue &page, const QVariantMap &properties);
    void popRequested();
    void replaceAllRequested(const QJSValue &page, const QVariantMap &properties);
    void depthChanged();

private:
    explicit Navigation(QObject *parent);
    int m_depth = 0;
};
