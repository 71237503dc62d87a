// The shell window on a real display (run under xvfb-run): shown at the right
// size and centred once the root runs, minimum size kept, close refusable.
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "shared/config/app_window.h"
#include "shared/config/application.h"
#include "shared/config/my_app.h"

// One running application serves all the tests here. The order of the slots matters:
// closeRequestCanBeRefused() really closes the window, so tests that need it visible must come
// before it.
class TestShellWindow : public QObject
{
    Q_OBJECT
private:
    // Declared before the application so that it is destroyed after it, and the directory outlives
    // whatever still uses it.
    QTemporaryDir m_dir;
    std::unique_ptr<Application> m_app;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QFile env(m_dir.filePath(".env"));
        QVERIFY(env.open(QIODevice::WriteOnly));
        // The portal address is a loopback port, so the start does not depend on a server outside
        // this machine.
        env.write("API_URL=http://127.0.0.1:9/api/\nAPP_VERSION=1.0.0\n");
        // Closing writes the buffered text to disk, so the application finds a complete file when
        // it starts.
        env.close();
        // Both the data directory and the environment file are given explicitly, which keeps the
        // test away from a user's own settings.
        m_app = std::make_unique<Application>(StartOptions{m_dir.filePath("data"), m_dir.filePath(".env")});
        QCOMPARE(m_app->launch(), 0);
        QVERIFY(m_app->window());
    }
    // Ends the application object while the Qt application made by QTEST_MAIN is still there.
    void cleanupTestCase() { m_app.reset(); }

    void initialGeometry_data()
    {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("expected");
        // Half of the spare room goes on each side: (2560 - 1920) / 2 = 320 and (1440 - 1080) / 2
        // = 180.
        QTest::newRow("large screen: preferred size, centred")
            << QRect(0, 0, 2560, 1440) << QRect(320, 180, 1920, 1080);
        QTest::newRow("exact fit") << QRect(0, 0, 1920, 1080) << QRect(0, 0, 1920, 1080);
        QTest::newRow("smaller screen: clamped") << QRect(0, 0, 1600, 900) << QRect(0, 0, 1600, 900);
        // The offset of the available area is added to the centring: 1920 + 320 = 2240 across and
        // 40 + (1400 - 1080) / 2 = 200 down.
        QTest::newRow("second screen with a task bar") << QRect(1920, 40, 2560, 1400) << QRect(2240, 200, 1920, 1080);
        // The minimum wins over the screen size. Centring would give a left edge of (1280 - 1300)
        // / 2 = -10, so the window is kept at the corner and its top left stays reachable.
        QTest::newRow("screen below the minimum: minimum at the corner")
            << QRect(0, 0, 1280, 720) << QRect(0, 0, 1300, 800);
    }
    void initialGeometry()
    {
        QFETCH(QRect, available);
        QFETCH(QRect, expected);
        QCOMPARE(AppWindow::initialGeometry(available), expected);
    }

    void shownCentredAtPreferredSize()
    {
        QQuickWindow *w = m_app->window();
        QTRY_VERIFY(w->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCOMPARE(w->title(), QStringLiteral("Vantoro"));
        QVERIFY(w->flags().testFlag(Qt::FramelessWindowHint));
        const QRect available = w->screen()->availableGeometry();
        // A window manager applies position and size after the window is shown, so the geometry is
        // awaited and not read once.
        QTRY_COMPARE(w->geometry(), AppWindow::initialGeometry(available));
        // On a smaller screen the minimum makes the window larger than the available area, and
        // neither the size nor the centring below would hold.
        if (available.width() >= 1300 && available.height() >= 800) {
            QCOMPARE(w->size(), QSize(1920, 1080).boundedTo(available.size()));
            // One pixel is allowed for integer rounding. In an area 1921 wide the window starts at
            // 0 and has its centre at 959, while the centre of the area is 960.
            QVERIFY(qAbs(w->geometry().center().x() - available.center().x()) <= 1);
            QVERIFY(qAbs(w->geometry().center().y() - available.center().y()) <= 1);
        }
        QCOMPARE(w->minimumSize(), QSize(1300, 800));
    }

    // Width and height are limited separately: 1000 x 900 becomes 1300 x 900, with the height left
    // as asked.
    void minimumSizeIsKept_data()
    {
        QTest::addColumn<QSize>("asked");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("both too small") << QSize(800, 600) << QSize(1300, 800);
        QTest::newRow("width too small") << QSize(1000, 900) << QSize(1300, 900);
        QTest::newRow("height too small") << QSize(1500, 500) << QSize(1500, 800);
    }
    void minimumSizeIsKept()
    {
        QFETCH(QSize, asked);
        QFETCH(QSize, expected);
        QQuickWindow *w = m_app->window();
        w->resize(asked);
        // A resize may be settled with the window manager through events, so the final size is
        // waited for.
        QTRY_COMPARE(w->size(), expected);
    }

    // Each row is a QML expression, so a misspelt property or a singleton that is not registered
    // fails here as well as a wrong value.
    void themeAndControllersReachQml_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("title style size") << "AppFonts.textDarkTheme.titleLarge.pixelSize" << QVariant(20);
        QTest::newRow("headline weight") << "AppFonts.textDarkTheme.headlineLarge.weight" << QVariant(700);
        QTest::newRow("body spacing") << "AppFonts.textDarkTheme.bodySmall.letterSpacing" << QVariant(-0.4);
        QTest::newRow("close hover colour") << "AppTheme.closeButtonColors.mouseOver.toString()" << QVariant("#ff5252");
        QTest::newRow("button pressed colour") << "AppTheme.buttonColors.mouseDown.toString()" << QVariant("#2196f3");
        QTest::newRow("height units") << "App.h(100) === App.screenHeight" << QVariant(true);
        // Both sides are rounded because multiplying by 1.33 rarely gives a whole number.
        QTest::newRow("video height") << "Math.round(App.appHeight) === Math.round(App.screenHeight * 1.33)"
                                      << QVariant(true);
        // The splash screen, the first page, asks the exit question first.
        QTest::newRow("close handler") << "AppWindow.refuseClose" << QVariant(true);
        QTest::newRow("language") << "MyApp.languageCode.length > 0" << QVariant(true);
        QTest::newRow("language holder") << "MyApp.localization.status === Enums.LocalizationProcessStatus.INIT"
                                         << QVariant(true);
    }
    void themeAndControllersReachQml()
    {
        QFETCH(QString, expression);
        QFETCH(QVariant, expected);
        // The application's own engine is used, so the expression sees the same singletons as the
        // real screens.
        QQmlComponent c(m_app->engine());
        // The expression becomes the value of a property, for example "property var v:
        // MyApp.languageCode.length > 0", and is evaluated when the object is created.
        c.setData(
            QStringLiteral("import QtQml\nimport Vantoro\nQtObject { property var v: %1 }").arg(expression).toUtf8(),
            QUrl(QStringLiteral("qrc:/probe.qml")));
        // create() hands the object to the caller, so the pointer deletes it at the end of the
        // row. It is null if the text does not compile.
        std::unique_ptr<QObject> probe(c.create());
        QVERIFY2(probe, qPrintable(c.errorString()));
        const QVariant v = probe->property("v");
        // Only the letter spacing is expected as a double. Steps of 1/64, about 0.016, fit within
        // the tolerance of 0.02. The other rows compare as text, so 20 matches whether QML returns
        // an integer or a real number.
        if (expected.typeId() == QMetaType::Double)
            QVERIFY2(qAbs(v.toDouble() - expected.toDouble()) < 0.02, qPrintable(v.toString())); // fixed-point in QFont
        else
            QCOMPARE(v.toString(), expected.toString());
    }

    // The shell opens on the splash screen, which signs in to the portal.
    void firstPageIsTheSplash()
    {
        // Found by object name among all descendants of the window, so the name in QML is part of
        // what this test relies on.
        QObject *navigator = m_app->window()->findChild<QObject *>(QStringLiteral("navigator"));
        QVERIFY(navigator);
        const auto *page = navigator->property("currentItem").value<QQuickItem *>();
        QVERIFY(page);
        QCOMPARE(page->objectName(), QStringLiteral("splashScreen"));
    }

    void closeRequestCanBeRefused()
    {
        QQuickWindow *w = m_app->window();
        AppWindow *controller = m_app->appWindow();
        QSignalSpy requested(controller, &AppWindow::closeRequested);
        controller->setRefuseClose(true);
        // close() returns false when the close event is refused. The request is still signalled,
        // which gives the page the chance to ask its question.
        QVERIFY(!w->close());
        QCOMPARE(requested.count(), 1);
        QVERIFY(w->isVisible());

        controller->setRefuseClose(false);
        QVERIFY(w->close());
        // The signal comes with an accepted close too, so it means that closing was asked for and
        // not that it was refused.
        QCOMPARE(requested.count(), 2);
        QTRY_VERIFY(!w->isVisible());
    }
};

QTEST_MAIN(TestShellWindow)
#include "tst_shell_window.moc"
