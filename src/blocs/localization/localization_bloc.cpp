/*
 * Runs a language choice as a queued event whose handler normalises the code, stores it, publishes
 * it in the state and finally emits languageSelected.
 */
#include "localization_bloc.h"
#include "repositories/storage/storage_keys.h"

#include "repositories/storage/storage_repository.h"

using Status = Enums::LocalizationProcessStatus;

LocalizationBloc::LocalizationBloc(StorageRepository &storage, QObject *parent)
    : Bloc(LocalizationState{}, parent), m_storage(storage)
{}

void LocalizationBloc::selectLanguage(const QString &code)
{
    dispatch(&LocalizationBloc::onSelectLanguage, SelectLanguage{{}, code});
}

bool LocalizationBloc::isSameState(const LocalizationState &a, const LocalizationState &b) const
{
    return a == b;
}

void LocalizationBloc::announceChanges(const LocalizationState &before, const LocalizationState &after)
{
    announce(before.status, after.status, &LocalizationBloc::statusChanged);
    announce(before.selectedCode, after.selectedCode, &LocalizationBloc::selectedCodeChanged);
}

QCoro::Task<> LocalizationBloc::onSelectLanguage(SelectLanguage event)
{
    // "EN" becomes "en" once, here, so the stored value, the state and the signal carry the same
    // code.
    const QString code = event.code.toLower();
    emitWith([](const LocalizationState &s) { return s.copyWith(Status::SELECT); });
    // Saved before SELECTED and languageSelected go out, so the store has been handed the new code
    // by the time listeners react.
    m_storage.saveCoreData(StorageKeys::LANGUAGE_CODE, code);
    emitWith([&](const LocalizationState &s) { return s.copyWith(Status::SELECTED, code); });
    Q_EMIT languageSelected(code);
    co_return;
}
