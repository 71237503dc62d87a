// Start-up: language resolution, locale mapping, the settings file, the start
// sequence against a temporary storage folder, its failure exits, and the
// process-wide HTTP client factory.
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QNetworkReply>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <zlib.h>

#include <csignal>
#if defined(Q_OS_UNIX)
#include <sys/types.h>
#include <signal.h>
#endif

#include "l10n/app_localizations.h"
#include "repositories/storage/storage_keys.h"
#include "blocs/localization/localization_bloc.h"
#include "repositories/storage/hive_box.h"
#include "repositories/storage/storage_repository.h"
#include "views/controls/popup_service.h"
#include "shared/config/app_services.h"
#include "shared/config/application.h"
#include "shared/config/env_file.h"
#include "shared/config/my_app.h"
#include "shared/extensions/my_http_overrides.h"
#include "shared/utils/app_globals.h"
#include "shared/utils/languages.h"

namespace {
// QVERIFY only returns from the function it stands in, so a failed open here marks the test as
// failed but lets the calling test run on without the file. The text reaches the disk when `f` is
// destroyed at the end of the function, so a caller may start a reader straight after the call.
void writeFile(const QString &path, const QByteArray &text)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text);
}
} // namespace

// Each slot builds its own temporary folder and passes it in, so the slots share no files. The
// language, locale and settings slots call one function or object directly, the start slots drive
// an Application inside this process, and the last process slots run the built executable, where
// exit codes, standard error and signals can be observed from outside.
class TestStartup : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The rows with an empty `stored` stand for a first start, where only the system code decides.
    // Old codes are translated before the check for support, which is why "iw" ends as "he" while
    // "ji" still falls back to "en". A stored code beats the system code even when both are
    // usable, as with "pt_br" over "de".
    void languageResolution_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("expected");
        QTest::newRow("old Hebrew code") << ""
                                         << "iw"
                                         << "he";
        QTest::newRow("old Indonesian code") << ""
                                             << "in"
                                             << "id";
        QTest::newRow("unsupported Japanese") << ""
                                              << "ja"
                                              << "en";
        QTest::newRow("old Yiddish code, unsupported") << ""
                                                       << "ji"
                                                       << "en";
        QTest::newRow("Portuguese system gives Portugal") << ""
                                                          << "pt"
                                                          << "pt";
        QTest::newRow("upper-case system code") << ""
                                                << "DE"
                                                << "de";
        QTest::newRow("system locale unreadable") << ""
                                                  << ""
                                                  << "en";
        QTest::newRow("stored Brazilian wins") << "pt_br"
                                               << "de"
                                               << "pt_br";
        QTest::newRow("stored Portuguese wins") << "pt"
                                                << "iw"
                                                << "pt";
    }
    // Resolution both returns a code and writes it back, so the second comparison reads the core
    // box again. For the row "DE" the box starts without an entry and must hold "de" afterwards,
    // and the next start then finds a stored choice. The core storage has to be open before
    // anything is saved to it or resolved from it.
    void languageResolution()
    {
        QFETCH(QString, stored);
        QFETCH(QString, system);
        QFETCH(QString, expected);
        QTemporaryDir storageDir;
        StorageRepository storage;
        storage.setStoragePath(storageDir.path());
        QVERIFY(QCoro::waitFor(storage.initCoreStorage()));
        // An empty column means that no entry is written at all, which is the state of a new
        // installation, rather than an entry with an empty text.
        if (!stored.isEmpty())
            storage.saveCoreData(StorageKeys::LANGUAGE_CODE, stored);
        QCOMPARE(MyApp::resolveLanguage(storage, system), expected);
        QCOMPARE(storage.getCoreData(StorageKeys::LANGUAGE_CODE), expected);
    }

    // The locale must carry the right territory and not just the language: "pt" has to give
    // Portugal, although Brazil is a territory of the same language. Both spellings of the
    // Brazilian code are listed because the stored form is lower case and the list of supported
    // locales uses "pt_BR".
    void localeMapping_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QLocale::Language>("language");
        QTest::addColumn<QLocale::Territory>("territory");
        QTest::newRow("pt_br") << "pt_br" << QLocale::Portuguese << QLocale::Brazil;
        QTest::newRow("pt_BR") << "pt_BR" << QLocale::Portuguese << QLocale::Brazil;
        QTest::newRow("pt") << "pt" << QLocale::Portuguese << QLocale::Portugal;
        QTest::newRow("he") << "he" << QLocale::Hebrew << QLocale::Israel;
        QTest::newRow("de") << "de" << QLocale::German << QLocale::Germany;
    }
    void localeMapping()
    {
        QFETCH(QString, code);
        QFETCH(QLocale::Language, language);
        QFETCH(QLocale::Territory, territory);
        const QLocale locale = Languages::localeFor(code);
        QCOMPARE(locale.language(), language);
        QCOMPARE(locale.territory(), territory);
    }

    // Follows one language change through the whole root object. The stored "pt" must win over the
    // system's "de" at construction, and the later selection must then reach the language code,
    // the locale and the shared string tables. The storage is opened and filled first because the
    // root reads the stored code while it is being built.
    void rootFollowsLanguageSelection()
    {
        QTemporaryDir storageDir;
        AppServices services;
        StorageRepository &storage = services.storage();
        storage.setStoragePath(storageDir.path());
        QVERIFY(QCoro::waitFor(storage.initCoreStorage()));
        storage.saveCoreData(StorageKeys::LANGUAGE_CODE, QStringLiteral("pt"));
        MyApp root(services, QStringLiteral("de"));
        QCOMPARE(root.languageCode(), QStringLiteral("pt"));
        QCOMPARE(root.locale().territory(), QLocale::Portugal);
        QCOMPARE(AppLocalizations::instance()->text(QStringLiteral("delete")), QStringLiteral("Eliminar"));
        QSignalSpy spy(&root, &MyApp::localeChanged);
        // The selection is made with the mixed-case form, yet the root reports "pt_br" below: the
        // code is brought to its lower-case form on the way.
        root.localization()->selectLanguage(QStringLiteral("pt_BR"));
        // The change may arrive through the event loop, so the macro keeps processing events until
        // the signal has been seen. The checks that follow rely on this wait and would otherwise
        // be able to read the old language.
        QTRY_COMPARE(spy.count(), 1);
        QCOMPARE(root.languageCode(), QStringLiteral("pt_br"));
        QCOMPARE(root.locale().territory(), QLocale::Brazil);
        // The string tables follow the selection: a Brazilian text, and the
        // Portuguese one where the Brazilian table has none of its own.
        QCOMPARE(AppLocalizations::instance()->text(QStringLiteral("delete")), QStringLiteral("Excluir"));
        QCOMPARE(AppLocalizations::instance()->text(QStringLiteral("cancel")), QStringLiteral("Cancelar"));
        QCOMPARE(root.supportedLocales().size(), Languages::supportedCodes().size());
        QCOMPARE(root.supportedLocales().at(2), QStringLiteral("pt_BR"));
    }

    // The rows fix the small grammar of the settings file. Only the first equals sign divides key
    // from value, so a query such as "?a=b" survives, and a hash sign starts a comment only at the
    // beginning of a line, so "a#b" is kept whole. Quotes are removed as a pair: a lone opening
    // quote stays part of the value.
    void envParsing_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected"); // "<absent>" when the key must be missing
        QTest::newRow("plain") << QByteArray("API_URL=http://h/api/\n") << "API_URL"
                               << "http://h/api/";
        QTest::newRow("double quotes") << QByteArray("TMDB_KEY=\"abc\"") << "TMDB_KEY"
                                       << "abc";
        QTest::newRow("single quotes") << QByteArray("TMDB_KEY='a b'") << "TMDB_KEY"
                                       << "a b";
        QTest::newRow("unbalanced quote kept") << QByteArray("K=\"abc") << "K"
                                               << "\"abc";
        QTest::newRow("spaces around") << QByteArray("  APP_VERSION = 1.0.0  \n") << "APP_VERSION"
                                       << "1.0.0";
        QTest::newRow("value with =") << QByteArray("API_URL=http://h/?a=b") << "API_URL"
                                      << "http://h/?a=b";
        QTest::newRow("value with #") << QByteArray("K=a#b") << "K"
                                      << "a#b";
        QTest::newRow("CRLF lines") << QByteArray("A=1\r\nK=2\r\n") << "K"
                                    << "2";
        QTest::newRow("empty value") << QByteArray("K=\n") << "K"
                                     << "";
        QTest::newRow("comment line") << QByteArray("# K=1\n") << "K"
                                      << "<absent>";
        QTest::newRow("indented comment") << QByteArray("   #K=1\nX=2") << "K"
                                          << "<absent>";
        QTest::newRow("no equals sign") << QByteArray("K\n") << "K"
                                        << "<absent>";
        QTest::newRow("empty key") << QByteArray("=v\n") << ""
                                   << "<absent>";
        QTest::newRow("later line wins") << QByteArray("K=1\n\nK=2\n") << "K"
                                         << "2";
    }
    // Absent and empty are different results. The marker is also the default for the lookup, so in
    // the row "empty value" a parser that dropped the line would yield "<absent>" instead of ""
    // and fail; a lookup without a default would return an empty string in both cases and hide the
    // difference.
    void envParsing()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        const auto values = EnvFile::parse(text);
        if (expected == u"<absent>")
            QVERIFY(!values.contains(key));
        else
            QCOMPARE(values.value(key, QStringLiteral("<absent>")), expected);
    }

    // Shows what each setting becomes when its line is left out: the portal address and the
    // playlists page turn into empty strings, while the movie-database key and the version turn
    // into the text "null". The playlists page is the web address with "playlists/" added, so it
    // is empty whenever no web address is set.
    void startUpReadsSettings_data()
    {
        QTest::addColumn<QByteArray>("env");
        QTest::addColumn<QString>("portal");
        QTest::addColumn<QString>("movieDbKey");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("playlistsPage"); // the portal website's page "Open Website" opens
        QTest::newRow("all keys") << QByteArray("API_URL=http://127.0.0.1:1/api/\nTMDB_KEY=k\nAPP_VERSION=2.0.0\n"
                                                "PORTAL_WEB_URL=http://127.0.0.1:1/portal/\n")
                                  << "http://127.0.0.1:1/api/"
                                  << "k"
                                  << "2.0.0"
                                  << "http://127.0.0.1:1/portal/playlists/";
        QTest::newRow("no movie-database key") << QByteArray("API_URL=http://x/\nAPP_VERSION=1.0.0\n") << "http://x/"
                                               << "null"
                                               << "1.0.0"
                                               << "";
        // A file with nothing but a comment is still accepted and the start succeeds. Only a file
        // that is empty or blank ends the start, as the rows of startUpFailures show.
        QTest::newRow("comments only") << QByteArray("# nothing set\n") << ""
                                       << "null"
                                       << "null"
                                       << "";
    }
    // Runs a complete start and then reads the results from the process-wide globals. Those
    // globals outlive each Application, so every row must see its own values and not those left by
    // the row before: after "all keys" has set the version to 2.0.0, "comments only" must bring it
    // back to "null".
    void startUpReadsSettings()
    {
        QFETCH(QByteArray, env);
        QFETCH(QString, portal);
        QFETCH(QString, movieDbKey);
        QFETCH(QString, version);
        QFETCH(QString, playlistsPage);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        writeFile(dir.filePath(".env"), env);
        // Neither "deep" nor "data" exists yet, so the start has to create the whole chain down to
        // "localData".
        const QString data = dir.filePath(QStringLiteral("deep/data"));
        {
            // The inner block ends the life of the Application before the last check of this test,
            // which requires that its window has gone with it.
            Application app({data, dir.filePath(".env")});
            QCOMPARE(QCoro::waitFor(app.start()), Application::Result::Started);
            AppGlobals &g = AppGlobals::instance();
            QCOMPARE(g.storagePath, data + QStringLiteral("/localData"));
            QVERIFY(QFileInfo(g.storagePath).isDir()); // created with its parents
            // The expected name is the same on whatever system the test runs; the check has no
            // platform condition.
            QCOMPARE(g.platformName, QStringLiteral("Windows"));
            QCOMPARE(g.portalBaseUrl, portal);
            QCOMPARE(g.movieDbKey, movieDbKey);
            QCOMPARE(g.appVersion, version);
            QCOMPARE(g.portalPlaylistsPage(), playlistsPage);
            QVERIFY(app.services().storage().isCoreOpen());
            QCOMPARE(app.services().storage().storagePath(), g.storagePath);
            // First start stores the resolved language.
            QVERIFY(!app.services().storage().getCoreData(StorageKeys::LANGUAGE_CODE).isEmpty());
            QVERIFY(app.window());
            QVERIFY(app.window()->isVisible());
        }
        QVERIFY(QGuiApplication::topLevelWindows().isEmpty());
    }

    void startUpFailures_data()
    {
        QTest::addColumn<QString>("case_");
        QTest::addColumn<QString>("message");
        QTest::newRow("settings file missing") << "missing"
                                               << "is missing";
        QTest::newRow("settings file empty") << "empty"
                                             << "is empty";
        QTest::newRow("settings file blank") << "blank"
                                             << "is empty";
        QTest::newRow("storage folder cannot be made") << "nofolder"
                                                       << "cannot create the storage folder";
    }
    // Each case prepares exactly one obstacle and expects the setup result, a message naming the
    // cause, and no window. The message is matched by a fragment because the full text may also
    // hold the path, which differs from run to run.
    void startUpFailures()
    {
        QFETCH(QString, case_);
        QFETCH(QString, message);
        QTemporaryDir dir;
        QString data = dir.filePath("data");
        const QString env = dir.filePath(".env");
        // The folder case gets a usable settings file with "A=1", so the start passes the settings
        // step and can only fail on the folder. The blank case holds line breaks and spaces, which
        // must be reported in the same way as a file of zero bytes.
        if (case_ != u"missing")
            writeFile(env, case_ == u"empty"   ? QByteArray()
                           : case_ == u"blank" ? QByteArray("\n  \n")
                                               : QByteArray("A=1\n"));
        if (case_ == u"nofolder") {
            writeFile(dir.filePath("file"), "x");
            data = dir.filePath("file/data"); // a folder cannot live under a file
        }
        Application app({data, env});
        QCOMPARE(QCoro::waitFor(app.start()), Application::Result::SetupFailed);
        QVERIFY2(app.errorString().contains(message), qPrintable(app.errorString()));
        QVERIFY(!app.window());
        QVERIFY(QGuiApplication::topLevelWindows().isEmpty());
    }

    // A frame with a correct checksum that cannot be decoded (a key type the
    // format does not have) is left out: the start goes on with the rest and
    // the user is told once.
    void damagedCoreBoxStarts()
    {
        QTemporaryDir dir;
        const QString data = dir.filePath("data");
        writeFile(dir.filePath(".env"), "API_URL=http://127.0.0.1:1/\n");
        // The first four bytes are the frame length 9 in little-endian order: 4 for the length
        // itself, 1 for the key type and 4 for the checksum added below. The size is passed
        // explicitly because the literal contains zero bytes and would otherwise be cut after its
        // first byte.
        QByteArray bad("\x09\0\0\0\x02", 5);
        // The checksum covers the length and the body and is appended with its lowest byte first.
        // It has to be right, because a wrong one would make the box treat the rest of the file as
        // a damaged tail instead of leaving out a single frame.
        const quint32 crc = quint32(crc32(0, reinterpret_cast<const Bytef *>(bad.constData()), uInt(bad.size())));
        for (int i = 0; i < 4; ++i)
            bad.append(char((crc >> (8 * i)) & 0xff));
        QByteArray good;
        {
            QDir().mkpath(data + "/localData");
            // The good entry is written through the box itself, so the file begins with a regular
            // frame whose value must survive both starts.
            auto box = HiveBox::open(data + "/localData", StorageRepository::CORE_BOX_NAME);
            QVERIFY(box);
            box->putText(HiveKey::fromText(StorageKeys::TIME_FORMAT), QStringLiteral("24-hour"));
            QVERIFY(box->flush());
            // Closing releases the lock. The Application opens the same box below and would be
            // refused while this one still held it.
            box->close();
            QFile f(data + "/localData/hive-opal-xtream-box.hive");
            QVERIFY(f.open(QIODevice::ReadWrite | QIODevice::Append));
            f.write(bad);
        }
        // The popup service is shared by the whole process, so one spy made before the loop counts
        // the messages of both starts together.
        QSignalSpy toasts(PopupService::instance(), &PopupService::toastRequested);
        // The first pass meets the bad frame, drops it from the file and reports it. The second
        // pass opens the file that the first one left behind, so a total of one message proves
        // that the removal reached the disk.
        for (int start = 0; start < 2; ++start) {
            Application app({data, dir.filePath(".env")});
            QCOMPARE(QCoro::waitFor(app.start()), Application::Result::Started);
            QCOMPARE(app.services().storage().getCoreData(StorageKeys::TIME_FORMAT), QStringLiteral("24-hour"));
            QVERIFY(app.window());
        }
        // Told at the first start only: the frame is gone from the file.
        QCOMPARE(toasts.size(), 1);
        QCOMPARE(toasts.first().first().toString(), StorageRepository::DATA_RESET_TEXT);
    }

    // A data folder that cannot be made ends the start with a window that
    // says why (the system's reason too), closed by its button.
    void storageFolderFailureIsShown()
    {
        QTemporaryDir dir;
        writeFile(dir.filePath(".env"), "API_URL=http://127.0.0.1:1/\n");
        writeFile(dir.filePath("file"), "x");
        Application app({dir.filePath("file/data"), dir.filePath(".env")});
        QString shown;
        // launch() does not return until the failure window is closed, so the test cannot act
        // after the call. This timer fires inside the event loop that launch() runs, looks for the
        // window every 20 ms and presses the button from there.
        QTimer poll;
        poll.setInterval(20);
        connect(&poll, &QTimer::timeout, this, [&] {
            for (QWindow *w : QGuiApplication::topLevelWindows()) {
                auto *window = qobject_cast<QQuickWindow *>(w);
                if (!window || window->objectName() != u"startFailure" || !window->isVisible())
                    continue;
                QQuickItem *text = window->findChild<QQuickItem *>("startFailureText");
                QQuickItem *close = window->findChild<QQuickItem *>("startFailureClose");
                // Leaving the callback here is no failure: the timer stays active and the next
                // tick looks again, once the items exist and the window can take a click.
                if (!text || !close || !QTest::qWaitForWindowExposed(window, 5000))
                    return;
                // The text is copied before the click, because the click closes the window and the
                // items may be gone afterwards.
                shown = text->property("text").toString();
                QTest::mouseClick(window, Qt::LeftButton, {},
                                  close->mapToScene(QPointF(close->width() / 2, close->height() / 2)).toPoint());
            }
        });
        poll.start();
        // Exit code 2 stands for a failed setup. The executable test below expects the same code
        // for a bad settings file, while a window that cannot be created gives 1.
        QCOMPARE(app.launch(), 2);
        QVERIFY2(shown.contains("cannot create the storage folder"), qPrintable(shown));
        QVERIFY2(shown.contains("Not a directory"), qPrintable(shown));
    }

    // The two rows fail at different points. The first file is valid QML and loads, but its root
    // is an Item and cannot serve as a window; the second has a property without a value and does
    // not even compile.
    void windowThatCannotBeCreatedGivesOne_data()
    {
        QTest::addColumn<QByteArray>("qml");
        QTest::newRow("root is not a window") << QByteArray("import QtQuick\nItem {}\n");
        QTest::newRow("broken shell") << QByteArray("import QtQuick\nWindow { nonsense: }\n");
    }
    void windowThatCannotBeCreatedGivesOne()
    {
        QFETCH(QByteArray, qml);
        QTemporaryDir dir;
        writeFile(dir.filePath(".env"), "API_URL=http://x/\n");
        writeFile(dir.filePath("Shell.qml"), qml);
        // The third member replaces the regular shell with the file written above. Settings and
        // data folder are usable, so the start gets past its setup and the failure must come from
        // the window.
        Application app({dir.filePath("data"), dir.filePath(".env"), QUrl::fromLocalFile(dir.filePath("Shell.qml"))});
        QCOMPARE(app.launch(), 1);
        QVERIFY(app.errorString().contains("window could not be created"));
        QVERIFY(!app.window());
    }

    void executableExitsWithOneLine_data()
    {
        QTest::addColumn<QString>("envText"); // "<none>": no file at all
        QTest::addColumn<QString>("needle");
        QTest::newRow("missing") << "<none>"
                                 << "is missing";
        QTest::newRow("empty") << ""
                               << "is empty";
    }
    // Runs the real program, since the count of lines on standard error and the exit code can only
    // be judged from outside the process. The single line must name both the cause and the
    // settings file, so that a user can tell which path was tried.
    void executableExitsWithOneLine()
    {
        QFETCH(QString, envText);
        QFETCH(QString, needle);
        QTemporaryDir dir;
        const QString env = dir.filePath("settings.env");
        if (envText != u"<none>")
            writeFile(env, envText.toUtf8());
        // Qt checks that the runtime folder belongs to the user and is closed to others, and
        // prints a warning if it is not. Such a warning would be a second line on standard error
        // and would break the count below, so the test supplies a private folder with owner rights
        // only.
        QDir(dir.path()).mkpath("runtime");
        QFile::setPermissions(dir.filePath("runtime"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QProcess p;
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert("VANTORO_DATA_DIR", dir.filePath("data"));
        e.insert("VANTORO_ENV_FILE", env);
        // The offscreen platform lets the program create its windows on a machine without a
        // display.
        e.insert("QT_QPA_PLATFORM", "offscreen");
        e.insert("XDG_RUNTIME_DIR", dir.filePath("runtime"));
        p.setProcessEnvironment(e);
        p.start(QStringLiteral(VANTORO_BINARY_DIR "/bin/vantoro"), {});
        QVERIFY(p.waitForFinished(20000));
        // The exit code has a meaning only after a normal exit, so the status is compared first.
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 2);
        // The output is trimmed before it is split, because the line break at its end would
        // otherwise add an empty second entry to the list.
        const QList<QByteArray> lines = p.readAllStandardError().trimmed().split('\n');
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().contains(needle.toUtf8()), lines.first().constData());
        QVERIFY(lines.first().contains(env.toUtf8()));
    }

    // A SIGTERM (or SIGINT) ends the program as an ordinary exit does: the
    // boxes close and leave no lock files behind.
    void terminationSignalRemovesLockFiles_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
    }
    void terminationSignalRemovesLockFiles()
    {
#if !defined(Q_OS_UNIX)
        QSKIP("signals are a Unix matter");
#else
        QFETCH(int, signal);
        QTemporaryDir dir;
        writeFile(dir.filePath("settings.env"), "API_URL=http://127.0.0.1:1/portal/api/\n");
        QDir(dir.path()).mkpath("runtime");
        QFile::setPermissions(dir.filePath("runtime"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QProcess p;
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert("VANTORO_DATA_DIR", dir.filePath("data"));
        e.insert("VANTORO_ENV_FILE", dir.filePath("settings.env"));
        e.insert("QT_QPA_PLATFORM", "offscreen");
        e.insert("XDG_RUNTIME_DIR", dir.filePath("runtime"));
        // Turns on the debug category whose message tells the test that the signal handling is in
        // place.
        e.insert("QT_LOGGING_RULES", "vantoro.startup.debug=true");
        p.setProcessEnvironment(e);
        p.start(QStringLiteral(VANTORO_BINARY_DIR "/bin/vantoro"), {});
        QVERIFY(p.waitForStarted());
        QByteArray err;
        // The signal must not be sent before the handlers are installed, since its default action
        // would kill the process at once and leave the lock behind. The macro evaluates the
        // expression repeatedly, and each round appends what has arrived, so the message is found
        // even if it comes in several pieces.
        QTRY_VERIFY_WITH_TIMEOUT((err += p.readAllStandardError()).contains("SIGTERM and SIGINT end the event loop"),
                                 20000);
        const QString lock = dir.filePath("data/localData/hive-opal-xtream-box.lock");
        // Without this check the test would also pass if the program had never locked the box.
        QVERIFY(QFile::exists(lock));
        ::kill(pid_t(p.processId()), signal);
        QVERIFY(p.waitForFinished(20000));
        // A process killed by the signal would be reported as a crash. A normal exit with code 0
        // shows that the event loop ended and the shutdown code ran.
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 0);
        QVERIFY(!QFile::exists(lock));
        // The check above covers the core box alone; this listing catches a lock left by some
        // other box in the same folder.
        const QStringList left = QDir(dir.filePath("data/localData")).entryList({"*.lock"}, QDir::Files);
        QVERIFY2(left.isEmpty(), qPrintable(left.join(u' ')));
#endif
    }

    void httpClientsSendDefaultAgent_data()
    {
        QTest::addColumn<QString>("client");
        QTest::addColumn<QByteArray>("ownAgent");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("plain client") << "plain" << QByteArray() << QByteArray("Vantoro");
        QTest::newRow("QML image client") << "qml" << QByteArray() << QByteArray("Vantoro");
        QTest::newRow("request with its own agent") << "plain" << QByteArray("Custom/1") << QByteArray("Custom/1");
    }
    // Compares what really goes over the wire: a small local server records the request, and the
    // test looks for the header in the recorded bytes. Qt adds a User-Agent of its own when a
    // request has none, so the default set by the factory must be seen in the request itself.
    void httpClientsSendDefaultAgent()
    {
        QFETCH(QString, client);
        QFETCH(QByteArray, ownAgent);
        QFETCH(QByteArray, expected);
        QTcpServer server;
        // No port is given, so the system picks a free one, and the request below asks the server
        // for its number.
        QVERIFY(server.listen(QHostAddress::LocalHost));
        QByteArray received;
        connect(&server, &QTcpServer::newConnection, this, [&] {
            QTcpSocket *s = server.nextPendingConnection();
            connect(s, &QTcpSocket::readyRead, s, [&, s] {
                received += s->readAll();
                // A request can arrive in several pieces. The blank line marks the end of the
                // headers, and a GET has no body, so the answer is sent only when the whole
                // request has been recorded.
                if (received.contains("\r\n\r\n")) {
                    s->write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nCache-Control: max-age=60\r\n\r\nok");
                    s->disconnectFromHost();
                }
            });
        });
        // Declared before the engine and therefore destroyed after it, so the folder still exists
        // while the engine's client and its disk cache are taken down.
        QTemporaryDir cacheDir;
        QQmlApplicationEngine engine;
        QNetworkAccessManager *nam = nullptr;
        std::unique_ptr<QObject> owner(new QObject);
        if (client == u"qml") {
            MyHttpOverrides::install(engine, cacheDir.path());
            // The engine creates its manager through the factory installed on the line before, so
            // the installation has to come first.
            nam = engine.networkAccessManager();
            auto *cache = qobject_cast<QNetworkDiskCache *>(nam->cache());
            QVERIFY(cache);
            QVERIFY(cache->cacheDirectory().startsWith(cacheDir.path() + u'/'));
        } else {
            nam = MyHttpOverrides::createHttpClient(owner.get());
        }
        QNetworkRequest req(QUrl(QStringLiteral("http://127.0.0.1:%1/x").arg(server.serverPort())));
        if (!ownAgent.isEmpty())
            req.setRawHeader("User-Agent", ownAgent);
        QNetworkReply *reply = nam->get(req);
        QTRY_VERIFY(reply->isFinished());
        QCOMPARE(reply->error(), QNetworkReply::NoError);
        // The line break after the expected value makes the match exact at its end: a header with
        // a version or other text appended to the default agent would not pass.
        QVERIFY2(received.contains("User-Agent: " + expected + "\r\n"), received.constData());
        reply->deleteLater();
    }
};

// The tests open real windows and load QML, so they need a main function that creates a GUI
// application.
QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
