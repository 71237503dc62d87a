// The settings panel of a playlist's extra guide addresses, driven by keys
// on the settings screen, on an M3U playlist of the development server: an
// address is added (one that cannot be read is refused), its failed read is
// shown, and it is removed again; the data box keeps the list.
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <clocale>
#include <memory>

#include "blocs/content/content_bloc.h"
#include "dev_server.h"
#include "l10n/app_localizations.h"
#include "quick_items.h"
#include "screen_host.h"
#include "repositories/content/content_repository.h"
#include "repositories/guide/guide_repository.h"
#include "repositories/storage/storage_keys.h"
#include "repositories/storage/storage_repository.h"
#include "shared/config/app_services.h"
#include "shared/config/my_app.h"
#include "shared/utils/app_globals.h"
#include "shared/config/app_environment.h"

using Status = Enums::ContentProcessStatus;
using namespace Qt::StringLiterals;

class TestGuideSources : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    std::unique_ptr<DevServer> m_server;
    std::unique_ptr<AppServices> m_services;
    std::unique_ptr<MyApp> m_app;
    ScreenHost m_host;

    void key(int k) { QTest::keyClick(m_host.window.get(), Qt::Key(k)); }
    void type(const QString &text)
    {
        for (const QChar c : text)
            QTest::keyClick(m_host.window.get(), char(c.toLatin1()));
    }
    QQuickItem *item(QQuickItem *root, const char *name)
    {
        // The dialog's content lives in the window's overlay, not under the screen.
        QQuickItem *found = findItem(root, QString::fromLatin1(name));
        return found ? found : findItem(m_host.window->contentItem(), QString::fromLatin1(name));
    }
    QStringList stored() { return AppEnvironment::current().context()->data.list(StorageKeys::GUIDE_URLS); }
    QStringList shownFailures(QQuickItem *panel)
    {
        QObject *c = panel->property("controller").value<QObject *>();
        return c->property("failures").toStringList();
    }

private Q_SLOTS:
    void initTestCase()
    {
        std::setlocale(LC_NUMERIC, "C");
        m_server = std::make_unique<DevServer>();
        QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorString()));
        AppGlobals::instance().providerApiUrl.clear();
        AppGlobals::instance().isM3uPlaylist = true;
        m_services = std::make_unique<AppServices>();
        m_services->content().guides().setCacheFolder(m_dir.filePath(u"cache/guides"_s));
        StorageRepository &storage = m_services->storage();
        storage.setStoragePath(m_dir.filePath(u"localData"_s));
        QVERIFY(QCoro::waitFor(storage.initCoreStorage()));
        QVERIFY(QCoro::waitFor(storage.initDataStroage(u"m3u"_s)));
        m_app = std::make_unique<MyApp>(*m_services, u"en"_s);
        AppLocalizations::instance()->setLanguage(u"en"_s);
        m_app->content()->loadContents(m_server->baseUrl()
                                       + u"/get.php?username=demo&password=demo-pass&type=m3u_plus"_s);
        QTRY_COMPARE_WITH_TIMEOUT(m_app->content()->status(), Status::LOADED, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(m_services->content().guides().isReady(), 30000);
        QVERIFY(m_host.open(QSize(1600, 900)));
    }
    void cleanupTestCase()
    {
        m_host.close();
        m_app.reset();
    }

    void addShowFailureAndRemoveByKeys()
    {
        QString error;
        std::unique_ptr<QQuickItem> screen = m_host.create("import Vantoro.Settings\nSettingScreen { focus: true }", &error);
        QVERIFY2(screen, qPrintable(error));
        QTRY_VERIFY(screen->hasActiveFocus());

        // Below the last entry of the grid: the button, and Enter opens the panel.
        for (int i = 0; i < 12; ++i)
            key(Qt::Key_Down);
        QQuickItem *button = item(screen.get(), "guideSourcesButton");
        QTRY_VERIFY(button->hasActiveFocus());
        key(Qt::Key_Return);
        QQuickItem *panel = nullptr;
        QTRY_VERIFY((panel = item(screen.get(), "guideSourcesPanel")));
        QQuickItem *field = item(panel, "guideAddressField");
        QTRY_VERIFY(field->hasActiveFocus());
        QQuickItem *list = item(panel, "guideAddressList");
        QCOMPARE(list->property("count").toInt(), 0);

        // An address of another kind is refused, with the reason shown.
        type(u"ftp://example.org/guide.xml"_s);
        key(Qt::Key_Return);
        QTRY_VERIFY(item(panel, "guideAddressError")->isVisible());
        QCOMPARE(list->property("count").toInt(), 0);
        QVERIFY(stored().join(QString()).isEmpty());

        // A web address is kept; its read fails, and the panel says so.
        field->setProperty("text", QString());
        const QString missing = m_server->baseUrl() + u"/no-such-guide.xml"_s;
        type(missing);
        key(Qt::Key_Return);
        QTRY_COMPARE(list->property("count").toInt(), 1);
        QVERIFY(!item(panel, "guideAddressError")->isVisible());
        QCOMPARE(stored(), QStringList{missing});
        const auto failedHere = [&] {
            const QStringList f = shownFailures(panel);
            return std::any_of(f.begin(), f.end(), [](const QString &s) { return s.contains(u"no-such-guide"_s); });
        };
        QTRY_VERIFY_WITH_TIMEOUT(failedHere(), 20000);
        QTRY_VERIFY(item(panel, "guideFailureList")->property("count").toInt() > 0);

        // Down to the row, Delete removes it; the failure goes with the next read.
        key(Qt::Key_Down);
        QTRY_VERIFY(list->hasActiveFocus());
        key(Qt::Key_Delete);
        QTRY_COMPARE(list->property("count").toInt(), 0);
        QVERIFY(stored().join(QString()).isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(!failedHere(), 20000);
        QTRY_VERIFY(field->hasActiveFocus());
    }
};

int main(int argc, char **argv)
{
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QGuiApplication app(argc, argv);
    TestGuideSources t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_guide_sources.moc"
