#pragma once

#include <QString>

#include "shared/utils/enums.h"

// State of LocalizationBloc: an immutable value changed by copy-with-replacement.
struct LocalizationState {
    Enums::LocalizationProcessStatus status = Enums::LocalizationProcessStatus::INIT;
    QString selectedCode; // lower case, empty until a language is selected

    [[nodiscard]] LocalizationState copyWith(Enums::LocalizationProcessStatus newStatus) const
    {
        LocalizationState s = *this;
        s.status = newStatus;
        return s;
    }
    [[nodiscard]] LocalizationState copyWith(Enums::LocalizationProcessStatus newStatus, const QString &newCode) const
    {
        LocalizationState s = *this;
        s.status = newStatus;
        s.selectedCode = newCode;
        return s;
    }

    friend bool operator==(const LocalizationState &, const LocalizationState &) = default;
};
