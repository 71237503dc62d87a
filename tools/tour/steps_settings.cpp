/*
 * Walks the search, playlist and settings screens with input events and direct controller calls,
 * and checks each one through the properties its controller exposes. The work is a chain of
 * Tour::step() calls: an action shows a screen or sends keys, a condition is polled until it
 * holds, and a failed step skips the ones after it. ScreenHost decides where a screen lives, in
 * the home screen's body or in a frame of its own over the window, and the conditions ask it for
 * the current screen on each poll. The order matters, because the focus, selection and open dialog
 * one step leaves are where the next one starts.
 */
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <cstdio>

#include "blocs/content/content_bloc.h"
#include "blocs/localization/localization_bloc.h"
#include "blocs/playlist/playlist_bloc.h"
#include "dev_server.h"
#include "l10n/app_localizations.h"
#include "shared/config/my_app.h"
#include "tour.h"
#include "tour_steps.h"
#include "views/controls/navigation.h"
#include "views/search/search_controller.h"

namespace {

// One of this area's screens over the whole window, in place of the one
// shown before (until the home screen hosts them).
class ScreenHost
{
public:
    explicit ScreenHost(QQuickWindow *window) : m_window(window)
    {
        // Screens are created in the engine that already runs the window's content, so they see
        // the same singletons and context. value(0) gives null instead of asserting when the
        // window has no items.
        m_engine = qmlEngine(window->contentItem()->childItems().value(0));
        if (!m_engine)
            m_engine = qmlEngine(window);
    }
    // Takes the frame off the window on each way out of settingsSteps(), so that later steps do
    // not find it on top.
    ~ScreenHost() { close(); }

    // Shows `type` of `module` inside the page frame (the home screen's
    // background and title bar), with the keyboard focus.
    QQuickItem *show(const char *module, const char *type)
    {
        // The old frame goes first, or lookups by objectName could find items of the screen being
        // replaced.
        close();
        QQmlComponent component(m_engine);
        // With "Vantoro.Search" and "SearchScreen" the text imports that module and puts
        // `SearchScreen { id: screen ... }` in the frame. The `screen` alias is what screen()
        // reads back later.
        component.setData(QByteArray("import QtQuick\nimport Vantoro.Controls\nimport ") + module
                              + "\nBackgroundWidget { anchors.fill: parent; focus: true\n"
                                "  property alias screen: screen\n  "
                              + type + " { id: screen; anchors.fill: parent; focus: true } }",
                          QUrl());
        // Creation is split in two so that the item already has its parent in the window when
        // completeCreate() finishes the bindings and runs the completion handlers.
        auto *item = qobject_cast<QQuickItem *>(component.beginCreate(m_engine->rootContext()));
        // On a QML error m_frame stays null after the close() above, and the reason goes to
        // stderr.
        if (!item) {
            std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
            return nullptr;
        }
        // The QObject parent gives the frame an owner and makes it reachable by findChild(); the
        // parent item puts it in the visual tree, where it is drawn and where Tour::item()
        // searches.
        item->setParent(m_window->contentItem());
        item->setParentItem(m_window->contentItem());
        item->setZ(10);
        component.completeCreate();
        item->forceActiveFocus();
        m_frame = item;
        return item;
    }
    // Shows section `code` in the home screen's body (the home screen hosts
    // the section screens once it is the page on top).
    bool showSection(QObject *homeScreen, int code)
    {
        // A frame left over the window would cover the home screen's body.
        close();
        QObject *home = homeScreen ? homeScreen->property("controller").value<QObject *>() : nullptr;
        if (!home)
            return false;
        m_home = homeScreen;
        // The click is called by name and its outcome is not looked at: true means that the
        // controller was found, not that the section is up. The step's own condition has to check
        // that.
        QMetaObject::invokeMethod(home, "click", Q_ARG(int, code));
        return true;
    }
    void close()
    {
        // The QPointer becomes null on the delete, so a second close() finds nothing to do.
        if (m_frame)
            delete m_frame.data();
    }
    [[nodiscard]] QObject *screen() const
    {
        // The body is read again on each call because the home screen exchanges it: opening a
        // channel from the search turns it into the live TV screen.
        if (m_home)
            return m_home->property("body").value<QQuickItem *>();
        return m_frame ? m_frame->property("screen").value<QObject *>() : nullptr;
    }
    [[nodiscard]] QObject *controller() const
    {
        QObject *s = screen();
        return s ? s->property("controller").value<QObject *>() : nullptr;
    }

private:
    QQuickWindow *m_window;
    QQmlEngine *m_engine = nullptr;
    // A QPointer because the frame is also a child of the window's content and can be destroyed
    // with it.
    QPointer<QQuickItem> m_frame;
    // Set by showSection() and left alone by close(). While the home screen lives, screen()
    // answers from it and not from m_frame.
    QPointer<QObject> m_home;
};

// Gives 0 for a missing controller, property or model, so that a `count(...) > 0` condition simply
// stays false until the model is there.
int count(QObject *controller, const char *model)
{
    QObject *m = controller ? controller->property(model).value<QObject *>() : nullptr;
    return m ? m->property("count").toInt() : 0;
}

} // namespace

