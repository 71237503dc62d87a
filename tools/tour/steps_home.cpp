#include <QJsonArray>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <atomic>
#include <memory>

#include "blocs/content/content_bloc.h"
#include "blocs/localization/localization_bloc.h"
#include "dev_server.h"
#include "l10n/app_localizations.h"
#include "shared/config/my_app.h"
#include "tour.h"
#include "tour_steps.h"
#include "views/controls/navigation.h"

namespace {
// The page on top of the shell's stack.
QString currentPage(const Tour &t)
{
    QObject *navigator = t.object(QStringLiteral("navigator"));
    const auto *page = navigator ? navigator->property("currentItem").value<QQuickItem *>() : nullptr;
    return page ? page->objectName() : QString();
}

// Counts the times the whole stack was replaced (splash or home) and the
// time, since the start, when the first frame drawn after the first
// replacement reached the screen. The frame signals come from the render
// thread; its synchronisation runs while the GUI thread waits, so a frame
// synchronised after the replacement shows the new page.
struct PageWatch {
    std::atomic<int> replaced{0};
    std::atomic<bool> synced{false};
    std::atomic<qint64> shownMs{-1};
};

std::shared_ptr<PageWatch> watchPages(QQuickWindow *window, QElapsedTimer launched)
{
    auto watch = std::make_shared<PageWatch>();
    QObject::connect(Navigation::instance(), &Navigation::replaceAllRequested, window, [watch] { ++watch->replaced; });
    QObject::connect(
        window, &QQuickWindow::beforeSynchronizing, window,
        [watch] {
            if (watch->replaced > 0)
                watch->synced = true;
        },
        Qt::DirectConnection);
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [watch, launched] {
            if (watch->synced && watch->shownMs < 0)
                watch->shownMs = launched.elapsed();
        },
        Qt::DirectConnection);
    return watch;
}
} // namespace

