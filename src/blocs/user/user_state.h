#pragma once

#include <QString>

#include "shared/utils/enums.h"

// State of UserBloc: the selected provider account's expiry as the provider
// sent it (epoch seconds as text), "" when none was sent.
struct UserState {
    Enums::UserProcessStatus status = Enums::UserProcessStatus::INIT;
    QString expireAt;

    [[nodiscard]] UserState copyWith(Enums::UserProcessStatus newStatus) const
    {
        UserState s = *this;
        s.status = newStatus;
        return s;
    }
    [[nodiscard]] UserState copyWith(Enums::UserProcessStatus newStatus, const QString &newExpireAt) const
    {
        UserState s = *this;
        s.status = newStatus;
        s.expireAt = newExpireAt;
        return s;
    }

    friend bool operator==(const UserState &, const UserState &) = default;
};
