// The live TV and catch-up screens driven by keys, on the application root's
// catalogue loaded from the development server.
#include <QGuiApplication>
#include <QJsonArray>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <clocale>
#include <memory>

#include "blocs/content/content_bloc.h"
#include "catalog_fixture.h"
#include "dev_server.h"
#include "l10n/app_localizations.h"
#include "repositories/storage/storage_repository.h"
#include "repositories/util/util_repository.h"
#include "shared/config/app_services.h"
#include "shared/config/my_app.h"
#include "shared/utils/app_globals.h"
#include "shared/utils/clock.h"
#include "views/controls/navigation.h"
#include "views/controls/popup_service.h"
#include "views/live/channels_controller.h"
#include "views/live/reply_controller.h"

using Status = Enums::ContentProcessStatus;
using namespace Qt::StringLiterals;

class TestLiveScreens : public QObject
{
    Q_OBJECT
private:
    // Declared first and so destroyed last: the directory is removed only after the services that
    // store their data in it are gone.
    QTemporaryDir m_dir;
    std::unique_ptr<DevServer> m_server;
    std::unique_ptr<AppServices> m_services;
    std::unique_ptr<MyApp> m_app;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    QQuickItem *m_screen = nullptr;

    QQuickItem *show(const QByteArray &qml)
    {
        QQmlComponent component(m_engine.get());
        component.setData(qml, QUrl());
        auto *item = qobject_cast<QQuickItem *>(component.create());
        if (!item) {
            qWarning() << component.errorString();
            return nullptr;
        }
        item->setParentItem(m_window->contentItem());
        item->setSize(m_window->size());
        return item;
    }
    template<typename T>
    T *controllerOf(QQuickItem *screen)
    {
        return qobject_cast<T *>(screen->property("controller").value<QObject *>());
    }
    // An item of the screen by name, also one a view or loader made.
    QQuickItem *child(const char *name) { return find(m_screen, QLatin1String(name)); }
    static QQuickItem *find(QQuickItem *root, QLatin1String name)
    {
        if (root->objectName() == name)
            return root;
        const QList<QQuickItem *> children = root->childItems();
        for (QQuickItem *c : children) {
            if (QQuickItem *found = find(c, name))
                return found;
        }
        return nullptr;
    }
    void key(int k) { QTest::keyClick(m_window.get(), Qt::Key(k)); }
    // Moves the app's clock and the server's to `at` (both run on from there);
    // the guard puts them back where they would have been.
    [[nodiscard]] auto clockAt(const QDateTime &at)
    {
        QElapsedTimer since;
        since.start();
        const qint64 was = Clock::nowMs();
        Clock::setNow(at);
        const bool moved = m_server->setSwitches({{u"now"_s, Clock::nowSecs()}});
        if (!moved)
            qWarning("the server did not take the clock");
        return qScopeGuard([this, since, was] {
            Clock::setNow(was + since.elapsed());
            m_server->setSwitches({{u"now"_s, 0}});
        });
    }
    // The channel in provider order with hour-long programmes from each local
    // half past the hour, one of them across midnight (the development server's
    // late-night channels: index 8, 20, …).
    QString lateNightChannel() const { return m_app->content()->state().channels.at(8)->id; }
    // The page stack service as the screens' QML sees it.
    Navigation *navigation()
    {
        const int type = qmlTypeId("Vantoro.Controls", 1, 0, "Navigation");
        return m_engine->singletonInstance<Navigation *>(type);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // QGuiApplication may have taken over the locale of the environment. This brings back the
        // decimal point for the C number functions, whatever the machine's language.
        std::setlocale(LC_NUMERIC, "C");
        m_server = std::make_unique<DevServer>();
        QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorString()));
        // The server's address and account go into the process-wide globals before any service is
        // built or content loaded, so nothing starts with other values.
        AppGlobals::instance().providerApiUrl = m_server->playerApiUrl();
        AppGlobals::instance().serverUrl = m_server->baseUrl();
        AppGlobals::instance().providerUsername = QLatin1String(DevServer::Username);
        AppGlobals::instance().providerPassword = QLatin1String(DevServer::Password);
        AppGlobals::instance().isM3uPlaylist = false;
        m_services = std::make_unique<AppServices>();
        StorageRepository &storage = m_services->storage();
        // The path has to be set before the stores are opened, so that the run writes to the
        // temporary directory.
        storage.setStoragePath(m_dir.filePath(u"localData"_s));
        QVERIFY(QCoro::waitFor(storage.initCoreStorage()));
        QVERIFY(QCoro::waitFor(storage.initDataStroage(u"1"_s)));
        m_app = std::make_unique<MyApp>(*m_services, u"en"_s);
        AppLocalizations::instance()->setLanguage(u"en"_s);
        m_app->content()->loadContents();
        // loadContents() returns before the catalogue is there. The tests read the channels
        // without loading again, so the whole run depends on this wait.
        QTRY_COMPARE_WITH_TIMEOUT(m_app->content()->status(), Status::LOADED, 30000);
        m_engine = std::make_unique<QQmlEngine>();
        m_engine->addImportPath(u"qrc:/"_s);
        m_window = std::make_unique<QQuickWindow>();
        m_window->resize(1600, 900);
        m_window->show();
        // Exposure is required, but the result of the wait for activation below is dropped, since
        // not every platform activates a window on request.
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_window->requestActivate();
        (void)QTest::qWaitForWindowActive(m_window.get(), 2000);
    }
    void cleanup()
    {
        // Runs after a failed test too. Deleting null is harmless, and the reset keeps a later
        // cleanup from deleting the same screen twice.
        delete m_screen;
        m_screen = nullptr;
    }
    void cleanupTestCase()
    {
        // Users go before what they use: the window, then the engine, then the application root.
        // The services and the server stay until the fixture itself is destroyed.
        m_window.reset();
        m_engine.reset();
        m_app.reset();
    }

    // Arrows move between the rows and the columns, Enter plays the focused
    // channel in the preview and, a second time, in the full window, whose
    // channel up and down go through the screen and whose Escape comes back.
    void channelsByKeys()
    {
        m_screen = show("import Vantoro.Live\nChannelsScreen { focus: true }");
        QVERIFY(m_screen);
        auto *c = controllerOf<ChannelsController>(m_screen);
        QVERIFY(c);
        QTRY_VERIFY(c->hasChannel());
        QCOMPARE(c->selectedCategoryId(), u"all"_s);
        QQuickItem *categories = child("categoryList");
        QQuickItem *channels = child("channelList");
        QTRY_VERIFY(categories->hasActiveFocus());
        key(Qt::Key_Right);
        QTRY_VERIFY(channels->hasActiveFocus());
        key(Qt::Key_Down);
        key(Qt::Key_Down);
        // Two Downs from row 0 give row 2.
        QCOMPARE(channels->property("currentIndex").toInt(), 2);
        QCOMPARE(c->selectedChannelIndex(), 0); // moving the focus plays nothing
        key(Qt::Key_Return);
        QCOMPARE(c->selectedChannelIndex(), 2);
        QVERIFY(!c->fullWindow());
        key(Qt::Key_Return);
        QVERIFY(c->fullWindow());
        // The id of the channel at index 2, kept to show further down that skipping forward and
        // back ends on the same channel.
        const QString second = c->channelId();
        // The full-window player's channel up and down go through the screen.
        QQuickItem *full = nullptr;
        // The lookup is repeated on each try because the player item may not exist yet; the
        // assignment's value is the condition.
        QTRY_VERIFY((full = child("livePlayer")));
        QTRY_VERIFY(full->hasActiveFocus());
        // Called by name, as skip belongs to the item's QML side. True goes from index 2 to 3, and
        // false goes back to 2.
        QMetaObject::invokeMethod(full, "skip", Q_ARG(bool, true), Q_ARG(QString, QString()));
        QCOMPARE(c->selectedChannelIndex(), 3);
        QMetaObject::invokeMethod(full, "skip", Q_ARG(bool, false), Q_ARG(QString, QString()));
        QCOMPARE(c->channelId(), second);
        key(Qt::Key_Escape);
        QVERIFY(!c->fullWindow());
        QTRY_VERIFY(channels->hasActiveFocus());
        // Left goes back to the categories; Enter there chooses one.
        key(Qt::Key_Left);
        QTRY_VERIFY(categories->hasActiveFocus());
        key(Qt::Key_Down);
        key(Qt::Key_Down);
        key(Qt::Key_Return);
        // The expected index is read from the list, so the check does not depend on the row where
        // the focus started; the next check shows that the choice has left "all".
        QCOMPARE(c->selectedCategoryIndex(), categories->property("currentIndex").toInt());
        QVERIFY(c->selectedCategoryId() != u"all"_s);
    }

    // The channel's buttons are reached with the arrows from the channel list,
    // show the focus ring, and act on Enter or Space.
    void channelButtonsByKeys_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("focused"); // object name after the keys
        QTest::addColumn<int>("pushes");      // catch-up pages opened
        QTest::addColumn<bool>("likeFlipped");
        QTest::newRow("guide by Return") << QList<int>{Qt::Key_Right, Qt::Key_Return} << u"epgButton"_s << 1 << false;
        QTest::newRow("favourite by Space")
            << QList<int>{Qt::Key_Right, Qt::Key_Right, Qt::Key_Space} << u"favoriteButton"_s << 0 << true;
        QTest::newRow("favourite by Enter")
            << QList<int>{Qt::Key_Right, Qt::Key_Right, Qt::Key_Enter} << u"favoriteButton"_s << 0 << true;
        QTest::newRow("back to the list")
            << QList<int>{Qt::Key_Right, Qt::Key_Right, Qt::Key_Left, Qt::Key_Left} << u"channelList"_s << 0 << false;
    }
    void channelButtonsByKeys()
    {
        QFETCH(QList<int>, keys);
        QFETCH(QString, focused);
        QFETCH(int, pushes);
        QFETCH(bool, likeFlipped);
        m_screen = show("import Vantoro.Live\nChannelsScreen { focus: true }");
        auto *c = controllerOf<ChannelsController>(m_screen);
        QTRY_VERIFY(c->hasChannel());
        QQuickItem *categories = child("categoryList");
        QTRY_VERIFY(categories->hasActiveFocus());
        key(Qt::Key_Right);
        QTRY_VERIFY(child("channelList")->hasActiveFocus());
        const bool liked = c->channelLiked();
        int pushed = 0;
        const auto counting = connect(navigation(), &Navigation::pushRequested, this, [&] { ++pushed; });
        const auto disconnectLater = qScopeGuard([counting] { disconnect(counting); });
        for (const int k : keys)
            key(k);
        QQuickItem *target = child(focused.toLatin1().constData());
        QVERIFY(target);
        QTRY_VERIFY(target->hasActiveFocus());
        QCOMPARE(pushed, pushes);
        QCOMPARE(c->channelLiked(), liked != likeFlipped);
        if (focused.endsWith(u"Button"_s)) {
            // The ring is drawn around the focused button.
            QQuickItem *ring = find(target, "focusRing"_L1);
            QVERIFY(ring && ring->isVisible());
        }
        if (likeFlipped)
            c->toggleFavorite(); // the store as it was
    }

    // Channel up in the full window onto a channel of the adult category asks
    // for the PIN and plays it, but leaves it out of "Recently Viewed".
    void adultChannelByChannelUpStaysOutOfTheHistory()
    {
        m_screen = show("import Vantoro.Live\nChannelsScreen { focus: true }");
        auto *c = controllerOf<ChannelsController>(m_screen);
        QVERIFY(c);
        QTRY_VERIFY(c->hasChannel());
        // "ALL", chosen with the keyboard.
        QQuickItem *categories = child("categoryList");
        QTRY_VERIFY(categories->hasActiveFocus());
        categories->setProperty("currentIndex", c->categories()->indexOfId(u"all"_s));
        key(Qt::Key_Return);
        QCOMPARE(c->selectedCategoryId(), u"all"_s);
        const ContentState &state = m_app->content()->state();
        QString adultCategory;
        for (const CategoryPtr &category : state.channelCategories) {
            if (UtilRepository::isAdult(category->title))
                adultCategory = category->id;
        }
        QVERIFY(!adultCategory.isEmpty());
        int adultRow = -1;
        for (int row = 1; row < c->channels()->count() && adultRow < 0; ++row) {
            if (c->channels()->at(row)->categoryId == adultCategory
                && c->channels()->at(row - 1)->categoryId != adultCategory)
                adultRow = row;
        }
        QVERIFY(adultRow > 0);
        const ChannelPtr plain = c->channels()->at(adultRow - 1);
        const ChannelPtr adult = c->channels()->at(adultRow);
        QVERIFY(!adult->watched);

        // The plain channel before it, in the full window.
        QQuickItem *channels = child("channelList");
        key(Qt::Key_Right);
        QTRY_VERIFY(channels->hasActiveFocus());
        channels->setProperty("currentIndex", adultRow - 1);
        key(Qt::Key_Return);
        key(Qt::Key_Return);
        QVERIFY(c->fullWindow());
        QCOMPARE(c->channelId(), plain->id);
        QQuickItem *full = nullptr;
        QTRY_VERIFY((full = child("livePlayer")));
        QSignalSpy asked(PopupService::instance(), &PopupService::lockRequested);
        QSignalSpy marked(m_app->content(), &ContentBloc::recordMarked);
        QMetaObject::invokeMethod(full, "skip", Q_ARG(bool, true), Q_ARG(QString, QString()));
        QCOMPARE(asked.size(), 1);
        PopupService::instance()->answer(asked.last().first().toInt(), true);
        QTRY_COMPARE(c->channelId(), adult->id);
        // Back to the plain one: its mark is the evidence the holder has
        // handled the marks asked before it.
        QMetaObject::invokeMethod(full, "skip", Q_ARG(bool, false), Q_ARG(QString, QString()));
        QCOMPARE(c->channelId(), plain->id);
        QTRY_VERIFY(std::any_of(marked.cbegin(), marked.cend(),
                                [&](const QList<QVariant> &args) { return args.at(1).toString() == plain->id; }));
        for (const QList<QVariant> &args : std::as_const(marked))
            QVERIFY(args.at(1).toString() != adult->id);
        QVERIFY(!adult->watched);
        QVERIFY(!m_services->storage().getWatchedContents(Enums::ContentsType::channel).contains(adult->id));
        key(Qt::Key_Escape);
    }

    // The full window opened before the channel's guide has come shows the
    // programme on air as soon as the guide arrives.
    void fullWindowShowsALateGuide()
    {
        QVERIFY(m_server->setSwitches(QJsonObject{
            {u"delay"_s, 3000}, {u"only"_s, QJsonArray{u"get_short_epg"_s, u"get_simple_data_table"_s}}}));
        m_screen = show("import Vantoro.Live\nChannelsScreen { focus: true }");
        QVERIFY(m_screen);
        auto *c = controllerOf<ChannelsController>(m_screen);
        QTRY_VERIFY(c->hasChannel());
        QTRY_VERIFY(child("categoryList")->hasActiveFocus());
        key(Qt::Key_Right);
        key(Qt::Key_Down); // channel 2 has a guide
        key(Qt::Key_Return);
        key(Qt::Key_Return);
        QVERIFY(c->fullWindow());
        QVERIFY2(!c->guideLoaded(), "the guide came before the full window");
        QQuickItem *line = nullptr;
        QTRY_VERIFY((line = child("currentProgramLine")));
        QTRY_VERIFY_WITH_TIMEOUT(c->guideLoaded(), 15000);
        QTRY_VERIFY(!line->property("text").toString().trimmed().isEmpty());
        key(Qt::Key_Escape);
        QVERIFY(m_server->resetSwitches());
    }

    // The aspect chosen in the full window does not outlive it: the next
    // full window plays in 16:9 and its drawer says so (and offers no speeds).
    void fullWindowStartsAtNormalSpeedAndAspect()
    {
        m_screen = show("import Vantoro.Live\nChannelsScreen { focus: true }");
        QVERIFY(m_screen);
        auto *c = controllerOf<ChannelsController>(m_screen);
        QTRY_VERIFY(c->hasChannel());
        QTRY_VERIFY(child("categoryList")->hasActiveFocus());
        key(Qt::Key_Right);
        key(Qt::Key_Return);
        key(Qt::Key_Return);
        QVERIFY(c->fullWindow());
        auto click = [this](const char *name) {
            QQuickItem *item = nullptr;
            if (!QTest::qWaitFor([&] { return (item = find(m_window->contentItem(), QLatin1String(name)))
                                          && item->isVisible() && item->width() > 0; }, 5000))
                return false;
            QTest::mouseMove(m_window.get(), item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
            QTest::mouseClick(m_window.get(), Qt::LeftButton, {},
                              item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
            return true;
        };
        auto checked = [this](const char *name) {
            QQuickItem *item = find(m_window->contentItem(), QLatin1String(name));
            return item && item->property("checked").toBool();
        };
        QObject *drawer = m_screen->findChild<QObject *>(u"settingsDrawer"_s);
        QVERIFY(drawer);
        auto openDrawer = [&] {
            QTest::mouseMove(m_window.get(), QPoint(800, 400));
            QTest::mouseMove(m_window.get(), QPoint(810, 400));
            return click("settingsButton")
                   && QTest::qWaitFor([&] { return drawer->property("opened").toBool(); }, 5000);
        };
        // A live stream offers no speeds.
        QVERIFY(openDrawer());
        QVERIFY(!checked("rate1") && !find(m_window->contentItem(), QLatin1String("rate0.5")));
        key(Qt::Key_Escape);
        QTRY_VERIFY(!drawer->property("visible").toBool());
        for (const char *choice : {"aspect1"}) {
            QVERIFY(openDrawer());
            QVERIFY2(click(choice), choice);
            QTRY_VERIFY(!drawer->property("visible").toBool());
            QVERIFY(openDrawer());
            QVERIFY2(checked(choice), choice);
            key(Qt::Key_Escape); // closes the drawer
            QTRY_VERIFY(!drawer->property("visible").toBool());
        }
        key(Qt::Key_Escape);
        QTRY_VERIFY(!c->fullWindow());
        key(Qt::Key_Return);
        QTRY_VERIFY(c->fullWindow());
        QVERIFY(openDrawer());
        QVERIFY(checked("aspect0"));
        QVERIFY(!checked("aspect1"));
        key(Qt::Key_Escape);
        QTRY_VERIFY(!drawer->property("visible").toBool());
        key(Qt::Key_Escape);
    }

    // Typing in the channel search field refilters both lists.
    void searchByTyping()
    {
        m_screen = show("import Vantoro.Live\nChannelsScreen { focus: true }");
        auto *c = controllerOf<ChannelsController>(m_screen);
        QTRY_VERIFY(c->hasChannel());
        const int all = c->channels()->count();
        QQuickItem *field = child("channelSearch");
        QVERIFY(field);
        field->forceActiveFocus();
        // A range loop over a literal also visits its closing NUL, which must not be sent as a
        // key.
        for (const char ch : "sport")
            if (ch)
                QTest::keyClick(m_window.get(), ch);
        QTRY_COMPARE(c->searchText(), u"sport"_s);
        QVERIFY(c->channels()->count() > 0 && c->channels()->count() < all);
        // A negative index means the entry is absent: while a search is on, the "all" category is
        // gone from the list.
        QVERIFY(c->categories()->indexOfId(u"all"_s) < 0);
        // One Backspace for each letter of "sport"; with the field empty, "all" is back at index
        // 1.
        for (int i = 0; i < 5; ++i)
            key(Qt::Key_Backspace);
        QTRY_COMPARE(c->searchText(), QString());
        QCOMPARE(c->categories()->idAt(1), u"all"_s);
    }

    // The category list opens at its top, "Recently Viewed" first in sight;
    // the arrows walk it row by row (Up reaches the search field only from
    // the first row); a new search keeps the chosen category in sight.
    void categoryListInSight()
    {
        m_screen = show("import Vantoro.Live\nChannelsScreen { focus: true }");
        m_screen->setHeight(300); // a list shorter than its categories
        auto *c = controllerOf<ChannelsController>(m_screen);
        QTRY_VERIFY(c->hasChannel());
        auto *list = child("categoryList");
        QTRY_VERIFY(list->hasActiveFocus());
        const auto inSight = [list](int row) {
            QQuickItem *item = nullptr;
            QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, item), Q_ARG(int, row));
            const qreal top = list->property("contentY").toReal();
            return item && item->y() >= top && item->y() + item->height() <= top + list->height();
        };
        QTRY_VERIFY(inSight(0));
        QCOMPARE(c->categories()->idAt(0), u"recent"_s);
        const int rows = int(list->height() / 50);
        int far = std::min(c->categories()->count() - 1, rows + 5);
        while (far > rows && UtilRepository::isAdult(c->categories()->at(far)->title))
            --far; // no PIN question on the way
        QVERIFY2(far > rows, qPrintable(u"more categories than the list shows: %1 rows, %2 categories"_s.arg(rows).arg(
                                 c->categories()->count())));
        for (int i = list->property("currentIndex").toInt(); i < far; ++i)
            key(Qt::Key_Down);
        key(Qt::Key_Return);
        QCOMPARE(c->selectedCategoryIndex(), far);
        QVERIFY(inSight(far));
        const QString chosen = c->selectedCategoryId();
        for (int i = far; i > 0; --i)
            key(Qt::Key_Up);
        QVERIFY(list->hasActiveFocus());
        QCOMPARE(list->property("currentIndex").toInt(), 0);
        QVERIFY(!inSight(far));
        key(Qt::Key_Up);
        QQuickItem *field = child("categorySearch");
        QTRY_VERIFY(m_window->activeFocusItem() && field->isAncestorOf(m_window->activeFocusItem()));
        // A search the chosen category's name passes: it stays chosen, in sight.
        const QString name = c->categories()->at(far)->title;
        const QString word = name.section(u' ', -1); // its number
        for (const QChar ch : word)
            QTest::keyClick(m_window.get(), ch.toLatin1());
        QTRY_COMPARE(c->searchText(), word);
        QCOMPARE(c->selectedCategoryId(), chosen);
        QTRY_VERIFY(inSight(c->selectedCategoryIndex()));
        for (qsizetype i = 0; i < word.size(); ++i)
            key(Qt::Key_Backspace);
        QTRY_COMPARE(c->searchText(), QString());
        QTRY_VERIFY(inSight(c->selectedCategoryIndex()));
    }

    // Channel rows in columns: logos and titles line up whatever the number's
    // width and whether the row has a catch-up clock. Under the title, the
    // programme on air with its progress, which moves on to the next
    // programme when the clock passes its end.
    void channelRowsInColumnsWithTheProgrammeOnAir()
    {
        const auto restore = clockAt(QDateTime(Clock::now().date(), QTime(14, 10)));
        m_screen = show("import Vantoro.Live\nChannelsScreen { focus: true }");
        auto *c = controllerOf<ChannelsController>(m_screen);
        QTRY_VERIFY(c->hasChannel());
        // "All", by keys.
        QQuickItem *categories = child("categoryList");
        QTRY_VERIFY(categories->hasActiveFocus());
        for (int i = categories->property("currentIndex").toInt(); i > 1; --i)
            key(Qt::Key_Up);
        for (int i = categories->property("currentIndex").toInt(); i < 1; ++i)
            key(Qt::Key_Down);
        key(Qt::Key_Return);
        QTRY_COMPARE(c->selectedCategoryId(), u"all"_s);
        QQuickItem *list = child("channelList");
        QVERIFY(c->channels()->count() >= 12);
        const auto row = [list](int i) {
            QQuickItem *item = nullptr;
            QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, item), Q_ARG(int, i));
            return item;
        };
        const auto sceneX = [](QQuickItem *rowItem, const char *name) {
            QQuickItem *part = find(rowItem, QLatin1String(name));
            return part ? part->mapToScene(QPointF(0, 0)).x() : -1.0;
        };
        QTRY_VERIFY(row(0) && row(11));
        bool clockRow = false, plainRow = false;
        for (int i = 0; i < 12; ++i) {
            QVERIFY(row(i));
            QCOMPARE(sceneX(row(i), "channelLogo"), sceneX(row(0), "channelLogo"));
            QCOMPARE(sceneX(row(i), "channelTitleBox"), sceneX(row(0), "channelTitleBox"));
            (c->channels()->at(i)->tvArchived ? clockRow : plainRow) = true;
        }
        QVERIFY2(clockRow && plainRow, "rows with and without the clock are compared");

        // The first channel's programme on air, as its guide gives it.
        key(Qt::Key_Right);
        QTRY_VERIFY(list->hasActiveFocus());
        for (int i = list->property("currentIndex").toInt(); i > 0; --i)
            key(Qt::Key_Up);
        if (c->selectedChannelIndex() != 0) // a second Return would open the full window
            key(Qt::Key_Return);
        QTRY_COMPARE(c->channelId(), c->channels()->at(0)->id);
        QVERIFY(!c->fullWindow());
        QTRY_VERIFY(c->guideLoaded() && c->guide()->count() >= 2);
        ProgramListModel *guide = c->guide();
        const auto onAirText = [&] {
            QQuickItem *text = row(0) ? find(row(0), "channelOnAir"_L1) : nullptr;
            return text && text->isVisible() ? text->property("text").toString() : QString();
        };
        QTRY_COMPARE(onAirText(), guide->value(0, ProgramListModel::TitleRole).toString());
        const qint64 start = guide->value(0, ProgramListModel::StartRole).toLongLong();
        const qint64 stop = guide->value(0, ProgramListModel::StopRole).toLongLong();
        QQuickItem *track = find(row(0), "channelOnAirTrack"_L1);
        QQuickItem *bar = find(row(0), "channelOnAirProgress"_L1);
        QVERIFY(track && bar && track->isVisible());
        const double expected = double(Clock::nowSecs() - start) / double(stop - start);
        QVERIFY(expected > 0 && expected < 1);
        QVERIFY2(qAbs(bar->width() / track->width() - expected) < 0.05, qPrintable(QString::number(bar->width())));
        // Past its end the row shows the next programme, without a new request.
        const QString next = guide->value(1, ProgramListModel::TitleRole).toString();
        c->onAirGuide()->setRefreshInterval(20);
        Clock::setNow((stop + 60) * 1000);
        QTRY_COMPARE(onAirText(), next);
        QTRY_VERIFY(bar->width() < track->width() * 0.2);
    }

    // A category picked up by a long press follows the pointer while the
    // button is held, leaves its place empty, and is dropped where the button
    // is released; the next click only selects.
    void dragCategoryWithTheMouse()
    {
        m_screen = show("import Vantoro.Live\nChannelsScreen { focus: true }");
        auto *c = controllerOf<ChannelsController>(m_screen);
        QTRY_VERIFY(c->hasChannel());
        const int first = ChannelsController::SPECIAL_ROWS;
        QVERIFY(c->categories()->count() >= first + 4);
        QQuickItem *list = child("categoryList");
        QQuickItem *proxy = child("categoryDragProxy");
        QVERIFY(list && proxy);
        const auto rowCentre = [list](int row) {
            const qreal y = row * 50 + 25 - list->property("contentY").toReal();
            return list->mapToScene(QPointF(list->width() / 2, y)).toPoint();
        };
        const QString moved = c->categories()->idAt(first);
        const QString target = c->categories()->idAt(first + 2);
        QTest::mouseMove(m_window.get(), rowCentre(first));
        QTest::mousePress(m_window.get(), Qt::LeftButton, {}, rowCentre(first));
        QTRY_VERIFY(proxy->isVisible()); // after the long press
        const qreal startY = proxy->mapToScene(QPointF()).y();
        for (int step = 1; step <= 10; ++step)
            QTest::mouseMove(m_window.get(), rowCentre(first) + QPoint(0, step * 10));
        // The copy moved with the pointer, the row's place stays empty.
        QCOMPARE(proxy->mapToScene(QPointF()).y(), startY + 100);
        QQuickItem *source = nullptr;
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, source), Q_ARG(int, first));
        QVERIFY(source);
        QCOMPARE(source->opacity(), 0.0);
        QTest::mouseRelease(m_window.get(), Qt::LeftButton, {}, rowCentre(first + 2));
        QTRY_VERIFY(!proxy->isVisible());
        QCOMPARE(c->categories()->idAt(first + 2), moved);
        QCOMPARE(c->categories()->idAt(first + 1), target);
        QCOMPARE(c->selectedCategoryIndex(), first + 2);
        // A plain click now selects and reorders nothing.
        const QStringList order = c->categoryOrder();
        const QString clicked = c->categories()->idAt(first + 3);
        QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, rowCentre(first + 3));
        QCOMPARE(c->categoryOrder(), order);
        QCOMPARE(c->selectedCategoryId(), clicked);
        QCOMPARE(c->categories()->idAt(first + 2), moved);
    }

    // The day changes at midnight. Ten minutes before it, the catch-up page
    // selects today's tab, whose last cell is the programme on air until after
    // midnight; ten minutes after it, no programme of the new day is in the
    // archive yet, so the tab of yesterday is chosen, with its late programmes
    // and the one still on air. The live screen's guide starts with the
    // programme on air across midnight, then the new day's first.
    void aroundMidnight_data()
    {
        QTest::addColumn<int>("afterMidnight"); // days from the evening
        QTest::addColumn<QTime>("at");
        QTest::newRow("23:50") << 0 << QTime(23, 50);
        QTest::newRow("00:10") << 1 << QTime(0, 10);
    }
    void aroundMidnight()
    {
        QFETCH(int, afterMidnight);
        QFETCH(QTime, at);
        const QDate evening = Clock::now().date();
        const qint64 midnight = QDateTime(evening.addDays(1), QTime(0, 0)).toSecsSinceEpoch();
        const auto restore = clockAt(QDateTime(evening.addDays(afterMidnight), at));
        const qint64 now = Clock::nowSecs();
        const QString eveningText = evening.toString(u"yyyy-MM-dd"_s);
        const QString today = Clock::now().date().toString(u"yyyy-MM-dd"_s);

        // The catch-up page of the late-night channel, by keys.
        const QString id = lateNightChannel();
        m_screen = show("import Vantoro.Live\nReplyScreen { focus: true; channelId: \"" + id.toUtf8() + "\" }");
        QVERIFY(m_screen);
        auto *r = controllerOf<ReplyController>(m_screen);
        QTRY_VERIFY(!r->archiveLoading() && r->programs()->count() > 0);
        QCOMPARE(r->days(), QStringList{eveningText}); // nothing of the new day is in the archive before 00:30
        QCOMPARE(r->days().contains(today), afterMidnight == 0);
        QCOMPARE(r->selectedDayIndex(), 0);
        QQuickItem *tabs = child("dayTabs");
        QVERIFY(tabs && tabs->isVisible());
        QCOMPARE(tabs->property("count").toInt(), 1);
        // Every programme of the evening up to the one on air, which runs past midnight.
        ProgramListModel *grid = r->programs();
        const int last = grid->count() - 1;
        const auto at_ = [grid](int row, int role) { return grid->value(row, role).toLongLong(); };
        for (int row = 0; row < last; ++row) {
            QCOMPARE(QDateTime::fromSecsSinceEpoch(at_(row, ProgramListModel::StartRole)).date(), evening);
            QVERIFY(at_(row, ProgramListModel::StopRole) <= now);
        }
        QVERIFY(at_(last - 1, ProgramListModel::StartRole) >= midnight - 2 * 3600); // yesterday's late ones are there
        QVERIFY(at_(last, ProgramListModel::StartRole) < midnight);
        QVERIFY(at_(last, ProgramListModel::StopRole) > midnight);
        QVERIFY(grid->value(last, ProgramListModel::OnAirRole).toBool());
        // The keys walk the grid to that last cell, whose details show at the top.
        QQuickItem *cells = child("programGrid");
        QTest::mouseMove(m_window.get(), QPoint(1, 1)); // no cell under the pointer
        cells->forceActiveFocus();
        QTRY_VERIFY(cells->hasActiveFocus());
        const int columns = cells->property("columns").toInt();
        for (int i = 0; i < 40 && cells->property("currentIndex").toInt() < last; ++i)
            key(cells->property("currentIndex").toInt() + columns <= last ? Qt::Key_Down : Qt::Key_Right);
        QCOMPARE(cells->property("currentIndex").toInt(), last);
        QCOMPARE(r->selectedProgramIndex(), last);
        QQuickItem *title = child("replyProgramTitle");
        QVERIFY(title);
        QTRY_COMPARE(title->property("text").toString(), grid->value(last, ProgramListModel::TitleRole).toString());
        delete m_screen;
        m_screen = nullptr;

        // The live screen: the channel chosen by keys; its guide.
        m_screen = show("import Vantoro.Live\nChannelsScreen { focus: true }");
        auto *c = controllerOf<ChannelsController>(m_screen);
        QTRY_VERIFY(c->hasChannel());
        // "ALL", chosen by keys (a test before may have left another category chosen).
        QQuickItem *categories = child("categoryList");
        QTRY_VERIFY(categories->hasActiveFocus());
        const int all = c->categories()->indexOfId(u"all"_s);
        QVERIFY(all >= 0);
        for (int i = categories->property("currentIndex").toInt(); i > all; --i)
            key(Qt::Key_Up);
        for (int i = categories->property("currentIndex").toInt(); i < all; ++i)
            key(Qt::Key_Down);
        key(Qt::Key_Return);
        QTRY_COMPARE(c->selectedCategoryId(), u"all"_s);
        int row = -1;
        for (int i = 0; i < c->channels()->count() && row < 0; ++i)
            row = c->channels()->at(i)->id == id ? i : -1;
        QVERIFY2(row >= 0, "the category shown holds the late-night channel");
        QQuickItem *channels = child("channelList");
        key(Qt::Key_Right);
        QTRY_VERIFY(channels->hasActiveFocus());
        for (int i = channels->property("currentIndex").toInt(); i < row; ++i)
            key(Qt::Key_Down);
        for (int i = channels->property("currentIndex").toInt(); i > row; --i)
            key(Qt::Key_Up);
        key(Qt::Key_Return);
        QTRY_COMPARE(c->channelId(), id);
        QTRY_VERIFY(c->guideLoaded() && c->guide()->count() >= 2);
        ProgramListModel *guide = c->guide();
        QVERIFY(guide->value(0, ProgramListModel::OnAirRole).toBool());
        QVERIFY(guide->value(0, ProgramListModel::StartRole).toLongLong() < midnight);
        QVERIFY(guide->value(0, ProgramListModel::StopRole).toLongLong() > midnight);
        QCOMPARE(QDateTime::fromSecsSinceEpoch(guide->value(1, ProgramListModel::StartRole).toLongLong()).date(),
                 evening.addDays(1));
        QCOMPARE(child("guideList")->property("count").toInt(), guide->count());
    }

    // The catch-up grid of the home screen's section by keys, with the
    // pointer resting on a cell the grid scrolls under: the keys keep the
    // selection, one row per Down; Up leaves for the day tabs only from the
    // first row, and the tab then shows the focus ring; Left from the first
    // column goes to the channel list.
    void replyGridByKeysUnderARestingPointer()
    {
        const auto restore = clockAt(QDateTime(Clock::now().date(), QTime(20, 10)));
        m_screen = show("import Vantoro.Live\nReplyScreen { focus: true }");
        QVERIFY(m_screen);
        auto *r = controllerOf<ReplyController>(m_screen);
        QQuickItem *grid = child("programGrid");
        const int columns = grid->property("columns").toInt();
        QTRY_VERIFY(!r->archiveLoading() && r->programs()->count() > 6 * columns);
        QQuickItem *channels = child("replyChannelList");
        QTest::mouseMove(m_window.get(), QPoint(1, 1));
        QTRY_VERIFY(child("replyCategoryList")->hasActiveFocus());
        key(Qt::Key_Right);
        QTRY_VERIFY(channels->hasActiveFocus());
        key(Qt::Key_Right);
        QTRY_VERIFY(grid->hasActiveFocus());
        QCOMPARE(grid->property("currentIndex").toInt(), r->selectedProgramIndex());
        // The pointer moves onto the second cell: it is selected, and the keys go on from it.
        QQuickItem *cell = nullptr;
        QMetaObject::invokeMethod(grid, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, cell), Q_ARG(int, 1));
        QVERIFY(cell);
        const QPoint resting = cell->mapToScene(QPointF(cell->width() / 2, cell->height() / 2)).toPoint();
        QTest::mouseMove(m_window.get(), resting - QPoint(5, 5));
        QTest::mouseMove(m_window.get(), resting);
        QTRY_COMPARE(r->selectedProgramIndex(), 1);
        QCOMPARE(grid->property("currentIndex").toInt(), 1);
        const qreal top = grid->property("contentY").toReal();
        for (int row = 1; row <= 5; ++row) {
            key(Qt::Key_Down);
            QCOMPARE(grid->property("currentIndex").toInt(), 1 + row * columns);
            QCOMPARE(r->selectedProgramIndex(), 1 + row * columns);
        }
        QVERIFY(grid->property("contentY").toReal() > top); // cells slid under the pointer
        key(Qt::Key_Up);
        QCOMPARE(r->selectedProgramIndex(), 1 + 4 * columns);
        QVERIFY(grid->hasActiveFocus());
        for (int row = 4; row > 0; --row)
            key(Qt::Key_Up);
        QCOMPARE(r->selectedProgramIndex(), 1);
        key(Qt::Key_Up);
        QQuickItem *tabs = child("dayTabs");
        QTRY_VERIFY(tabs->hasActiveFocus());
        QQuickItem *tab = nullptr;
        QMetaObject::invokeMethod(tabs, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, tab),
                                  Q_ARG(int, tabs->property("currentIndex").toInt()));
        QVERIFY(tab);
        QQuickItem *ring = find(tab, "focusRing"_L1);
        QVERIFY(ring && ring->isVisible());
        // Down from the tabs: back to the cell whose details show, then one row.
        key(Qt::Key_Down);
        QTRY_VERIFY(grid->hasActiveFocus());
        QVERIFY(!ring->isVisible());
        QCOMPARE(grid->property("currentIndex").toInt(), 1);
        key(Qt::Key_Down);
        QCOMPARE(r->selectedProgramIndex(), 1 + columns);
        key(Qt::Key_Up);
        key(Qt::Key_Left);
        QCOMPARE(r->selectedProgramIndex(), 0);
        QVERIFY(grid->hasActiveFocus());
        key(Qt::Key_Left);
        QTRY_VERIFY(channels->hasActiveFocus());
        QCOMPARE(r->selectedProgramIndex(), 0);
    }

    // Channel mode of the catch-up screen: day tabs and the grid by keys;
    // Escape leaves the page, and so does a click on its back button.
    void replyChannelModeByKeys()
    {
        // An afternoon, whatever the clock: today's tab holds many programmes.
        const auto restore = clockAt(QDateTime(Clock::now().date(), QTime(14, 10)));
        const QString id = m_app->content()->state().channels.at(4)->id;
        m_screen = show("import Vantoro.Live\nReplyScreen { focus: true; channelId: \"" + id.toUtf8() + "\" }");
        QVERIFY(m_screen);
        auto *r = controllerOf<ReplyController>(m_screen);
        QTRY_VERIFY(!r->archiveLoading() && r->programs()->count() > 1);
        QQuickItem *grid = child("programGrid");
        QTest::mouseMove(m_window.get(), QPoint(1, 1)); // no cell under the pointer
        grid->forceActiveFocus();
        QTRY_VERIFY(grid->hasActiveFocus());
        const int before = grid->property("currentIndex").toInt();
        key(before + 1 < r->programs()->count() ? Qt::Key_Right : Qt::Key_Left);
        const int after = grid->property("currentIndex").toInt();
        QVERIFY(after != before);
        QCOMPARE(r->selectedProgramIndex(), after);
        QSignalSpy play(r, &ReplyController::playRequested);
        int pushed = 0;
        const auto c = connect(navigation(), &Navigation::pushRequested, this, [&] { ++pushed; });
        key(Qt::Key_Return);
        QVERIFY(play.count() == 1 || play.wait(5000));
        QCOMPARE(pushed, 1);
        QVERIFY(!r->playerFree());
        disconnect(c);
        r->playerClosed();
        navigation()->setDepth(2); // the page is on top of another
        QSignalSpy popped(navigation(), &Navigation::popRequested);
        key(Qt::Key_Escape);
        QCOMPARE(popped.count(), 1);
        QQuickItem *back = child("backButton");
        QVERIFY(back && back->isVisible());
        const QPointF centre = back->mapToScene(QPointF(back->width() / 2, back->height() / 2));
        QTest::mouseClick(m_window.get(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
        QCOMPARE(popped.count(), 2);
    }
};

// Written out because the graphics API must be chosen before the first window exists. The fixture
// is declared after the application object and so is destroyed before it.
int main(int argc, char **argv)
{
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QGuiApplication app(argc, argv);
    TestLiveScreens t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_live_screens.moc"
