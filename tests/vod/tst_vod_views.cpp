// The browser and the film page under a display: their keys reach the
// controllers, and a page with an empty cast row keeps its keys alive.
#include <QCursor>
#include <QScopeGuard>
#include <QScreen>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "blocs/content/content_bloc.h"
#include "l10n/app_localizations.h"
#include "catalog_fixture.h"
#include "quick_items.h"
#include "repositories/storage/storage_keys.h"
#include "views/controls/parental_session.h"
#include "views/controls/popup_service.h"
#include "views/vod/contents_controller.h"
#include "views/vod/cast_movies_controller.h"
#include "views/vod/series_detail_controller.h"

using namespace Qt::StringLiterals;

// Opens the films browser, the search page and the film page in real windows, sends them synthetic
// keys and mouse events, and compares what the controllers and the drawn items report. The browser
// tests fill an in-memory source, wait for the bloc to settle, load the page through show(), then
// give the controller found on the root item first the storage and then the bloc. These are handed
// over as plain pointers, so each test declares its data before its view and the window is
// destroyed first. Pages react through the event loop, so a state that arrives later is polled
// with the QTRY macros, while plain comparisons check what a key has changed by the time the call
// returns.
class TestVodViews : public QObject
{
    Q_OBJECT

    std::unique_ptr<QQuickView> show(const QString &file)
    {
        auto view = std::make_unique<QQuickView>();
        // The import path has to be in place before setSource(), which loads the page and resolves
        // its imports.
        view->engine()->addImportPath(u"qrc:/"_s);
        view->setResizeMode(QQuickView::SizeRootObjectToView);
        // With the root item sized to the view, the page is 1300 by 800. Tests that rest the
        // pointer at (5, 795) rely on that: it is the bottom left corner.
        view->resize(1300, 800);
        view->setSource(QUrl(u"qrc:/Vantoro/Vod/"_s + file));
        // A load error is printed but does not stop here. A page that failed has no root object,
        // which is why callers check rootObject() as well as the view.
        if (!view->errors().isEmpty())
            qWarning() << view->errors();
        // The display's pointer stays where the test before left it: parked
        // in the screen's far corner it cannot hover (and so select) a poster
        // when the window appears under it.
        if (QScreen *screen = QGuiApplication::primaryScreen())
            QCursor::setPos(screen, screen->geometry().bottomRight() - QPoint(1, 1));
        view->show();
        // An empty pointer tells the caller that the window never reached the screen, and the view
        // is destroyed on the way out.
        if (!QTest::qWaitForWindowExposed(view.get()))
            return {};
        // Activation is a request that the window system may grant later, so a test that types at
        // once should first wait for an active focus item.
        view->requestActivate();
        return view;
    }

    // The poster each shown cell of the grid draws, by title.
    static QHash<QString, QString> posters(QQuickItem *grid)
    {
        // Titles are the keys, so two films with one title would collapse into one entry. Waiting
        // for a size of 3 works because the three titles differ.
        QHash<QString, QString> out;
        // The cells are children of the grid's content item, which may hold other items too. A
        // child counts as a cell when it has both a poster and a title property, since reading a
        // property that does not exist gives an invalid QVariant.
        const QList<QQuickItem *> cells = grid->property("contentItem").value<QQuickItem *>()->childItems();
        for (QQuickItem *cell : cells) {
            const QVariant poster = cell->property("poster");
            const QVariant title = cell->property("title");
            if (poster.isValid() && title.isValid() && cell->isVisible())
                out.insert(title.toString(), poster.toString());
        }
        return out;
    }

