/*
 * Checks that choosing a language stores its code in lower case and publishes two states, SELECT
 * and then SELECTED. Each test opens a storage in its own temporary folder and initialises it
 * before building the holder on it. The choice is handled later from the event loop, so a test
 * waits for the expected number of stateChanged signals before it reads the holder and the
 * storage.
 */
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "repositories/storage/storage_keys.h"
#include "blocs/localization/localization_bloc.h"
#include "repositories/storage/storage_repository.h"

using Status = Enums::LocalizationProcessStatus;

class TestLocalizationBloc : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void selectStoresLowerCaseAndPublishesSelectThenSelected_data()
    {
        QTest::addColumn<QString>("picked");
        QTest::addColumn<QString>("stored");
        QTest::newRow("Brazilian Portuguese") << "pt_BR"
                                              << "pt_br";
        QTest::newRow("upper case") << "DE"
                                    << "de";
        QTest::newRow("already lower") << "he"
                                       << "he";
    }
    void selectStoresLowerCaseAndPublishesSelectThenSelected()
    {
        QFETCH(QString, picked);
        QFETCH(QString, stored);
        QTemporaryDir storageDir;
        StorageRepository storage;
        storage.setStoragePath(storageDir.path());
        QVERIFY(QCoro::waitFor(storage.initCoreStorage()));
        LocalizationBloc bloc(storage);
        QCOMPARE(bloc.status(), Status::INIT);
        QCOMPARE(bloc.selectedCode(), QString());

        QList<LocalizationState> seen;
        // Copies the state at each signal; read afterwards, the holder would show just the last
        // one.
        connect(&bloc, &BlocObject::stateChanged, this, [&] { seen << bloc.state(); });
        bloc.selectLanguage(picked);
        QVERIFY(seen.isEmpty()); // queued, not run in the caller
        QTRY_COMPARE(seen.size(), 2);
        QCOMPARE(seen[0].status, Status::SELECT);
        QCOMPARE(seen[0].selectedCode, QString()); // code unchanged at SELECT
        QCOMPARE(seen[1].status, Status::SELECTED);
        QCOMPARE(seen[1].selectedCode, stored);
        QCOMPARE(storage.getCoreData(StorageKeys::LANGUAGE_CODE), stored);
    }

    void secondSelectionStartsFromTheFirst()
    {
        QTemporaryDir storageDir;
        StorageRepository storage;
        storage.setStoragePath(storageDir.path());
        QVERIFY(QCoro::waitFor(storage.initCoreStorage()));
        LocalizationBloc bloc(storage);
        QSignalSpy spy(&bloc, &BlocObject::stateChanged);
        bloc.selectLanguage(QStringLiteral("fr"));
        bloc.selectLanguage(QStringLiteral("pt"));
        // Both choices are queued before either runs. Two states for each make four, so the second
        // is neither merged with the first nor dropped, and its code is the one that stays.
        QTRY_COMPARE(spy.count(), 4);
        QCOMPARE(bloc.selectedCode(), QStringLiteral("pt"));
        QCOMPARE(storage.getCoreData(StorageKeys::LANGUAGE_CODE), QStringLiteral("pt"));
    }
};

QTEST_GUILESS_MAIN(TestLocalizationBloc)
#include "tst_localization_bloc.moc"
