/*
 * Turns page requests into signals and keeps the stack depth reported back through setDepth. The
 * requests leave m_depth alone, so it changes only with such a report. C++ and QML share one
 * object.
 */
#include "navigation.h"

#include <QCoreApplication>
#include <QQmlEngine>

namespace {
Navigation *s_instance = nullptr;
}

Navigation::Navigation(QObject *parent) : QObject(parent) {}

Navigation *Navigation::instance()
{
    if (!s_instance)
        s_instance = new Navigation(qApp);
    return s_instance;
}

Navigation *Navigation::create(QQmlEngine *, QJSEngine *)
{
    Navigation *service = instance();
    // The application object owns the service, so the QML engine must not delete it.
    QJSEngine::setObjectOwnership(service, QJSEngine::CppOwnership);
    return service;
}

void Navigation::push(const QJSValue &page, const QVariantMap &properties)
{
    Q_EMIT pushRequested(page, properties);
}

void Navigation::pop()
{
    // Depth 0, before the first report, is refused like depth 1.
    if (m_depth > 1)
        Q_EMIT popRequested();
}

void Navigation::replaceAll(const QJSValue &page, const QVariantMap &properties)
{
    Q_EMIT replaceAllRequested(page, properties);
}

void Navigation::setDepth(int depth)
{
    if (depth == m_depth)
        return;
    m_depth = depth;
    Q_EMIT depthChanged();
}
