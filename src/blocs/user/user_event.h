#pragma once

#include <QString>

// Events of UserBloc.
struct UserEvent {};

// The provider sent the account's expiry (epoch seconds as text).
struct UserExpiredUpdate : UserEvent {
    QString expireAt;
};
