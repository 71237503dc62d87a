// An M3U playlist of the development server names its XMLTV guide in its
// header: the live TV screen shows that guide under the preview, driven by keys.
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
#include "repositories/content/content_repository.h"
#include "repositories/guide/guide_repository.h"
#include "repositories/storage/storage_repository.h"
#include "screen_host.h"
#include "shared/config/app_services.h"
#include "shared/config/my_app.h"
#include "shared/utils/app_globals.h"
#include "views/live/channels_controller.h"

using Status = Enums::ContentProcessStatus;
using namespace Qt::StringLiterals;

// Runs the live TV screen against a local development server and checks the guide list through key
// events. The set-up loads the M3U playlist through the content bloc and opens the host window
// once the load reports LOADED; the test then creates the screen in that window. Keys go in
// through the window, and results are read both from the controller and from the QML items, found
// by object name.
class TestGuideScreen : public QObject
{
    Q_OBJECT
private:
    // Members are destroyed in reverse order, so this folder outlives the services whose storage
    // and guide cache lie in it.
    QTemporaryDir m_dir;
    std::unique_ptr<DevServer> m_server;
    std::unique_ptr<AppServices> m_services;
    std::unique_ptr<MyApp> m_app;
    ScreenHost m_host;

    // Needs the window that the host opens at the end of initTestCase; the key goes to whichever
    // item has focus there.
    void key(int k) { QTest::keyClick(m_host.window.get(), Qt::Key(k)); }

private Q_SLOTS:
    void initTestCase()
    {
        // On Unix the application object, already built by QTEST_MAIN, adopts the user's locale,
        // where C number parsing may expect a decimal comma.
        std::setlocale(LC_NUMERIC, "C");
        m_server = std::make_unique<DevServer>();
        QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorString()));
        // No player API: the playlist is read as M3U only.
        AppGlobals::instance().providerApiUrl.clear();
        AppGlobals::instance().isM3uPlaylist = true;
        m_services = std::make_unique<AppServices>();
        m_services->content().guides().setCacheFolder(m_dir.filePath(u"cache/guides"_s));
        StorageRepository &storage = m_services->storage();
        // The path comes before both init calls, and each waitFor blocks until its coroutine has
        // finished.
        storage.setStoragePath(m_dir.filePath(u"localData"_s));
        QVERIFY(QCoro::waitFor(storage.initCoreStorage()));
        QVERIFY(QCoro::waitFor(storage.initDataStroage(u"m3u"_s)));
        m_app = std::make_unique<MyApp>(*m_services, u"en"_s);
        AppLocalizations::instance()->setLanguage(u"en"_s);
        m_app->content()->loadContents(m_server->baseUrl()
                                       + u"/get.php?username=demo&password=demo-pass&type=m3u_plus"_s);
        QTRY_COMPARE_WITH_TIMEOUT(m_app->content()->status(), Status::LOADED, 30000);
        QVERIFY(m_host.open(QSize(1600, 900)));
    }
    void cleanupTestCase()
    {
        m_host.close();
        m_app.reset();
    }

    void guideUnderThePreview()
    {
        QString error;
        std::unique_ptr<QQuickItem> screen = m_host.create("import Vantoro.Live\nChannelsScreen { focus: true }", &error);
        QVERIFY2(screen, qPrintable(error));
        auto *c = qobject_cast<ChannelsController *>(screen->property("controller").value<QObject *>());
        QVERIFY(c);
        QTRY_VERIFY(c->hasChannel());
        QQuickItem *guide = findItem(screen.get(), QStringLiteral("guideList"));
        QVERIFY(guide);
        // The first channel plays at once; its guide comes from the XMLTV guide.
        QTRY_VERIFY_WITH_TIMEOUT(guide->property("count").toInt() > 0, 20000);
        // A positive count only says the model has rows; the delegate carrying the title may be
        // created later.
        QTRY_VERIFY(findItem(guide, QStringLiteral("programTitle")));
        QVERIFY(!findItem(guide, QStringLiteral("programTitle"))->property("text").toString().isEmpty());

        // Down to the sixth channel, which has no guide, and Enter plays it: no lines.
        QQuickItem *channels = findItem(screen.get(), QStringLiteral("channelList"));
        key(Qt::Key_Right);
        // Without this wait the Down keys could reach another item.
        QTRY_VERIFY(channels->hasActiveFocus());
        // Five steps from row 0 end on row 5, the sixth channel.
        for (int i = 0; i < 5; ++i)
            key(Qt::Key_Down);
        key(Qt::Key_Return);
        QCOMPARE(c->selectedChannelIndex(), 5);
        // A count of 0 would also hold before the guide arrived, so loading must be finished
        // first.
        QTRY_VERIFY(c->guideLoaded());
        QCOMPARE(guide->property("count").toInt(), 0);
        // Up to the fifth: its guide again.
        key(Qt::Key_Up);
        key(Qt::Key_Return);
        QCOMPARE(c->selectedChannelIndex(), 4);
        QTRY_VERIFY(c->guideLoaded());
        QTRY_VERIFY(guide->property("count").toInt() > 0);
    }
};

QTEST_MAIN(TestGuideScreen)
#include "tst_guide_screen.moc"
