#include "bloc_base.h"

#include <exception>

#include "shared/utils/logging.h"

void BlocObject::run(QCoro::Task<> task)
{
    ++m_running;
    Q_EMIT runningHandlersChanged();
    // The returned task is dropped: the coroutine keeps running on its own and
    // frees itself when it ends.
    guarded(std::move(task), QPointer<BlocObject>(this));
}

QCoro::Task<> BlocObject::guarded(QCoro::Task<> task, QPointer<BlocObject> owner)
{
    try {
        co_await std::move(task);
    } catch (const std::exception &e) {
        qCWarning(lcBloc) << "event handler failed:" << e.what();
    } catch (...) {
        qCWarning(lcBloc) << "event handler failed";
    }
    if (owner) {
        --owner->m_running;
        Q_EMIT owner->runningHandlersChanged();
    }
}