    // A catalogue with a plain, an adult and a protected category, one film each.
    struct LockedCatalogue {
        TempStore store;
        MemoryContentSource source;
        // Declared last, so it is destroyed before the store and the source it was built on. Keep
        // this order of members.
        std::unique_ptr<ContentBloc> bloc;
        LockedCatalogue()
        {
            // withSpecials() puts three rows ahead of these, with "all" at row 1 and "favorites"
            // at row 2, so c1 stands at row 3 and c2 at row 4. The tests below count on these
            // positions.
            source.movieCategories = withSpecials(
                ContentsType::movie,
                {category(u"c1"_s, u"Drama"_s), category(u"c2"_s, u"VOD | Adult 18+"_s), category(u"c3"_s, u"Kids"_s)});
            const QStringList titles{u"Plain film"_s, u"Night film"_s, u"Cartoon"_s};
            for (int i = 0; i < 3; ++i) {
                // Film, category and title share one index: i = 1 gives f2 in c2, "Night film",
                // added "200".
                ContentPtr film = content(u"f"_s + QString::number(i + 1), u"c"_s + QString::number(i + 1), titles[i]);
                film->added = QString::number(300 - 100 * i); // newest first: f1, f2, f3
                // The pictures need not exist. The tests compare the poster address as text, so a
                // cover that fails to load changes nothing.
                film->icon = u"file:///nonexistent/poster"_s + QString::number(i + 1) + u".jpg"_s;
                source.movies << film;
            }
            // Only c3 is locked through storage. c2 is in no list, and its category is set up like
            // the plain one except for the id and the adult title, so the two locked films cover
            // two different ways of being locked.
            store.storage.saveListData(StorageKeys::LOCKED_MOVIES, {u"c3"_s});
            bloc = std::make_unique<ContentBloc>(source, store.player, store.storage);
            bloc->loadContents();
        }
        // The films browser on this catalogue; null when it did not come up.
        std::unique_ptr<QQuickView> browse(TestVodViews &test)
        {
            // Films have to be loaded before the page is shown; a bloc that does not settle gives
            // the same null result as a page that does not load.
            if (!settle(*bloc))
                return {};
            auto view = test.show(u"ContentsScreen.qml"_s);
            // The conditional covers a missing view and a missing root item in one go, so both end
            // in the null check below.
            auto *c = view && view->rootObject()
                          ? view->rootObject()->property("controller").value<ContentsController *>()
                          : nullptr;
            if (!c)
                return {};
            c->setStorage(&store.storage);
            c->setBloc(bloc.get());
            // The returned view works on this catalogue's bloc and storage, so the catalogue has
            // to outlive it.
            return view;
        }
    };

private Q_SLOTS:
    // "ALL" lists the films of locked categories: each shows the lock picture
    // and asks for the PIN (its own category decides), and after the PIN its
    // poster shows.
    void allAsksByTheItemsOwnCategory()
    {
        LockedCatalogue catalogue;
        auto view = catalogue.browse(*this);
        QVERIFY(view && view->rootObject());
        auto *c = view->rootObject()->property("controller").value<ContentsController *>();
        QTRY_COMPARE(c->contents()->count(), 3);
        QCOMPARE(c->selectedCategoryId(), u"all"_s);
        // Hovering a poster selects it, which would disturb the indexes that the arrow keys are
        // expected to reach.
        QTest::mouseMove(view.get(), QPoint(5, 795));
        QQuickItem *grid = view->rootObject()->findChild<QQuickItem *>(u"posterGrid"_s);
        QVERIFY(grid);
        QTRY_COMPARE(posters(grid).size(), 3);
        QCOMPARE(posters(grid).value(u"Plain film"_s), u"file:///nonexistent/poster1.jpg"_s);
        // Both locks show although neither category was chosen: the grid lists "all", so the lock
        // must come from the film's own category.
        QCOMPARE(posters(grid).value(u"Night film"_s), ParentalSession::lockPicture());
        QCOMPARE(posters(grid).value(u"Cartoon"_s), ParentalSession::lockPicture());

        // The popup service is one shared instance, so the spy is made here and counts from zero
        // for this test.
        QSignalSpy asked(PopupService::instance(), &PopupService::lockRequested);
        QSignalSpy opened(c, &ContentsController::openDetail);
        QTRY_VERIFY(view->activeFocusItem());
        // The plain film opens at once.
        QTest::keyClick(view.get(), Qt::Key_Right);
        // The first Right leaves the category column and lands on poster 0; each further Right
        // moves one poster on, to the films f2 and f3.
        QTRY_COMPARE(c->selectedContentIndex(), 0);
        QTest::keyClick(view.get(), Qt::Key_Return);
        QCOMPARE(asked.size(), 0);
        QCOMPARE(opened.size(), 1);
        // While a page counts as open, a further Enter opens nothing, as browserKeys() shows.
        // Reporting the page closed lets the next Enter through.
        c->detailClosed();
        // The film of the adult category asks; refused, nothing opens.
        QTest::keyClick(view.get(), Qt::Key_Right);
        QTRY_COMPARE(c->selectedContentIndex(), 1);
        QTest::keyClick(view.get(), Qt::Key_Return);
        QCOMPARE(asked.size(), 1);
        // The first argument of lockRequested identifies the request, and answer() needs it back
        // together with the verdict. False is a refusal, so the count of opened pages stays at 1.
        PopupService::instance()->answer(asked.last().first().toInt(), false);
        QCOMPARE(opened.size(), 1);
        // The film of the protected category asks; given, it opens and its
        // category's pictures show.
        QTest::keyClick(view.get(), Qt::Key_Right);
        QTRY_COMPARE(c->selectedContentIndex(), 2);
        QTest::keyClick(view.get(), Qt::Key_Return);
        QCOMPARE(asked.size(), 2);
        PopupService::instance()->answer(asked.last().first().toInt(), true);
        // One opening from the plain film and one from this film make 2; the refused film added
        // none.
        QTRY_COMPARE(opened.size(), 2);
        QCOMPARE(opened.last().at(1).toString(), u"f3"_s);
        QTRY_COMPARE(posters(grid).value(u"Cartoon"_s), u"file:///nonexistent/poster3.jpg"_s);
        // The PIN given for c3 unlocks that category alone, so the film in c2 keeps its lock.
        QCOMPARE(posters(grid).value(u"Night film"_s), ParentalSession::lockPicture());
    }

