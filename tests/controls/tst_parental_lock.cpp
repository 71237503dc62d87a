// The parental lock's one rule over every way an item is reached, the
// session that remembers what the PIN opened, and the pause after too many
// wrong PINs (on a clock the test moves).
#include <QSignalSpy>
#include <QTest>

#include "shared/config/app_environment.h"
#include "blocs/content/parental_lock.h"
#include "repositories/util/util_repository.h"
#include "shared/config/app_services.h"
#include "shared/config/my_app.h"
#include "views/controls/parental_session.h"
#include "views/controls/pin_code_controller.h"
#include "views/controls/popup_service.h"

using namespace Qt::StringLiterals;
using Enums::ContentsType;
using ParentalLock::Subject;

namespace {

// Travels through the data table as an int. needsPin() casts it back, and its switch turns it into
// the kind of content and the category being browsed.
enum class Reach { LiveList, Films, Series, Search, Recent, ChannelStep, Skip, Dragged };

// The three categories differ in why they lock. ADULT locks by its name alone, since its id is not
// in the protected set; PROTECTED locks by its id alone, since "Kids" is a harmless name.
const Subject PLAIN{u"c1"_s, u"Drama"_s};
const Subject ADULT{u"c2"_s, u"VOD | Adult 18+"_s};
const Subject PROTECTED{u"c3"_s, u"Kids"_s};

} // namespace