// Search, playlists and settings: each screen shown on its own over the window.
bool settingsSteps(TourEnv &env)
{
    Tour &t = env.tour;
    ScreenHost host(env.window);
    MyApp *app = MyApp::instance();
    // The catalogue is in (its status moves on to SEARCHED and others once a
    // screen searches or selects in it).
    const auto loaded = [app] {
        // Without an application this is false, and the wait that uses it runs out.
        if (!app)
            return false;
        const auto status = app->content()->status();
        return status != Enums::ContentProcessStatus::INIT && status != Enums::ContentProcessStatus::LOADING
               && status != Enums::ContentProcessStatus::FAILED && !app->content()->state().channels.isEmpty();
    };
    const auto dialogOpen = [&host](const char *name) {
        // The dialog is looked up on each poll, since the screen may not exist yet when the
        // condition is built. `name` is kept as a bare pointer, so callers pass string literals.
        return [&host, name] {
            QObject *screen = host.screen();
            QObject *dialog = screen ? screen->property(name).value<QObject *>() : nullptr;
            return prop(dialog, "opened");
        };
    };
    const auto closeDialog = [&t, &host](const char *name) {
        QObject *screen = host.screen();
        if (QObject *dialog = screen ? screen->property(name).value<QObject *>() : nullptr)
            QMetaObject::invokeMethod(dialog, "close");
        // Time for the dialog to close. A pop-up may have taken the window's activation, so it is
        // asked back before the next keys.
        QTest::qWait(200);
        t.ensureActive();
    };

    // The pages pushed by earlier steps go; the home screen then hosts the sections.
    for (int i = 0; i < 10 && Navigation::instance()->depth() > 1; ++i) {
        // Stops at depth 1, the bottom page, and after ten pops at most, so a page that does not
        // go away cannot hold the run for more than about four seconds.
        Navigation::instance()->pop();
        QTest::qWait(400);
    }
    QObject *homeScreen = t.object(QStringLiteral("homeScreen"));
    const auto showSection = [&](int code, const char *module, const char *type) {
        // The code picks the section in the home screen; module and type are used only when there
        // is no home screen or it has no controller.
        if (!homeScreen || !host.showSection(homeScreen, code))
            host.show(module, type);
    };

    QString foundChannel;
    bool ok = t.step(
                  QStringLiteral("search-results"),
                  [&] {
                      // The result is not needed: without a catalogue the step's condition fails
                      // by itself. The time-out counts from the last input, so these 20 seconds
                      // are not taken from the 30 below.
                      QTest::qWaitFor(loaded, 20000);
                      showSection(1, "Vantoro.Search", "SearchScreen");
                      QTest::qWait(300); // the field takes the focus after the first layout
                      // Typed characters go to the focused item, so the field is clicked only when
                      // the focus is elsewhere.
                      if (!t.focusWithin(QStringLiteral("searchView")))
                          t.click(t.item(QStringLiteral("searchField")));
                      t.type(QStringLiteral("12"));
                  },
                  [&] {
                      // All three result rows must be filled, as the next step moves between them.
                      QObject *c = host.controller();
                      return c && c->property("searchText").toString() == QLatin1String("12")
                             && count(c, "channels") > 0 && count(c, "movies") > 0 && count(c, "series") > 0;
                  },
                  30000)
              && t.step(
                  QStringLiteral("search-row-keys"),
                  [&] {
                      t.key(Qt::Key_Down);
                      t.key(Qt::Key_Right);
                      t.key(Qt::Key_Down);
                  },
                  [&] {
                      // Index 0 in row 2 shows that the column reached with Right is not carried
                      // over by the second Down.
                      QObject *c = host.controller();
                      return c && c->property("selectedRow").toInt() == 2 && c->property("selectedIndex").toInt() == 0;
                  })
              // Up to the first channel and Enter: live TV with its category
              // and the channel selected, playing in the preview.
              && t.step(
                  QStringLiteral("search-open-channel"),
                  [&] {
                      QObject *c = host.controller();
                      auto *channels =
                          c ? qobject_cast<SearchResultModel *>(c->property("channels").value<QObject *>()) : nullptr;
                      // Read before the keys go out, because Enter replaces the search screen and
                      // its controller. An empty id is refused by the condition, so an empty
                      // result cannot match an empty channelId.
                      foundChannel = channels ? channels->idAt(0) : QString();
                      t.key(Qt::Key_Up);
                      t.key(Qt::Key_Return);
                  },
                  [&] {
                      QObject *s = host.screen();
                      QObject *c = host.controller();
                      return s && s->objectName() == QLatin1String("channelsScreen") && c && !foundChannel.isEmpty()
                             && c->property("channelId").toString() == foundChannel
                             && c->property("selectedChannelIndex").toInt() >= 0;
                  },
                  10000)
              && t.step(
                  QStringLiteral("playlists"), [&] { showSection(8, "Vantoro.Playlists", "PlaylistScreen"); },
                  [&] {
                      QObject *c = host.controller();
                      return c && c->property("playlistCount").toInt() > 0 && c->property("selectedIndex").toInt() >= 0;
                  })
              && t.step(
                  QStringLiteral("playlist-editor-error"),
                  [&] {
                      QObject *c = host.controller();
                      // One past the last playlist: with 3 playlists the indexes are 0 to 2, and 3
                      // is the entry behind them, where Return opens the editor.
                      c->setProperty("selectedIndex", c->property("playlistCount"));
                      t.key(Qt::Key_Return);
                      // The editor needs to be open before the typing, or the letters would go to
                      // the list.
                      QTest::qWait(400);
                      t.type(QStringLiteral("Mine"));
                      t.key(Qt::Key_Tab);
                      t.type(QStringLiteral("ftp://example.net/list.m3u"));
                      t.click(t.item(QStringLiteral("editorOk")));
                  },
                  [&] {
                      // The text is compared in English, so this step depends on the application's
                      // language.
                      QQuickItem *error = t.item(QStringLiteral("errorText"));
                      return error && error->property("text").toString() == QLatin1String("Invalid URL");
                  });
    // Returning here skips the language reset at the end, which is not needed yet: Hebrew is
    // chosen further down.
    if (!ok)
        return false;
    // The refused address leaves the editor open, and it would stay over the next section.
    closeDialog("editorDialog");

    ok = t.step(
        QStringLiteral("settings"), [&] { showSection(6, "Vantoro.Settings", "SettingScreen"); },
        [&] {
            QObject *c = host.controller();
            return c && c->property("focusedIndex").toInt() == 0;
        });
    // Every panel, opened from the grid.
    static const char *const panels[] = {nullptr,
                                         "settings-pin",
                                         "settings-language",
                                         "settings-hide-live",
                                         "settings-hide-movies",
                                         "settings-hide-series",
                                         "settings-clear-history",
                                         "settings-live-sort",
                                         "settings-time-format",
                                         "settings-automatic",
                                         "settings-subtitles"};
    // The entry number is both the index into the names and the argument of activate(), so slot 0
    // is an unused null. Entry 2 is "settings-language", the same 2 that the Hebrew step activates
    // below.
    for (int entry = 1; ok && entry <= 10; ++entry) {
        ok = t.step(
            QString::fromLatin1(panels[entry]),
            [&, entry] { QMetaObject::invokeMethod(host.controller(), "activate", Q_ARG(int, entry)); },
            dialogOpen("panelDialog"));
        // All panels share one dialog. If it stayed open, the next entry's condition would hold at
        // once without its panel having opened.
        if (ok)
            closeDialog("panelDialog");
    }
    // The language panel by keys: Hebrew, then OK; the screen follows at once.
    ok = ok
         && t.step(
             QStringLiteral("settings-hebrew"),
             [&] {
                 QMetaObject::invokeMethod(host.controller(), "activate", Q_ARG(int, 2));
                 QTest::qWait(400);
                 QQuickItem *list = t.item(QStringLiteral("choiceList"));
                 // The list's model doubles as the panel's controller. When it is missing nothing
                 // is chosen, and the step ends in a time-out.
                 QObject *panel = list ? list->property("model").value<QObject *>() : nullptr;
                 if (panel) {
                     // Row 15 has to be Hebrew, as the condition waits for "he". Adding or moving
                     // languages before it means changing both numbers here.
                     panel->setProperty("focusedIndex", 15);
                     QMetaObject::invokeMethod(panel, "choose", Q_ARG(int, 15));
                 }
                 t.click(t.item(QStringLiteral("panelOk")));
             },
             [] { return AppLocalizations::instance()->language() == QLatin1String("he"); });
    if (ok)
        closeDialog("panelDialog");
    // The search screen right to left.
    ok = ok
         && t.step(
             QStringLiteral("search-hebrew"),
             [&] {
                 // The section is opened anew, so the field has to get its focus and text again.
                 showSection(1, "Vantoro.Search", "SearchScreen");
                 QTest::qWait(300);
                 if (!t.focusWithin(QStringLiteral("searchView")))
                     t.click(t.item(QStringLiteral("searchField")));
                 t.type(QStringLiteral("12"));
             },
             [&] {
                 QObject *c = host.controller();
                 return c && c->property("searchText").toString() == QLatin1String("12") && count(c, "channels") > 0
                        && count(c, "movies") > 0;
             },
             30000);
    // Back to English for whatever follows.
    if (app)
        app->localization()->selectLanguage(QStringLiteral("en"));
    // Reached after a failed step too, since later steps compare English labels. The wait ends
    // after 5 seconds at most and does not change the result.
    QTest::qWaitFor([] { return AppLocalizations::instance()->language() == QLatin1String("en"); }, 5000);
    return ok;
}
