#pragma once

#include <QString>

// Events of LocalizationBloc.
struct LocalizationEvent {};

// The user picked a UI language (any case, e.g. "pt_BR").
struct SelectLanguage : LocalizationEvent {
    QString code;
};
