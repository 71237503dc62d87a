#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include "shared/utils/vantoro_export.h"
#include "shared/config/app_environment.h"

// The settings panel of the selected playlist's extra guide addresses (web
// addresses or local files, kept in its data box): the list, adding one,
// removing one, and the guide sources that failed at their last read. An
// edit makes the guides be read again with the new list.
class VANTORO_EXPORT GuideSourcesController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList addresses READ addresses NOTIFY addressesChanged)
    Q_PROPERTY(QStringList failures READ failures NOTIFY failuresChanged)
    // Why the latest address could not be added ("" when it was).
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)
public:
    explicit GuideSourcesController(QObject *parent = nullptr);
    explicit GuideSourcesController(const AppEnvironment &env, QObject *parent = nullptr);

    [[nodiscard]] QStringList addresses() const { return m_addresses; }
    [[nodiscard]] QStringList failures() const;
    [[nodiscard]] QString error() const { return m_error; }

    // True when `address` was added (trimmed; an address already listed is not).
    Q_INVOKABLE bool add(const QString &address);
    Q_INVOKABLE void remove(int row);

Q_SIGNALS:
    void addressesChanged();
    void failuresChanged();
    void errorChanged();

private:
    void save(const QStringList &list);
    void setError(const QString &error);

    AppEnvironment m_env;
    QStringList m_addresses;
    QString m_error;
};