// The splash and home screens. The first start meets the portal switched
// off (no-connection view), retries, and fills the catalogue cache; the
// second start, from that cache, is the one the home-start step times.
bool homeSteps(TourEnv &env)
{
    Tour &t = env.tour;
    const auto opened = [&t](const char *name) { return [&t, name] { return prop(t.object(name), "opened"); }; };
    const auto hidden = [&t](const char *name) { return !prop(t.object(name), "visible"); };
    const auto focusOn = [&t](const char *name) { return [&t, name] { return t.focusWithin(name); }; };
    const auto pageIs = [&t](const char *name) { return [&t, name] { return currentPage(t) == QLatin1String(name); }; };
    const auto homeShown = pageIs("homeScreen");
    const auto titleIs = [&t](const char *key) {
        return [&t, key] {
            QQuickItem *title = t.item(QStringLiteral("homeTitle"));
            return title && title->property("text").toString() == AppLocalizations::instance()->text(key);
        };
    };
    const auto language = [](const char *code) {
        MyApp::instance()->localization()->selectLanguage(QString::fromLatin1(code));
    };
    const auto languageIs = [](const char *code) {
        return [code] { return AppLocalizations::instance()->language() == QLatin1String(code); };
    };
    const auto fail = [](const char *why) {
        std::fprintf(stderr, "vantoro-tour: %s\n", why);
        return false;
    };

    // First start: a new device, the portal answers 500.
    env.server.setSwitches(
        {{QStringLiteral("only"), QJsonArray{QStringLiteral("portal")}}, {QStringLiteral("http500"), true}});
    if (!env.start())
        return fail("the application did not start");
    if (!t.step(
            QStringLiteral("home-no-connection"), {},
            [&] { return opened("portalNoConnectView")() && t.focusWithin(QStringLiteral("reloadButton")); }, 30000))
        return false;
    env.server.resetSwitches();
    const bool firstStart =
        t.step(
            QStringLiteral("home-splash"), [&t] { t.key(Qt::Key_Return); },
            [&] {
                return hidden("portalNoConnectView") && pageIs("splashScreen")()
                       && prop(t.item(QStringLiteral("splashIdentity")), "visible");
            })
        // The catalogue is fetched and cached (large catalogues take a while).
        && t.step(
            QStringLiteral("home-first-start"), {},
            [&] {
                return homeShown() && MyApp::instance()->content()->status() == Enums::ContentProcessStatus::LOADED;
            },
            600000);
    if (!firstStart)
        return false;

    // Second start, from the cache.
    QQuickWindow *w = env.start();
    if (!w)
        return fail("the application did not start again");
    const std::shared_ptr<PageWatch> start = watchPages(w, env.launched);
    if (!t.step(
            QStringLiteral("home-start"), {}, [&] { return homeShown() && start->shownMs >= 0; }, 60000))
        return false;
    std::printf("vantoro-tour: home shown %lld ms after the second start\n", static_cast<long long>(start->shownMs));
    const QSize size = w->size();
    const std::shared_ptr<PageWatch> reload = watchPages(w, env.launched);

    return t.step(
               QStringLiteral("home-small"), [w] { w->resize(1300, 800); },
               [w] { return w->size() == QSize(1300, 800); })
           // Tab walks the header: search, then account.
           && t.step(
               QStringLiteral("home-header-tab"),
               [&t, w, size] {
                   w->resize(size);
                   t.key(Qt::Key_Tab);
               },
               [&t, w, size] { return w->size() == size && t.focusWithin(QStringLiteral("header-1")); })
           && t.step(
               QStringLiteral("home-header-next"), [&t] { t.key(Qt::Key_Tab); }, focusOn("header-9"))
           && t.step(
               QStringLiteral("home-account"), [&t] { t.key(Qt::Key_Return); }, opened("accountDialog"))
           && t.step(
               QStringLiteral("home-account-closed"), [&t] { t.key(Qt::Key_Escape); },
               [&] { return hidden("accountDialog") && t.focusWithin(QStringLiteral("header-9")); })
           // Arrow down returns to the button of the current code (account).
           && t.step(
               QStringLiteral("home-arrow-down"),
               [&t] {
                   t.key(Qt::Key_Tab);
                   t.key(Qt::Key_Tab);
                   t.key(Qt::Key_Down);
               },
               focusOn("header-9"))
           && t.step(
               QStringLiteral("home-exit"), [&t] { t.key(Qt::Key_Escape); }, opened("yesNoDialog"))
           && t.step(
               QStringLiteral("home-exit-no"),
               [&t] {
                   t.key(Qt::Key_Right);
                   t.key(Qt::Key_Return);
               },
               [&] { return hidden("yesNoDialog") && homeShown(); })
           // The window's close button asks the same question.
           && t.step(
               QStringLiteral("home-exit-close-button"), [&t] { t.click(t.item(QStringLiteral("closeButton"))); },
               opened("yesNoDialog"))
           && t.step(
               QStringLiteral("home-section-live"),
               [&t] {
                   t.key(Qt::Key_Escape);
                   QTest::qWait(100);
                   t.click(t.item(QStringLiteral("tile-live")));
               },
               [&] {
                   return hidden("yesNoDialog") && titleIs("live_tv")() && !t.item(QStringLiteral("header-2"))
                          && t.item(QStringLiteral("header-0"));
               })
           // From the body, Tab reaches the header's first button (home).
           && t.step(
               QStringLiteral("home-section-home"),
               [&t] {
                   t.key(Qt::Key_Tab);
                   t.key(Qt::Key_Return);
               },
               [&t] { return t.item(QStringLiteral("homeContent")) && t.item(QStringLiteral("header-1")); })
           // Past the header's last button, the tiles.
           && t.step(
               QStringLiteral("home-tiles-focus"), [&t] { t.tabTo(QStringLiteral("tile-live"), 8); },
               focusOn("tile-live"))
           && t.step(
               QStringLiteral("home-tiles-arrow"), [&t] { t.key(Qt::Key_Right); }, focusOn("tile-movies"))
           && t.step(
               QStringLiteral("home-section-movies"), [&t] { t.key(Qt::Key_Return); }, titleIs("movies"))
           && t.step(
               QStringLiteral("home-arabic"),
               [&t, language] {
                   t.click(t.item(QStringLiteral("header-0")));
                   language("ar");
                   t.inputSent(); // the language is the step's input
               },
               [&t, languageIs] { return languageIs("ar")() && t.item(QStringLiteral("homeContent")); })
           && t.step(
               QStringLiteral("home-thai"), [language] { language("th"); }, languageIs("th"))
           // Reload: the splash, then the home screen again.
           && t.step(
               QStringLiteral("home-reload"),
               [&t, language] {
                   language("en");
                   t.click(t.item(QStringLiteral("header-7")));
               },
               [&, reload] { return languageIs("en")() && reload->replaced >= 2 && homeShown(); }, 30000);
}