// Goes from the plain rule to the prompt: the ParentalLock functions get their state as arguments,
// ParentalSession asks through PopupService, and PinAttempts counts wrong PINs on a clock passed
// in. PopupService::instance() and PinAttempts::shared() outlive a single test, so a test that
// changes them must leave nothing of its own behind.
class TestParentalLock : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Crosses the eight ways with five cases, 40 rows in all. A new Reach value needs an entry in
    // the list here and a case in the switch of needsPin().
    void needsPin_data()
    {
        QTest::addColumn<int>("reach");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("own"); // "plain", "adult" or "protected"
        QTest::addColumn<bool>("ownUnlocked");
        QTest::addColumn<bool>("asks");
        const QList<std::pair<const char *, Reach>> reaches{{"live list", Reach::LiveList},
                                                            {"films", Reach::Films},
                                                            {"series", Reach::Series},
                                                            {"search", Reach::Search},
                                                            {"recent/favourites/resume", Reach::Recent},
                                                            {"channel up/down", Reach::ChannelStep},
                                                            {"film/episode skip", Reach::Skip},
                                                            {"dragged category", Reach::Dragged}};
        for (const auto &[name, reach] : reaches) {
            const int r = int(reach);
            const bool dragged = reach == Reach::Dragged;
            // A dragged category is the category itself: an adult item title plays no part.
            QTest::addRow("%s, adult title", name) << r << u"Hot XXX night"_s << u"plain"_s << false << !dragged;
            QTest::addRow("%s, adult own category", name) << r << u"Late show"_s << u"adult"_s << false << true;
            QTest::addRow("%s, protected own category", name) << r << u"Cartoon"_s << u"protected"_s << false << true;
            // Title and category are both adult here, so the row shows that unlocking the category
            // also covers the item's own title.
            QTest::addRow("%s, unlocked category", name) << r << u"Hot XXX night"_s << u"adult"_s << true << false;
            QTest::addRow("%s, plain", name) << r << u"Plain film"_s << u"plain"_s << false << false;
        }
    }

    void needsPin()
    {
        QFETCH(int, reach);
        QFETCH(QString, title);
        QFETCH(QString, own);
        QFETCH(bool, ownUnlocked);
        QFETCH(bool, asks);
        const Subject category = own == u"adult" ? ADULT : own == u"protected" ? PROTECTED : PLAIN;
        const QSet<QString> protectedIds{PROTECTED.id};
        // Stays movie for films, search, recent and dragged; the other cases set their own kind.
        ContentsType kind = ContentsType::movie;
        Subject browsing; // none: search results, a player's skip
        switch (Reach(reach)) {
        case Reach::LiveList:
            kind = ContentsType::channel;
            browsing = category;
            break;
        // "all" is neither adult nor protected, so a lock in this row can come only from the
        // item's title or its own category, not from the list it was found in.
        case Reach::Films: browsing = {u"all"_s, u"ALL"_s}; break;
        case Reach::Series:
            kind = ContentsType::series;
            browsing = {u"all"_s, u"ALL"_s};
            break;
        case Reach::Search: break;
        case Reach::Recent: browsing = {u"continue-watching"_s, u"Resume to Watch"_s}; break;
        case Reach::ChannelStep: kind = ContentsType::channel; break;
        case Reach::Skip: kind = ContentsType::episod; break;
        case Reach::Dragged: break;
        }
        // Filled after the switch, because an unlocked category is stored under its kind as well
        // as its id and the switch settles the kind.
        ParentalLock::Unlocked unlocked;
        if (ownUnlocked)
            unlocked.addCategory(kind, category.id);
        const Subject item{u"i1"_s, title};
        // A dragged category has no item and no browsed list, so it goes through
        // categoryNeedsPin() with just the category.
        const bool result = Reach(reach) == Reach::Dragged
                                ? ParentalLock::categoryNeedsPin(kind, category, protectedIds, unlocked)
                                : ParentalLock::needsPin(kind, item, category, browsing, protectedIds, unlocked);
        QCOMPARE(result, asks);
        // Whatever the PIN opens, the history keeps out what is locked.
        if (Reach(reach) != Reach::Dragged)
            QCOMPARE(ParentalLock::keptOutOfHistory(item, category, browsing, protectedIds),
                     own != u"plain" || UtilRepository::isAdult(title));
    }

    // The PIN given in one session opens the item's category for that session
    // only, and only for its kind.
    void sessionRemembersWhatThePinOpened()
    {
        ParentalSession session;
        session.setProtectedIds(ContentsType::movie, {PROTECTED.id});
        // Must listen before the first request: the count is compared straight after
        // requestItem(), without waiting.
        QSignalSpy asked(PopupService::instance(), &PopupService::lockRequested);
        int opened = 0;
        session.requestItem(ContentsType::movie, u"f3"_s, u"Cartoon"_s, PROTECTED.id, {}, [&] { ++opened; });
        QCOMPARE(asked.size(), 1);
        QVERIFY(session.pending());
        QVERIFY(session.hidesPicture(ContentsType::movie, PROTECTED.id));
        // The signal's first argument goes back to answer() with the verdict, which ties the
        // answer to the prompt just raised.
        PopupService::instance()->answer(asked.last().first().toInt(), true);
        QTRY_COMPARE(opened, 1);
        QVERIFY(!session.pending());
        QVERIFY(!session.hidesPicture(ContentsType::movie, PROTECTED.id));
        // Another film of the category just opened: its callback runs before requestItem()
        // returns, and the spy still holds the one earlier prompt.
        session.requestItem(ContentsType::movie, u"f4"_s, u"Cartoon 2"_s, PROTECTED.id, {}, [&] { ++opened; });
        QCOMPARE(opened, 2);
        QCOMPARE(asked.size(), 1);
        // Another kind with the same category id, and another session, ask again.
        session.setProtectedIds(ContentsType::channel, {PROTECTED.id});
        QVERIFY(session.needsPin(ContentsType::channel, u"5"_s, u"News"_s, PROTECTED.id));
        ParentalSession other;
        other.setProtectedIds(ContentsType::movie, {PROTECTED.id});
        QVERIFY(other.needsPin(ContentsType::movie, u"f4"_s, u"Cartoon 2"_s, PROTECTED.id));
    }

    // Five wrong PINs pause the tries for 30 s, each wrong PIN after a pause
    // doubles it, the right PIN starts over.
    void wrongPinsPauseTheTries()
    {
        // The lambda holds `now` by reference, so adding to it moves the clock without waiting.
        qint64 now = 1'000'000;
        PinAttempts attempts([&now] { return now; });
        using R = PinAttempts::Result;
        for (int i = 0; i < 4; ++i)
            QCOMPARE(attempts.attempt(u"0000"_s, u"5826"_s), R::Wrong);
        QCOMPARE(attempts.refusedForMs(), 0);
        QCOMPARE(attempts.attempt(u"0000"_s, u"5826"_s), R::Wrong);
        QCOMPARE(attempts.refusedForMs(), 30'000);
        QCOMPARE(attempts.refusalText(), u"Too many wrong PINs: try again in 30 s"_s);
        // One second of the pause is left. The refused try must neither count nor lengthen the
        // pause: one second later, exactly 30 s after the fifth wrong PIN, the next try is judged
        // again.
        now += 29'000;
        QCOMPARE(attempts.attempt(u"5826"_s, u"5826"_s), R::Refused); // even the right one
        now += 1'000;
        // A single wrong PIN is enough from here on, with no new four free tries: 30 s becomes 60
        // s, then 120 s.
        QCOMPARE(attempts.attempt(u"1111"_s, u"5826"_s), R::Wrong);
        QCOMPARE(attempts.refusedForMs(), 60'000);
        now += 60'000;
        QCOMPARE(attempts.attempt(u"1111"_s, u"5826"_s), R::Wrong);
        QCOMPARE(attempts.refusedForMs(), 120'000);
        now += 120'000;
        QCOMPARE(attempts.attempt(u"5826"_s, u"5826"_s), R::Right);
        QCOMPARE(attempts.refusalText(), QString());
        // Four wrong PINs without a pause show that the right one cleared the count as well as the
        // pause length; with the old count the first of them would pause again.
        for (int i = 0; i < 4; ++i)
            QCOMPARE(attempts.attempt(u"0000"_s, u"5826"_s), R::Wrong);
        QCOMPARE(attempts.refusedForMs(), 0);
    }

    // The prompt takes no PIN while the tries are paused, and says so; a new
    // prompt does not start over.
    void promptSaysTheTriesArePaused()
    {
        qint64 now = 5'000;
        // The prompts below share this one counter, so its clock is replaced rather than that of a
        // PinAttempts made here.
        PinAttempts::shared().setClock([&now] { return now; });
        const QString right = UtilRepository::lockCode(AppEnvironment::runServices().storage());
        PinCodeController prompt;
        QSignalSpy accepted(&prompt, &PinCodeController::accepted);
        for (int i = 0; i < PinAttempts::FREE_TRIES; ++i) {
            // Picks a PIN that is certain to be wrong, whatever code the storage holds.
            prompt.setText(right == u"0000" ? u"1111"_s : u"0000"_s);
            QVERIFY(!prompt.submit());
        }
        QCOMPARE(prompt.refusal(), u"Too many wrong PINs: try again in 30 s"_s);
        PinCodeController again;
        again.setText(right);
        QVERIFY(!again.submit());
        QCOMPARE(accepted.size(), 0);
        QVERIFY(!again.refusal().isEmpty());
        QVERIFY(!again.wrongAttempt()); // the pause line, not the wrong-PIN line
        // Moves to the exact end of the pause, where the right PIN must be taken again.
        now += PinAttempts::FIRST_PAUSE_MS;
        again.setText(right);
        QVERIFY(again.submit());
        QCOMPARE(again.refusal(), QString());
        // Takes the lambda out before `now` goes out of scope; left in the shared counter, it
        // would read a dead variable.
        PinAttempts::shared().setClock({});
    }
};

QTEST_MAIN(TestParentalLock)
#include "tst_parental_lock.moc"
