#pragma once

// What a test waits on instead of sleeping when it checks that a late event
// changes nothing: the answer reached the app's HTTP client (together with
// the development server's request log, see dev_server.h), or the app's own
// timer has fired; and that code resuming after an object was destroyed left
// it alone (KeptAfterDestruction); that a state holder has run every event
// it was sent (settle); that what a finished test set going is over
// (finishBackgroundWork); that a window has drawn what came before
// (frameDrawnAfterNow).
//
//     QNetworkAccessManager *http = MyHttpOverrides::createHttpClient(this);
//     ContentRepository repository(storage, http);
//     TakenAnswers taken(http);
//     ... server.release(...) ...
//     QTRY_VERIFY(taken.has(u"vod_id=5"_s));   // the app has handled the answer
//     QVERIFY(nothing changed);

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>
#include <QByteArray>
#include <QCoreApplication>
#include <QTimer>
#include <algorithm>
#include <cstddef>
#include <new>
#include <utility>

#include "shared/utils/background.h"

// The addresses of the replies `client` has finished (answered, failed or
// aborted), in order. The app's awaits on a reply resume inside the same
// signal, so once an address is here the code waiting on it has run.
class TakenAnswers
{
public:
    explicit TakenAnswers(QNetworkAccessManager *client)
    {
        m_connection = QObject::connect(client, &QNetworkAccessManager::finished, client,
                                        [this](QNetworkReply *reply) { m_urls << reply->url().toString(); });
    }
    ~TakenAnswers() { QObject::disconnect(m_connection); }
    TakenAnswers(const TakenAnswers &) = delete;
    TakenAnswers &operator=(const TakenAnswers &) = delete;

    // How many finished replies' addresses end with `tail`.
    [[nodiscard]] int count(const QString &tail) const
    {
        return int(std::count_if(m_urls.begin(), m_urls.end(), [&](const QString &u) { return u.endsWith(tail); }));
    }
    [[nodiscard]] bool has(const QString &tail) const { return count(tail) > 0; }
    void clear() { m_urls.clear(); }

private:
    QMetaObject::Connection m_connection;
    QStringList m_urls;
};

// Waits until every event queued to a state holder (a `...Bloc`) so far has
// run its handler to the end. Events are queued calls: they are delivered
// first, so that each has started its handler before the count is read.
template<typename Bloc>
bool settle(Bloc &bloc)
{
    QCoreApplication::sendPostedEvents();
    return QTest::qWaitFor([&] { return bloc.runningHandlers() == 0; }, 5000);
}

// Lets what a test set going end before the next test starts: the tasks on
// the background pools (a box being opened holds its files), then the queued
// calls and deleteLater()s they and the test left.
inline void finishBackgroundWork()
{
    Background::pool()->waitForDone();
    Background::urgentPool()->waitForDone();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Waits until `window` has shown a frame whose scene was read after this
// call, once the queued calls left so far are delivered: the second frame
// from now (the first may have been read before). Whatever the scene drew
// with, and what it set going on the render thread, has happened then.
inline bool frameDrawnAfterNow(QQuickWindow *window)
{
    QCoreApplication::sendPostedEvents();
    QSignalSpy swapped(window, &QQuickWindow::frameSwapped);
    for (int frame = 1; frame <= 2; ++frame) {
        window->update();
        if (swapped.count() < frame && !swapped.wait(10000))
            return false;
    }
    return true;
}

// Waits until a timer of the app, started before this call with an interval
// of at most `appIntervalMs`, has fired and its handler has run. Timers of one
// thread fire in the order of their deadlines, so one of twice that interval
// started now fires after it however loaded the machine is.
inline bool appTimerHasFired(int appIntervalMs)
{
    bool fired = false;
    QObject context; // the timer goes with it if the wait gives up
    QTimer::singleShot(2 * appIntervalMs + 1, Qt::PreciseTimer, &context, [&fired] { fired = true; });
    return QTest::qWaitFor([&fired] { return fired; }, 120000);
}

// An object whose storage outlives it: after destroy() its bytes are kept as
// the destructor left them, so a test can show that nothing wrote to the
// object afterwards (a handler that resumed without checking it was still
// alive would). Reads through a dangling pointer are not seen; writes and the
// calls they come with are.
template<typename T>
class KeptAfterDestruction
{
public:
    KeptAfterDestruction() = default;
    ~KeptAfterDestruction()
    {
        if (m_object)
            m_object->~T();
    }
    KeptAfterDestruction(const KeptAfterDestruction &) = delete;
    KeptAfterDestruction &operator=(const KeptAfterDestruction &) = delete;

    template<typename... Args>
    T *create(Args &&...args)
    {
        m_object = new (m_bytes) T(std::forward<Args>(args)...);
        return m_object;
    }
    [[nodiscard]] T *get() const { return m_object; }
    void destroy()
    {
        m_object->~T();
        m_object = nullptr;
        m_left = bytes();
    }
    // True when the storage is as the destructor left it.
    [[nodiscard]] bool untouched() const { return !m_left.isEmpty() && bytes() == m_left; }

private:
    [[nodiscard]] QByteArray bytes() const { return QByteArray(reinterpret_cast<const char *>(m_bytes), sizeof(T)); }

    alignas(T) std::byte m_bytes[sizeof(T)];
    T *m_object = nullptr;
    QByteArray m_left;
};
