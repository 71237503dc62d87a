/*
 * Relays pop-up requests to a host through signals and keeps the callbacks of open questions until
 * the host reports back. Yes/no and PIN questions store their callbacks under an id, which travels
 * with the signal and returns through answer() or dismiss(). Toasts, alerts and the busy count
 * need no reply and store no callbacks.
 */
#include "popup_service.h"

#include <QCoreApplication>
#include <QJSEngine>
#include <QPointer>
#include <QQmlEngine>

namespace {
// Becomes null when the application object deletes the service, so no dangling pointer is left
// here.
QPointer<PopupService> s_instance;
}

PopupService::PopupService(QObject *parent) : QObject(parent) {}

PopupService *PopupService::instance()
{
    if (!s_instance)
        s_instance = new PopupService(qApp);
    return s_instance;
}

PopupService *PopupService::create(QQmlEngine *, QJSEngine *)
{
    PopupService *service = instance();
    QJSEngine::setObjectOwnership(service, QJSEngine::CppOwnership);
    return service;
}

QRectF PopupService::toastRect(QSizeF window, qreal width, qreal height, qreal bottomPadding)
{
    // The inner qMax keeps the upper bound from falling below 0, as qBound needs an ordered range.
    const qreal w = qBound<qreal>(0, width > 0 ? width : TOAST_DEFAULT_WIDTH, qMax<qreal>(0, window.width()));
    // In an 800 x 600 window, a 300 x 40 toast with padding -1 gets bottom 270, so y is 600 - 270
    // - 40 = 290 and x is 250.
    const qreal bottom = bottomPadding >= 0 ? bottomPadding : window.height() / 2 - 30;
    const qreal y = qBound<qreal>(0, window.height() - bottom - height, qMax<qreal>(0, window.height() - height));
    return {(window.width() - w) / 2, y, w, height};
}

void PopupService::showToast(const QString &message, int width, int bottomPadding)
{
    Q_EMIT toastRequested(message, width, bottomPadding);
}

void PopupService::showAlertDialog(const QJSValue &content, const QString &title, int height, int width)
{
    Q_EMIT alertRequested(content, title, height, width);
}

std::function<void()> PopupService::wrap(const QJSValue &callback)
{
    // An omitted onCancel arrives as undefined and becomes an empty function, which answer()
    // skips.
    if (!callback.isCallable())
        return {};
    return [callback]() mutable { callback.call(); };
}

int PopupService::remember(Callbacks callbacks)
{
    const int id = m_nextId++;
    m_pending.insert(id, std::move(callbacks));
    return id;
}

void PopupService::showYesNoAlertDialog(const QJSValue &onYes, const QString &message, const QString &title, int height,
                                        const QJSValue &onCancel)
{
    showYesNo(message, title, height, wrap(onYes), wrap(onCancel));
}

void PopupService::showYesNo(const QString &message, const QString &title, int height, std::function<void()> onYes,
                             std::function<void()> onCancel, std::function<void()> onDismiss)
{
    // Stored before the signal goes out, since a directly connected host could answer while it is
    // being emitted.
    const int id = remember({std::move(onYes), std::move(onCancel), std::move(onDismiss)});
    Q_EMIT yesNoRequested(id, message, title, height);
}

void PopupService::showLockAlert(const QJSValue &onSuccess)
{
    showLock(wrap(onSuccess));
}

void PopupService::showLock(std::function<void()> onSuccess)
{
    // Without a cancel or dismiss callback, giving up on the PIN just drops the entry.
    const int id = remember({std::move(onSuccess), {}, {}});
    Q_EMIT lockRequested(id);
}

void PopupService::showProgressing()
{
    ++m_progressing;
    Q_EMIT progressingChanged();
}

void PopupService::hideProgressing()
{
    // A surplus hide is ignored, so the depth cannot go negative; two shows need two hides.
    if (m_progressing == 0)
        return;
    --m_progressing;
    Q_EMIT progressingChanged();
}

void PopupService::answer(int id, bool accepted)
{
    // take() removes the entry before a callback runs, so the callback may open another question,
    // and a repeated answer finds empty callbacks and does nothing.
    const Callbacks callbacks = m_pending.take(id);
    const std::function<void()> &run = accepted ? callbacks.accepted : callbacks.cancelled;
    if (run)
        run();
}

void PopupService::dismiss(int id)
{
    const Callbacks callbacks = m_pending.take(id);
    if (callbacks.dismissed)
        callbacks.dismissed();
}
