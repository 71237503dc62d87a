#pragma once

#include <QHash>
#include <QJSValue>
#include <QObject>
#include <QRectF>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

#include <functional>

// The pop-ups every screen shows: a toast, a framed dialog, a yes/no question,
// the PIN question and a busy indicator. Screens call the operations from QML
// (callbacks are JavaScript functions); C++ callers use the same operations
// with std::function callbacks. Either way the service only emits a request;
// the pop-up host of the window (PopupHost.qml) shows it and reports the
// answer back through answer().
class PopupService : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int progressingDepth READ progressingDepth NOTIFY progressingChanged)
public:
    static constexpr int TOAST_DEFAULT_WIDTH = 300;
    static constexpr int TOAST_MS = 1000;

    // The one service; QML gets the same object (see Navigation::instance).
    static PopupService *instance();
    static PopupService *create(class QQmlEngine *, class QJSEngine *);

    // Where a toast of `width` (<= 0: the default 300) sits in a window of
    // `window` size: centred, never wider than the window, `bottomPadding`
    // above the bottom edge (< 0: half the height minus 30, the middle).
    [[nodiscard]] Q_INVOKABLE static QRectF toastRect(QSizeF window, qreal width, qreal height,
                                                      qreal bottomPadding = -1);

    Q_INVOKABLE void showToast(const QString &message, int width = TOAST_DEFAULT_WIDTH, int bottomPadding = -1);
    // A framed box holding `content`, a QML component (or a plain text when it
    // is a string); a click on the barrier closes it.
    Q_INVOKABLE void showAlertDialog(const QJSValue &content, const QString &title, int height, int width);
    Q_INVOKABLE void showYesNoAlertDialog(const QJSValue &onYes, const QString &message, const QString &title,
                                          int height, const QJSValue &onCancel = QJSValue());
    Q_INVOKABLE void showLockAlert(const QJSValue &onSuccess);
    // The busy box; hideProgressing() closes the latest one. A click on the
    // barrier does not close it.
    Q_INVOKABLE void showProgressing();
    Q_INVOKABLE void hideProgressing();

    // `onDismiss` runs when the box closes without an answer (barrier, Escape).
    void showYesNo(const QString &message, const QString &title, int height, std::function<void()> onYes,
                   std::function<void()> onCancel = {}, std::function<void()> onDismiss = {});
    void showLock(std::function<void()> onSuccess);

    [[nodiscard]] int progressingDepth() const { return m_progressing; }

    // Called by the host: the question `id` was answered with yes/right PIN
    // (`accepted`) or no/cancel; the callbacks run after the box has closed.
    Q_INVOKABLE void answer(int id, bool accepted);
    // The question `id` was closed without an answer: neither the yes nor the
    // cancel callback runs (a C++ caller's dismiss callback does).
    Q_INVOKABLE void dismiss(int id);

Q_SIGNALS:
    void toastRequested(const QString &message, int width, int bottomPadding);
    void alertRequested(const QJSValue &content, const QString &title, int height, int width);
    void yesNoRequested(int id, const QString &message, const QString &title, int height);
    void lockRequested(int id);
    void progressingChanged();

private:
    explicit PopupService(QObject *parent);
    struct Callbacks {
        std::function<void()> accepted;
        std::function<void()> cancelled;
        std::function<void()> dismissed;
    };
    int remember(Callbacks callbacks);
    std::function<void()> wrap(const QJSValue &callback);

    QHash<int, Callbacks> m_pending;
    int m_nextId = 1;
    int m_progressing = 0;
};