    // A dragged category dropped on another row is chosen as a click chooses
    // it: the adult one only after the PIN.
    void droppedCategoryAsksForThePin()
    {
        LockedCatalogue catalogue;
        auto view = catalogue.browse(*this);
        QVERIFY(view && view->rootObject());
        auto *c = view->rootObject()->property("controller").value<ContentsController *>();
        // Three special rows plus c1 and c2 make 5.
        QTRY_COMPARE(c->categories()->count(), 5); // the protected one is hidden
        QCOMPARE(c->categories()->idAt(4), u"c2"_s);
        QQuickItem *list = view->rootObject()->findChild<QQuickItem *>(u"categoryList"_s);
        QVERIFY(list);
        // Gives the middle of a row in window coordinates, or a null point when the list has no
        // delegate for that row. itemAtIndex is called by name because the list is known here only
        // as a QQuickItem.
        const auto rowCentre = [&](int row) {
            QQuickItem *item = nullptr;
            QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, item), Q_ARG(int, row));
            return item ? item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint() : QPoint();
        };
        const QPoint from = rowCentre(4);
        const QPoint to = rowCentre(3);
        QVERIFY(!from.isNull() && !to.isNull());
        // Made before the press, so a request sent at any moment of the drag is counted.
        QSignalSpy asked(PopupService::instance(), &PopupService::lockRequested);
        // Long press on the adult row, drag it onto the row above, drop.
        QTest::mousePress(view.get(), Qt::LeftButton, {}, from);
        // The button stays down until draggedId is filled, which marks the start of the drag.
        // Moving before that would not yet carry the row.
        QTRY_VERIFY(!list->property("draggedId").toString().isEmpty());
        // The floating copy follows the pointer while the row is carried.
        QQuickItem *proxy = view->rootObject()->findChild<QQuickItem *>(u"categoryDragProxy"_s);
        QVERIFY(proxy);
        const auto proxyCentreY = [proxy] { return proxy->mapToScene(QPointF(0, proxy->height() / 2)).y(); };
        // Stopping halfway shows that the copy follows the pointer and does not just jump to the
        // target.
        QTest::mouseMove(view.get(), (from + to) / 2);
        QTRY_VERIFY(proxy->isVisible());
        // With from at y = 220 and to at y = 180 the copy's centre should be near 200. The margin
        // of 2 pixels absorbs the rounding of the points to whole numbers.
        QTRY_VERIFY(qAbs(proxyCentreY() - (from + to).y() / 2.0) < 2);
        QTest::mouseMove(view.get(), to);
        QTRY_VERIFY(qAbs(proxyCentreY() - to.y()) < 2);
        QTest::mouseRelease(view.get(), Qt::LeftButton, {}, to);
        QTRY_VERIFY(!proxy->isVisible());
        // The new order takes effect without waiting for the PIN: c2 is already at row 3 while the
        // request is open, and only the selection is held back until the answer.
        QTRY_COMPARE(c->categories()->idAt(3), u"c2"_s);
        QCOMPARE(asked.size(), 1);
        QVERIFY(c->selectedCategoryId() != u"c2"_s);
        PopupService::instance()->answer(asked.last().first().toInt(), true);
        QTRY_COMPARE(c->selectedCategoryId(), u"c2"_s);
        // f2 is the single film in c2, so finding it first shows that the grid has switched to
        // that category.
        QCOMPARE(c->contents()->idAt(0), u"f2"_s);
    }

    // Each category row shows how many posters it holds: choosing the row
    // with a click fills the grid with that many, with and without a search
    // typed into the search field.
    void categoryRowsCountTheirPosters_data()
    {
        QTest::addColumn<QString>("search");
        QTest::newRow("no search") << QString();
        // "film" occurs in the titles of films 0, 1 and 3, which lie in both categories, while
        // "dram" occurs in no title and only in the name of the category Drama.
        QTest::newRow("titles") << u"film"_s;
        QTest::newRow("a category's name") << u"dram"_s;
    }
    void categoryRowsCountTheirPosters()
    {
        QFETCH(QString, search);
        TempStore store;
        MemoryContentSource source;
        source.movieCategories =
            withSpecials(ContentsType::movie, {category(u"c1"_s, u"Drama"_s), category(u"c2"_s, u"Kids"_s)});
        // Three films in c1 and two in c2 make the 5 that the test waits for under "all".
        const QList<std::pair<QString, QString>> films{{u"c1"_s, u"Night film"_s},
                                                       {u"c1"_s, u"Day film"_s},
                                                       {u"c1"_s, u"Dawn"_s},
                                                       {u"c2"_s, u"Cartoon film"_s},
                                                       {u"c2"_s, u"Toys"_s}};
        for (qsizetype i = 0; i < films.size(); ++i) {
            // The index doubles as the film's id, so the film with id "0" is "Night film".
            ContentPtr film = content(QString::number(i), films[i].first, films[i].second);
            // Films 1 and 4 are favourites, one in each category, and film 3 is half watched, so
            // the special rows have something to count. Film 0 is left unmarked for the last step.
            film->liked = i == 1 || i == 4;
            film->progress = i == 3 ? 0.5 : 0;
            source.movies << film;
        }
        ContentBloc bloc(source, store.player, store.storage);
        bloc.loadContents();
        QVERIFY(settle(bloc));
        auto view = show(u"ContentsScreen.qml"_s);
        QVERIFY(view && view->rootObject());
        auto *c = view->rootObject()->property("controller").value<ContentsController *>();
        c->setStorage(&store.storage);
        c->setBloc(&bloc);
        QTRY_COMPARE(c->contents()->count(), 5);
        auto *list = view->rootObject()->findChild<QQuickItem *>(u"categoryList"_s);
        auto *field = view->rootObject()->findChild<QQuickItem *>(u"contentsSearch"_s);
        QVERIFY(list && field);
        // The click gives the field the focus that the keys need. Waiting for searchText
        // afterwards keeps the loop below from reading numbers that belong to a half-typed search.
        if (!search.isEmpty()) {
            QTest::mouseClick(view.get(), Qt::LeftButton, {},
                              field->mapToScene(QPointF(field->width() / 2, field->height() / 2)).toPoint());
            QTRY_VERIFY(field->hasActiveFocus());
            for (const QChar ch : std::as_const(search))
                QTest::keyClick(view.get(), ch.toLatin1());
            QTRY_COMPARE(c->searchText(), search);
        }
        // Looks the delegate up afresh on each call, so that one replaced after a click or a new
        // search is not read through an old pointer.
        const auto row = [list](int r) {
            QQuickItem *item = nullptr;
            QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, item), Q_ARG(int, r));
            return item;
        };
        QTRY_VERIFY(list->property("count").toInt() > 0 && row(0));
        // The count is read again on each pass because a search may change which rows are listed.
        for (int r = 0; r < list->property("count").toInt(); ++r) {
            QTRY_VERIFY(row(r));
            QQuickItem *item = row(r);
            const QVariant shown = item->property("itemCount");
            // A missing property would read as 0 through toInt() and could agree with an empty
            // grid, so its presence is checked first.
            QVERIFY2(shown.isValid(), "the row shows no number");
            QTest::mouseClick(view.get(), Qt::LeftButton, {},
                              item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
            QTRY_COMPARE(c->selectedCategoryIndex(), r);
            // Both sides are read again at each poll, because the row's number and the grid may
            // settle at different moments.
            QTRY_COMPARE(row(r)->property("itemCount").toInt(), c->contents()->count());
            QVERIFY(row(r)->property("selected").toBool());
        }
        // A film marked as a favourite while another row is chosen: the
        // favourites' number follows (the row is listed without a search).
        const int favourites = c->categories()->indexOfId(u"favorites"_s);
        // A search can leave the favourites row out of the list. The row checks are done by then,
        // so the test ends here as passed.
        if (favourites < 0)
            return;
        // The loop ends with the last row chosen, so the favourites are counted while the grid
        // shows something else.
        QVERIFY(c->selectedCategoryId() != u"favorites"_s);
        const int before = row(favourites)->property("itemCount").toInt();
        bloc.liked(ContentsType::movie, u"0"_s, true);
        // Without a search two films are favourites, so marking film "0" takes the number from 2
        // to 3.
        QTRY_COMPARE(row(favourites)->property("itemCount").toInt(), before + 1);
    }

    // A poster is drawn with rounded corners, as every card is: the corner
    // of the cover shows what lies under the card, its inside the picture.
    void posterCornersAreRounded_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::newRow("small window") << QSize(1300, 800);
        QTest::newRow("large window") << QSize(1920, 1080);
    }
    void posterCornersAreRounded()
    {
        QFETCH(QSize, window);
        // The folder and the picture in it are removed when this object goes, so it has to live as
        // long as the window that shows the picture.
        QTemporaryDir dir;
        // A plain red picture without transparency: a pixel that is not red inside the card's
        // bounds cannot come from the picture itself.
        QImage red(300, 400, QImage::Format_RGB32);
        red.fill(Qt::red);
        const QString file = dir.filePath(u"poster.png"_s);
        QVERIFY(red.save(file));
        TempStore store;
        MemoryContentSource source;
        source.movieCategories = withSpecials(ContentsType::movie, {category(u"c1"_s, u"Drama"_s)});
        ContentPtr film = content(u"1"_s, u"c1"_s, u"Red film"_s);
        film->icon = QUrl::fromLocalFile(file).toString();
        source.movies << film;
        ContentBloc bloc(source, store.player, store.storage);
        bloc.loadContents();
        QVERIFY(settle(bloc));
        auto view = show(u"ContentsScreen.qml"_s);
        QVERIFY(view && view->rootObject());
        // Blue behind the page keeps a see-through corner from being mistaken for the red cover.
        view->setColor(Qt::blue);
        view->resize(window);
        auto *c = view->rootObject()->property("controller").value<ContentsController *>();
        c->setStorage(&store.storage);
        c->setBloc(&bloc);
        auto *grid = view->rootObject()->findChild<QQuickItem *>(u"posterGrid"_s);
        QVERIFY(grid);
        QQuickItem *body = nullptr;
        // The assignment sits inside the polled condition, so each try looks for the body again
        // and the pointer kept is the one that passed. The width check waits until the layout has
        // given the card a real size.
        QTRY_VERIFY((body = findItem(grid, u"posterBody"_s)) && body->width() > 50);
        auto *cover = findItem(body, u"posterImage"_s);
        QVERIFY(cover);
        QTRY_COMPARE(cover->property("status").toInt(), 1); // Image.Ready
        // Takes a fresh shot for each call. The shot is in device pixels, so the scene position is
        // multiplied by the ratio: at a ratio of 2, the point (100, 50) is read at (200, 100).
        const auto pixel = [&](QPointF at) {
            const QImage shot = view->grabWindow();
            const qreal ratio = shot.devicePixelRatio();
            return shot.pixelColor((body->mapToScene(at) * ratio).toPoint());
        };
        // The limits leave room for scaling and blending, so a slightly altered red still passes.
        const auto isRed = [](QColor c) { return c.red() > 200 && c.green() < 60 && c.blue() < 60; };
        // Inside, near the top left corner: the picture; at the corner: not.
        QTRY_VERIFY(isRed(pixel(QPointF(12, 12))));
        // This must follow the check inside the card. A cover not drawn yet would also show no red
        // at the corner, and the test would pass for the wrong reason.
        QVERIFY2(!isRed(pixel(QPointF(0.5, 0.5))), "the top left corner is square");
        QVERIFY(!isRed(pixel(QPointF(body->width() - 0.5, 0.5))));
    }

    // The Find Movie page stands on its own: the page's background and the
    // window's title bar with its buttons, and a message when the text typed
    // into its field finds nothing.
    void findMoviePage_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("nothingFound");
        QTest::newRow("a title that is there") << u"night"_s << false;
        QTest::newRow("a title that is not") << u"qqq"_s << true;
    }
    void findMoviePage()
    {
        QFETCH(QString, typed);
        QFETCH(bool, nothingFound);
        TempStore store;
        MemoryContentSource source;
        source.movieCategories = withSpecials(ContentsType::movie, {category(u"c1"_s, u"Drama"_s)});
        source.movies << content(u"1"_s, u"c1"_s, u"Night film"_s);
        ContentBloc bloc(source, store.player, store.storage);
        bloc.loadContents();
        QVERIFY(settle(bloc));
        // The view is built by hand instead of through show() because isPage must be given between
        // creating the view and loading its source.
        auto view = std::make_unique<QQuickView>();
        view->engine()->addImportPath(u"qrc:/"_s);
        view->setResizeMode(QQuickView::SizeRootObjectToView);
        view->resize(1300, 800);
        // Initial properties are applied while the root item is created, so they have no effect on
        // a page that is already loaded.
        view->setInitialProperties({{u"isPage"_s, true}});
        view->setSource(QUrl(u"qrc:/Vantoro/Search/SearchScreen.qml"_s));
        QVERIFY2(view->errors().isEmpty(), qPrintable(view->errors().value(0).toString()));
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        QQuickItem *page = view->rootObject();
        QObject *search = page->property("controller").value<QObject *>();
        QVERIFY(search);
        // The controller is reached as a plain QObject by property names, so this test needs no
        // header for its class.
        search->setProperty("bloc", QVariant::fromValue(&bloc));
        for (const QString &name : {u"titleBar"_s, u"minimizeButton"_s, u"maximizeButton"_s, u"closeButton"_s})
            QTRY_VERIFY2(findItem(page, name) && findItem(page, name)->isVisible(), qPrintable(name));
        // The title bar lies above the page's own controls.
        QQuickItem *bar = findItem(page, u"titleBar"_s);
        QQuickItem *back = findItem(page, u"searchBack"_s);
        QVERIFY(back);
        // The top of the back button may touch the lower edge of the title bar but not lie above
        // it.
        QVERIFY(back->mapToScene(QPointF(0, 0)).y() >= bar->mapToScene(QPointF(0, bar->height())).y());

        QQuickItem *field = findItem(page, u"searchView"_s);
        QVERIFY(field);
        QTest::mouseClick(view.get(), Qt::LeftButton, {},
                          field->mapToScene(QPointF(field->width() / 2, field->height() / 2)).toPoint());
        QTRY_VERIFY(field->hasActiveFocus());
        for (const QChar ch : std::as_const(typed))
            QTest::keyClick(view.get(), ch.toLatin1());
        QTRY_COMPARE(search->property("searchText").toString(), typed);
        // The search has to finish before the message is judged. Where no message is expected, it
        // would be hidden before the search too, and the check would pass too early.
        QTRY_VERIFY(!search->property("loading").toBool());
        QQuickItem *message = findItem(page, u"nothingFound"_s);
        QVERIFY(message);
        QTRY_COMPARE(message->isVisible(), nothingFound);
        // The message must repeat the typed text. When something is found, the row of films must
        // be marked visible instead.
        if (nothingFound)
            QVERIFY(message->property("text").toString().contains(typed));
        else
            QTRY_COMPARE(findItem(page, u"movieRow"_s)->property("visible").toBool(), true);
    }

    // The chosen category's bar stands at the start of its row: the left,
    // or the right in a right-to-left language.
    void selectionBarAtTheRowsStart_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("atRight");
        QTest::newRow("English") << u"en"_s << false;
        QTest::newRow("Arabic") << u"ar"_s << true;
    }
    void selectionBarAtTheRowsStart()
    {
        QFETCH(QString, language);
        QFETCH(bool, atRight);
        QVERIFY(AppLocalizations::instance()->setLanguage(language));
        // The language belongs to the whole application. The guard puts English back even when a
        // failed check returns early, so later tests do not run in Arabic.
        const auto english = qScopeGuard([] { AppLocalizations::instance()->setLanguage(u"en"_s); });
        LockedCatalogue catalogue;
        auto view = catalogue.browse(*this);
        QVERIFY(view && view->rootObject());
        auto *c = view->rootObject()->property("controller").value<ContentsController *>();
        QTRY_COMPARE(c->selectedCategoryId(), u"all"_s);
        auto *list = view->rootObject()->findChild<QQuickItem *>(u"categoryList"_s);
        QQuickItem *row = nullptr;
        // Row 1 is "all", the category chosen at the start. The lookup is repeated until the list
        // has created that row's item.
        QTRY_VERIFY(QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, row), Q_ARG(int, 1))
                    && row);
        QQuickItem *bar = findItem(row, u"selectionBar"_s);
        QVERIFY(bar);
        QTRY_VERIFY(bar->isVisible());
        // Measured in the row's own coordinates, so the list's place in the window does not
        // matter. In a row 240 wide, a bar 4 wide begins at 0 on the left or at 236 on the right.
        const qreal barX = bar->mapToItem(row, QPointF(0, 0)).x();
        if (atRight)
            QCOMPARE(barX + bar->width(), row->width());
        else
            QCOMPARE(barX, 0.0);
    }

    void browserKeys()
    {
        TempStore store;
        MemoryContentSource source;
        source.movieCategories = withSpecials(ContentsType::movie, {category(u"c1"_s, u"Drama"_s)});
        // None of the twelve films is marked as liked, so "favorites" is empty, which makes the
        // change of category visible in the grid's count.
        for (int i = 0; i < 12; ++i)
            source.movies << content(QString::number(i), u"c1"_s, u"Film "_s + QString::number(i));
        ContentBloc bloc(source, store.player, store.storage);
        bloc.loadContents();
        QVERIFY(settle(bloc));

        auto view = show(u"ContentsScreen.qml"_s);
        QVERIFY(view && view->rootObject());
        auto *c = view->rootObject()->property("controller").value<ContentsController *>();
        QVERIFY(c);
        c->setStorage(&store.storage);
        c->setBloc(&bloc);
        QTRY_COMPARE(c->contents()->count(), 12);
        QSignalSpy opened(c, &ContentsController::openDetail);
        // The pointer rests away from the posters (hovering one selects it).
        QTest::mouseMove(view.get(), QPoint(5, 795));

        // The category column has the focus: Down and Enter choose "favorites".
        QTRY_VERIFY(view->activeFocusItem());
        QQuickItem *list = view->rootObject()->findChild<QQuickItem *>(u"categoryList"_s);
        QVERIFY(list && list->hasActiveFocus());
        QTest::keyClick(view.get(), Qt::Key_Down);
        // The column starts on "all" at row 1, so one Down reaches row 2. Moving does not choose;
        // Enter does.
        QCOMPARE(list->property("currentIndex").toInt(), 2);
        QTest::keyClick(view.get(), Qt::Key_Return);
        QCOMPARE(c->selectedCategoryId(), u"favorites"_s);
        QCOMPARE(c->contents()->count(), 0);
        QTest::keyClick(view.get(), Qt::Key_Up);
        QTest::keyClick(view.get(), Qt::Key_Return);
        QCOMPARE(c->selectedCategoryId(), u"all"_s);
        // Right enters the grid, Right moves along it, Enter opens one page.
        QTest::keyClick(view.get(), Qt::Key_Right);
        QTest::keyClick(view.get(), Qt::Key_Right);
        // The first Right enters the grid at poster 0 and the second moves to poster 1.
        QTRY_COMPARE(c->selectedContentIndex(), 1);
        QTest::keyClick(view.get(), Qt::Key_Return);
        QTest::keyClick(view.get(), Qt::Key_Return);
        // The second Enter comes while the page counts as open and is ignored, so two presses open
        // one page.
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.first().at(1).toString(), c->contents()->idAt(1));
        // Left from the first column goes back to the categories.
        QTest::keyClick(view.get(), Qt::Key_Left);
        // The first Left goes from poster 1 to poster 0, the second leaves the grid. The column
        // still stands on "all", so Down and Enter reach "favorites" again.
        QTest::keyClick(view.get(), Qt::Key_Left);
        QTest::keyClick(view.get(), Qt::Key_Down);
        QTest::keyClick(view.get(), Qt::Key_Return);
        QCOMPARE(c->selectedCategoryId(), u"favorites"_s);
    }

    // The grid scrolls with the keyboard: the poster the arrows select is on
    // the screen, down to the last row and back up again.
    void gridFollowsTheKeys()
    {
        TempStore store;
        MemoryContentSource source;
        source.movieCategories = withSpecials(ContentsType::movie, {category(u"c1"_s, u"Drama"_s)});
        // Enough films for twelve steps down to stay inside the grid with up to 16 posters in a
        // row, since 12 times 16 is 192.
        for (int i = 0; i < 200; ++i)
            source.movies << content(QString::number(i), u"c1"_s, u"Film "_s + QString::number(i));
        ContentBloc bloc(source, store.player, store.storage);
        bloc.loadContents();
        QVERIFY(settle(bloc));
        auto view = show(u"ContentsScreen.qml"_s);
        QVERIFY(view && view->rootObject());
        auto *c = view->rootObject()->property("controller").value<ContentsController *>();
        c->setStorage(&store.storage);
        c->setBloc(&bloc);
        QTRY_COMPARE(c->contents()->count(), 200);
        QTest::mouseMove(view.get(), QPoint(5, 795));
        auto *grid = view->rootObject()->findChild<QQuickItem *>(u"posterGrid"_s);
        QVERIFY(grid);
        grid->forceActiveFocus();
        // Tells whether the current poster is on the screen. A poster without a delegate counts as
        // not shown, and the centre decides, so a cell cut off at the edge still passes if its
        // middle is visible.
        auto selectedIsShown = [&] {
            QQuickItem *item = nullptr;
            const int index = grid->property("currentIndex").toInt();
            QMetaObject::invokeMethod(grid, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, item), Q_ARG(int, index));
            if (!item)
                return false;
            const QRectF shown = grid->mapRectToScene(QRectF(0, 0, grid->width(), grid->height()));
            const QRectF cell = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            return shown.contains(cell.center());
        };
        for (int i = 0; i < 12; ++i) {
            QTest::keyClick(view.get(), Qt::Key_Down);
            // The check is polled so that a scroll still moving has time to finish before the next
            // key.
            QTRY_VERIFY2(selectedIsShown(), qPrintable(u"after %1 Down"_s.arg(i + 1)));
        }
        // Twelve rows down from poster 0 pass 40 once a row holds at least 4 posters: 12 times 4
        // is 48, while 3 would give 36. It also shows that the keys moved the selection and did
        // not merely leave a visible poster in place.
        QVERIFY(c->selectedContentIndex() > 40);
        for (int i = 0; i < 12; ++i) {
            QTest::keyClick(view.get(), Qt::Key_Up);
            QTRY_VERIFY2(selectedIsShown(), qPrintable(u"after %1 Up"_s.arg(i + 1)));
        }
        QCOMPARE(c->selectedContentIndex(), 0);
    }

    // No cast is given to the page, so these keys run past an empty row. None of them may select a
    // member or take the focus from Play.
    void filmPageWithoutCastKeepsItsKeys()
    {
        auto view = show(u"ContentDetailScreen.qml"_s);
        QVERIFY(view && view->rootObject());
        auto *page = view->rootObject()->property("controller").value<ContentDetailController *>();
        QVERIFY(page);
        page->setContent(content(u"1"_s, u"c1"_s, u"A film"_s));
        QSignalSpy played(page, &ContentDetailController::playRequested);
        QSignalSpy back(page, &ContentDetailController::backRequested);
        for (int key : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Left, Qt::Key_Tab, Qt::Key_Up})
            QTest::keyClick(view.get(), Qt::Key(key));
        // -1 means that no cast member is selected.
        QCOMPARE(page->selectedCastIndex(), -1);
        QTest::keyClick(view.get(), Qt::Key_Return);
        QTest::keyClick(view.get(), Qt::Key_Return);
        // After the first Enter the page ignores further ones until pageClosed() is called, so two
        // presses play once and the press after the reset makes it 2.
        QCOMPARE(played.size(), 1);
        page->pageClosed();
        QTest::keyClick(view.get(), Qt::Key_Return);
        QCOMPARE(played.size(), 2);
        page->pageClosed();
        QTest::keyClick(view.get(), Qt::Key_Escape);
        QCOMPARE(back.size(), 1);
    }

    // A film page whose cast row appears under a resting pointer keeps Enter
    // for Play; moving the pointer over a member then selects it.
    void castUnderARestingPointerIsNotSelected()
    {
        auto view = show(u"ContentDetailScreen.qml"_s);
        QVERIFY(view && view->rootObject());
        auto *page = view->rootObject()->property("controller").value<ContentDetailController *>();
        QVERIFY(page);
        page->setContent(content(u"1"_s, u"c1"_s, u"A film"_s));
        QList<CastPtr> members;
        for (const QString &name : {u"First"_s, u"Second"_s, u"Third"_s}) {
            auto member = std::make_shared<CastModel>();
            member->id = name;
            member->name = name;
            members << member;
        }
        auto *list = view->rootObject()->findChild<QQuickItem *>(u"castList"_s);
        QVERIFY(list);
        // Null when the row has no delegate, which the test uses to tell when the cast row has
        // been filled and when it has been emptied.
        const auto memberItem = [list](int row) {
            QQuickItem *item = nullptr;
            QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, item), Q_ARG(int, row));
            return item;
        };
        // Where the second member will stand; the row is then emptied and the
        // pointer rests there.
        page->casts()->setRows(members);
        // The position is usable only once the member has a width and the list is visible; before
        // the layout it would point elsewhere.
        QTRY_VERIFY(memberItem(1) && memberItem(1)->width() > 0 && list->isVisible());
        const QPoint spot = memberItem(1)->mapToScene(QPointF(memberItem(1)->width() / 2, 60)).toPoint();
        page->casts()->setRows({});
        // The old delegate must be gone before the pointer moves, or the move would hover a member
        // and select it.
        QTRY_VERIFY(!memberItem(1));
        QTest::mouseMove(view.get(), spot);
        page->casts()->setRows(members);
        // The member's mouse area feels the pointer (the window has sent it
        // the hover), yet nothing is selected.
        const auto pointerOver = [&] {
            QQuickItem *member = memberItem(1);
            const QList<QQuickItem *> parts = member ? member->childItems() : QList<QQuickItem *>{};
            for (QQuickItem *part : parts) {
                if (part->property("containsMouse").toBool())
                    return true;
            }
            return false;
        };
        // This proves that the hover has arrived. Without it the next check could pass just
        // because the window had not yet noticed the pointer.
        QTRY_VERIFY(pointerOver());
        QCOMPARE(page->selectedCastIndex(), -1);
        QSignalSpy played(page, &ContentDetailController::playRequested);
        QSignalSpy cast(page, &ContentDetailController::openCast);
        QTest::keyClick(view.get(), Qt::Key_Return);
        QCOMPARE(played.size(), 1);
        QCOMPARE(cast.size(), 0);
        // Play left the page waiting, so it is reset before the pointer starts to move.
        page->pageClosed();
        // Small steps of 3, 6 and 9 pixels count as real movement but stay over the second member,
        // whose index is 1.
        for (int step = 1; step <= 3; ++step)
            QTest::mouseMove(view.get(), spot + QPoint(3 * step, 0));
        QTRY_COMPARE(page->selectedCastIndex(), 1);
    }
};

// Supplies main() with the application object that windows need and runs the private slots as
// tests. The class is declared in a source file, so its generated moc code has to be included
// below.
QTEST_MAIN(TestVodViews)
#include "tst_vod_views.moc"
