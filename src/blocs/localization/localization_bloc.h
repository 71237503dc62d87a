#pragma once

#include <QtQml/qqmlregistration.h>

#include "blocs/bloc_base.h"
#include "localization_event.h"
#include "localization_state.h"

class StorageRepository;

// Holds the UI language. selectLanguage() stores the lower-cased code under
// "language-code" in the core box and publishes SELECT, then SELECTED.
class VANTORO_EXPORT LocalizationBloc : public Bloc<LocalizationState>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Provided by the application root")
    Q_PROPERTY(Enums::LocalizationProcessStatus status READ status NOTIFY statusChanged)
    Q_PROPERTY(QString selectedCode READ selectedCode NOTIFY selectedCodeChanged)
public:
    explicit LocalizationBloc(StorageRepository &storage, QObject *parent = nullptr);

    [[nodiscard]] Enums::LocalizationProcessStatus status() const { return state().status; }
    [[nodiscard]] QString selectedCode() const { return state().selectedCode; }

    // Queues a SelectLanguage event.
    Q_INVOKABLE void selectLanguage(const QString &code);

Q_SIGNALS:
    void statusChanged();
    void selectedCodeChanged();
    // A language was selected (SELECTED published), with its lower-case code.
    void languageSelected(const QString &code);

protected:
    bool isSameState(const LocalizationState &a, const LocalizationState &b) const override;
    void announceChanges(const LocalizationState &before, const LocalizationState &after) override;

private:
    QCoro::Task<> onSelectLanguage(SelectLanguage event);

    StorageRepository &m_storage;
};
