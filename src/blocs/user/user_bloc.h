#pragma once

#include <QtQml/qqmlregistration.h>
#include <chrono>

#include "blocs/bloc_base.h"
#include "user_event.h"
#include "user_state.h"

// Holds the expiry of the selected provider account for the home screen.
// updateExpired() publishes EXPIRE_UPDATE and, 50 ms later, EXPIRE_UPDATED
// with the new text. A sign-in without an expiry posts nothing, so the
// previous value stays for the whole run.
class VANTORO_EXPORT UserBloc : public Bloc<UserState>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Provided by the application root")
    Q_PROPERTY(Enums::UserProcessStatus status READ status NOTIFY statusChanged)
    Q_PROPERTY(QString expireAt READ expireAt NOTIFY expireAtChanged)
public:
    static constexpr std::chrono::milliseconds UPDATE_DELAY{50};

    explicit UserBloc(QObject *parent = nullptr);

    [[nodiscard]] Enums::UserProcessStatus status() const { return state().status; }
    [[nodiscard]] QString expireAt() const { return state().expireAt; }

    // Queues a UserExpiredUpdate event.
    Q_INVOKABLE void updateExpired(const QString &expireAt);

Q_SIGNALS:
    void statusChanged();
    void expireAtChanged();
    // An update was published (EXPIRE_UPDATED), with the text it carried,
    // also when the text is the one already held.
    void expiryUpdated(const QString &expireAt);

protected:
    bool isSameState(const UserState &a, const UserState &b) const override { return a == b; }
    void announceChanges(const UserState &before, const UserState &after) override
    {
        announce(before.status, after.status, &UserBloc::statusChanged);
        announce(before.expireAt, after.expireAt, &UserBloc::expireAtChanged);
    }

private:
    QCoro::Task<> onUpdateExpired(UserExpiredUpdate event);
};
