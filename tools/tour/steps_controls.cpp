/*
 * Drives the shared controls on their gallery page with mouse and keys, as one chain of named
 * steps. Each step pairs an action with a condition that must come true, and && ends the chain at
 * the first step that fails, whose false is returned. A step starts from whatever focus, open box,
 * typed text or language the one before left behind, so steps cannot be reordered or dropped
 * alone. The last step puts the language back to English for the steps that run afterwards.
 */
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <cstdio>

#include "dev_server.h"
#include "l10n/app_localizations.h"
#include "tour.h"
#include "tour_steps.h"
#include "views/controls/navigation.h"

// The steps of the shared controls, on their gallery page pushed over the
// running app's page.
bool controlsSteps(TourEnv &env)
{
    Tour &t = env.tour;
    QQuickWindow *w = env.window;
    // Takes a name and returns a condition that looks the object up afresh at every call. Only the
    // pointer to the name is kept, so pass string literals, which outlive the step.
    const auto opened = [&t](const char *name) { return [&t, name] { return prop(t.object(name), "opened"); }; };
    // Asks for `visible` to be false, not just `opened`: a Qt Quick popup stays visible while its
    // closing transition runs, and a click during that time could still meet the box.
    const auto closed = [&t](const char *name) { return [&t, name] { return !prop(t.object(name), "visible"); }; };
    const auto toastShown = [&t] { return prop(t.item(QStringLiteral("toast")), "visible"); };
    const auto toastGone = [&t] { return !prop(t.item(QStringLiteral("toast")), "visible"); };
    const auto focusOn = [&t](const char *name) { return [&t, name] { return t.focusWithin(name); }; };
    const auto languageIs = [](const char *code) {
        return [code] { return AppLocalizations::instance()->language() == QLatin1String(code); };
    };
    // The PIN field of the open PIN question (the gallery shows others).
    const auto pinText = [&t] {
        // The "?" stands for "no PIN field has the focus". An empty string there would let the
        // wrong-PIN step, which waits for an emptied field, pass without any field.
        QQuickItem *f = t.focused();
        return f && f->objectName() == QLatin1String("pinField") ? f->property("text").toString() : QStringLiteral("?");
    };
    // A point near the bottom left, away from the boxes, for clicking the barrier. It is worked
    // out once, so the window must keep its height through these steps.
    const QPointF corner(20, w->height() - 20);

    return t.step(
               QStringLiteral("controls-gallery"),
               [] {
                   Navigation::instance()->push(QJSValue(QStringLiteral("qrc:/Vantoro/Controls/ControlsGallery.qml")));
               },
               // The push has ended (the page no longer slides in).
               [&t] {
                   // The focus on the first button matters as much as the page itself: the Tab and
                   // arrow steps below count their moves from there.
                   return t.item(QStringLiteral("controlsGallery")) && t.focusWithin(QStringLiteral("openToast"))
                          && !prop(t.object(QStringLiteral("navigator")), "busy");
               })
           // Hover: the gradient of the button under the mouse.
           && t.step(
               QStringLiteral("controls-hover"), [&t] { t.hover(t.item(QStringLiteral("normalBtn"))); },
               [&t] { return prop(t.item(QStringLiteral("normalBtn")), "hovered"); })
           // Focus ring: Tab moves it to the next control.
           && t.step(
               QStringLiteral("controls-focus"), [&t] { t.key(Qt::Key_Tab); }, focusOn("openWideToast"))
           // The toast, opened from the keyboard.
           // Arrows move the focus as well (a remote control has no Tab).
           && t.step(
               QStringLiteral("controls-focus-arrow"), [&t] { t.key(Qt::Key_Right); }, focusOn("openAlert"))
           && t.step(
               QStringLiteral("controls-toast"),
               [&t] {
                   // The focus went from openToast by Tab to openWideToast and by arrow to
                   // openAlert, so two steps back land on openToast, which Return then presses.
                   t.key(Qt::Key_Backtab, Qt::ShiftModifier);
                   t.key(Qt::Key_Backtab, Qt::ShiftModifier);
                   t.key(Qt::Key_Return);
               },
               toastShown)
           && t.step(
               QStringLiteral("controls-toast-wide"), [&t] { t.click(t.item(QStringLiteral("openWideToast"))); },
               [&t, w] {
                   // Being visible is not enough, as the earlier toast may still be up. The toast
                   // must also be no wider than the window and not begin left of its edge, so a
                   // negative x fails.
                   QQuickItem *toast = t.item(QStringLiteral("toast"));
                   return prop(toast, "visible") && toast->width() <= w->width() && toast->x() >= 0;
               })
           && t.step(
               QStringLiteral("controls-dialog"),
               [&t] {
                   // Opened by key and not by mouse, so that the button holds the focus which the
                   // next step expects to get back.
                   t.tabTo(QStringLiteral("openAlert"));
                   t.key(Qt::Key_Return);
               },
               opened("alertDialog"))
           // Escape closes it and gives the focus back to the button that opened it.
           && t.step(
               QStringLiteral("controls-dialog-closed"), [&t] { t.key(Qt::Key_Escape); },
               [&t, closed] { return closed("alertDialog")() && t.focusWithin(QStringLiteral("openAlert")); })
           && t.step(
               QStringLiteral("controls-yes-no"),
               [&t] {
                   // Escape left the focus on openAlert; one Tab moves on to openYesNo, and Space
                   // presses it.
                   t.key(Qt::Key_Tab);
                   t.key(Qt::Key_Space);
               },
               [&t, opened] { return opened("yesNoDialog")() && t.focusWithin(QStringLiteral("yesButton")); })
           // Tab stays inside the box.
           && t.step(
               QStringLiteral("controls-yes-no-focus"), [&t] { t.key(Qt::Key_Tab); }, focusOn("noButton"))
           && t.step(
               QStringLiteral("controls-yes-no-tab-wraps"), [&t] { t.key(Qt::Key_Tab); }, focusOn("yesButton"))
           && t.step(
               QStringLiteral("controls-yes-no-answered"),
               [&t] {
                   // The wrap left the focus on the yes button, so Right moves off it before
                   // Return gives the answer.
                   t.key(Qt::Key_Right);
                   t.key(Qt::Key_Return);
               },
               [&t, closed, toastShown] {
                   return closed("yesNoDialog")() && toastShown() && t.focusWithin(QStringLiteral("openYesNo"));
               })
           && t.step(
               QStringLiteral("controls-lock"), [&t] { t.click(t.item(QStringLiteral("openLock"))); },
               [&t, opened] { return opened("lockDialog")() && t.focusWithin(QStringLiteral("pinInput")); })
           // Letters are refused; digits are shown as dots.
           && t.step(
               QStringLiteral("controls-lock-typing"), [&t] { t.type(QStringLiteral("1a2")); },
               [pinText] { return pinText() == QLatin1String("12"); })
           && t.step(
               QStringLiteral("controls-lock-wrong"),
               [&t] {
                   // Added to the "12" still in the field, so what Return submits is 1234.
                   t.type(QStringLiteral("34"));
                   t.key(Qt::Key_Return);
               },
               [&t, pinText] {
                   // A refused PIN must empty the field, keep the focus in it and show a message.
                   // The message is looked up inside the dialog because the gallery has other PIN
                   // inputs.
                   return pinText().isEmpty()
                          && !t.object(QStringLiteral("lockDialog"))
                                  ->findChild<QQuickItem *>(QStringLiteral("wrongPin"))
                                  ->property("text")
                                  .toString()
                                  .isEmpty();
               })
           && t.step(
               QStringLiteral("controls-lock-right"),
               [&t] {
                   // The refusal emptied the field, so these digits make up the whole PIN.
                   t.type(QStringLiteral("5826"));
                   t.key(Qt::Key_Return);
               },
               [closed, toastShown] { return closed("lockDialog")() && toastShown(); })
           // The busy box stays up when the barrier is clicked.
           && t.step(
               QStringLiteral("controls-progressing"),
               [&t, corner] {
                   // The pause lets the box come up first; without it the corner click could reach
                   // the page instead of the barrier. The following step has no action: the box
                   // has to close by itself within its 5000 ms limit.
                   t.click(t.item(QStringLiteral("openProgressing")));
                   QTest::qWait(100);
                   t.click(corner);
               },
               [opened] { return opened("progressingDialog")(); })
           && t.step(QStringLiteral("controls-progressing-closed"), {}, closed("progressingDialog"), 5000)
           && t.step(
               QStringLiteral("controls-no-connection"),
               [&t, corner] {
                   // The same barrier test for the no-connection view, which must also hold the
                   // focus on its reload button, since the next step only presses Return.
                   t.click(t.item(QStringLiteral("openNoConnect")));
                   QTest::qWait(100);
                   t.click(corner);
               },
               [&t, opened] { return opened("noConnectView")() && t.focusWithin(QStringLiteral("reloadButton")); })
           && t.step(
               QStringLiteral("controls-no-connection-retry"), [&t] { t.key(Qt::Key_Return); },
               [closed, toastShown] { return closed("noConnectView")() && toastShown(); })
           // Further down: the inputs, reached with Tab (the page follows the focus).
           && t.step(
               QStringLiteral("controls-search"),
               [&t] {
                   t.tabTo(QStringLiteral("gallerySearch"));
                   t.type(QStringLiteral("x"));
               },
               [&t] {
                   // The field already holds "news" and the typed letter goes at its end, so
                   // "newsx" shows that tabbing in neither selected nor cleared the text.
                   return t.focusWithin(QStringLiteral("gallerySearch"))
                          && t.item(QStringLiteral("searchField"))->property("text").toString()
                                 == QLatin1String("newsx");
               })
           && t.step(
               QStringLiteral("controls-pictures"),
               [&t] {
                   for (int i = 0; i < 6; ++i)
                       t.key(Qt::Key_PageDown);
               },
               [&t, toastGone] {
                   // Waits for the end of the page, for scrolling to stop and for the last toast
                   // to go, so that the picture is still and nothing covers it.
                   QQuickItem *flick = t.item(QStringLiteral("galleryFlick"));
                   return toastGone() && prop(flick, "atYEnd") && !prop(flick, "moving");
               })
           // The frame in a right-to-left and in an Indic language.
           && t.step(
               QStringLiteral("controls-frame-arabic"),
               [&t] {
                   // Undoes the scrolling of the step before, with presses to spare, because the
                   // language buttons and openYesNo are clicked where they stand on the page.
                   for (int i = 0; i < 10; ++i)
                       t.key(Qt::Key_PageUp);
                   // Time for the page to come to rest, so that the button is not clicked at a
                   // place it is just leaving.
                   QTest::qWait(100);
                   t.click(t.item(QStringLiteral("language-ar")));
               },
               languageIs("ar"))
           && t.step(
               QStringLiteral("controls-frame-arabic-dialog"), [&t] { t.click(t.item(QStringLiteral("openYesNo"))); },
               opened("yesNoDialog"))
           && t.step(
               QStringLiteral("controls-frame-hindi"),
               [&t] {
                   // The question from the Arabic step is still open and would take the click
                   // meant for the language button, so it is closed first.
                   t.key(Qt::Key_Escape);
                   QTest::qWait(100);
                   t.click(t.item(QStringLiteral("language-hi")));
               },
               languageIs("hi"))
           && t.step(
               QStringLiteral("controls-frame-english"), [&t] { t.click(t.item(QStringLiteral("language-en"))); },
               languageIs("en"));
}
