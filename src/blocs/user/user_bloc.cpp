/*
 * Publishes an expiry in two states around a short wait, so listeners see the status change before
 * the text arrives.
 */
#include "user_bloc.h"

#include <QCoroTimer>

using Status = Enums::UserProcessStatus;

UserBloc::UserBloc(QObject *parent) : Bloc(UserState{}, parent) {}

void UserBloc::updateExpired(const QString &expireAt)
{
    dispatch(&UserBloc::onUpdateExpired, UserExpiredUpdate{{}, expireAt});
}

QCoro::Task<> UserBloc::onUpdateExpired(UserExpiredUpdate event)
{
    QPointer<UserBloc> self(this);
    emitWith([](const UserState &s) { return s.copyWith(Status::EXPIRE_UPDATE); });
    auto waiting = QCoro::sleepFor(UPDATE_DELAY);
    co_await std::move(waiting);
    // The bloc may be destroyed during the wait, so nothing of it is used before this check.
    if (!self)
        co_return;
    emitWith([&](const UserState &s) { return s.copyWith(Status::EXPIRE_UPDATED, event.expireAt); });
    Q_EMIT expiryUpdated(event.expireAt);
}
