// The settings grid's keys and the panels' rules: the PIN change (through the
// development server's portal), the choice panels, the protected categories
// and the update entry. Every panel writes its own setting and nothing else.
#include <QDesktopServices>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QUuid>

#include "shared/config/app_environment.h"
#include "../blocs/catalog_fixture.h"
#include "blocs/content/content_bloc.h"
#include "blocs/playlist/playlist_bloc.h"
#include "blocs/selection/selection_coordinator.h"
#include "blocs/user/user_bloc.h"
#include "dev_server.h"
#include "l10n/app_localizations.h"
#include "repositories/playlist/playlist_repository.h"
#include "repositories/storage/archive_icon_setting.h"
#include "repositories/storage/hive_box.h"
#include "repositories/storage/storage_keys.h"
#include "shared/config/app_services.h"
#include "shared/config/my_app.h"
#include "shared/utils/app_globals.h"
#include "views/controls/popup_service.h"
#include "views/settings/locked_categories_model.h"
#include "views/settings/pin_change_panel.h"
#include "views/settings/setting_controller.h"
#include "views/settings/settings_choice_panel.h"

using namespace Qt::StringLiterals;

namespace {

// Every key and value of a box, to see what a panel changed.
QMap<QString, QString> snapshot(const std::shared_ptr<HiveBox> &box)
{
    // Keys and values are both flattened to text. An entry whose value has no text form is kept
    // with an empty string, so the key still counts as present when two snapshots are compared.
    QMap<QString, QString> out;
    for (const auto &[key, value] : box->entries())
        out.insert(key.toString(), box->text(key).value_or(QString()));
    return out;
}

// The keys whose values differ between two snapshots.
QStringList changedKeys(const QMap<QString, QString> &before, const QMap<QString, QString> &after)
{
    // Added, altered and removed keys all count. From {a: 1, b: 2} to {a: 1, b: 3, c: ""} the
    // result is b and c.
    QStringList keys;
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        // value() gives an empty string for a key that is not there, so a key newly written with
        // an empty value would look unchanged without the contains() test.
        if (before.value(it.key()) != it.value() || !before.contains(it.key()))
            keys << it.key();
    }
    // The first loop walks only the later snapshot and cannot see a key that was deleted; this one
    // finds those.
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (!after.contains(it.key()))
            keys << it.key();
    }
    return keys;
}

} // namespace

// Catches what the update entry opens.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public Q_SLOTS:
    // Called by its name, as the string "open" given to QDesktopServices::setUrlHandler, so it has
    // to stay a slot taking a single QUrl. Renaming it breaks the handler at run time, not at
    // compile time.
    void open(const QUrl &url) { opened << url; }
};

// Qt Test runs the private slots in the order they are declared, and feeds a test from the slot of
// the same name ending in _data. The tests share the storage boxes, the catalogue, the server and
// AppGlobals, so a test that depends on a setting writes it before it makes its panel.
class TestSettingsPanels : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Made at the end of initTestCase and deleted in cleanupTestCase. It starts as null so that
    // the delete does nothing if the set-up stops before the server is made.
    DevServer *m_server = nullptr;
    MemoryContentSource m_source;
    // Owned by this object as its QObject parent, so cleanupTestCase does not delete it.
    ContentBloc *m_bloc = nullptr;

    // The panels are made without being handed a storage, so the tests prepare and check the one
    // held by the running services.
    static StorageRepository &storage() { return AppEnvironment::runServices().storage(); }

private Q_SLOTS:
    void initTestCase()
    {
        // The folder has to be set before the boxes are opened, so that the test works in its
        // temporary folder.
        storage().setStoragePath(m_dir.path());
        QVERIFY(QCoro::waitFor(storage().initCoreStorage()));
        QVERIFY(QCoro::waitFor(storage().initDataStroage(u"1"_s)));
        // The special categories are added on purpose: protectedCategories checks that the model
        // leaves them out and lists just News and Sport.
        m_source.channelCategories =
            withSpecials(ContentsType::channel, {category(u"10"_s, u"News"_s), category(u"11"_s, u"Sport"_s)});
        m_source.movieCategories = withSpecials(ContentsType::movie, {category(u"20"_s, u"Drama"_s)});
        m_source.channels = {channel(u"c1"_s, u"10"_s), channel(u"c2"_s, u"11"_s)};
        m_source.movies = {content(u"m1"_s, u"20"_s)};
        m_bloc = new ContentBloc(m_source, AppEnvironment::runServices().player(), storage(), this);
        m_bloc->loadContents();
        // Loading goes on after loadContents() returns, so the status is polled while events are
        // processed. The tests that use m_bloc rely on this finished catalogue.
        QTRY_COMPARE(m_bloc->status(), Enums::ContentProcessStatus::LOADED);

        m_server = new DevServer;
        QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorString()));
    }
    void cleanupTestCase() { delete m_server; }

    // Each row is one key press: the entry it starts from, the key, and the entry that should have
    // the focus afterwards. An equal start and end means the key has nowhere to go.
    void gridTargets_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("to");
        QTest::newRow("right from 11") << 11 << int(Qt::Key_Right) << 6;
        QTest::newRow("left from 6") << 6 << int(Qt::Key_Left) << 11;
        QTest::newRow("right from 6") << 6 << int(Qt::Key_Right) << 7;
        // Left does not simply undo Right: Right from 6 leads to 7, but Left from 7 goes to 1.
        QTest::newRow("left from 7") << 7 << int(Qt::Key_Left) << 1;
        QTest::newRow("right from 1") << 1 << int(Qt::Key_Right) << 7;
        QTest::newRow("left from 1 stays") << 1 << int(Qt::Key_Left) << 1;
        QTest::newRow("right from 0 stays") << 0 << int(Qt::Key_Right) << 0;
        QTest::newRow("down") << 4 << int(Qt::Key_Down) << 5;
        // Tab moves on like Down, from 4 to 5.
        QTest::newRow("tab") << 4 << int(Qt::Key_Tab) << 5;
        // Entry 11 is the end and entry 0 the start for Down and Up; the focus stops there and
        // does not wrap.
        QTest::newRow("down from 11 stays") << 11 << int(Qt::Key_Down) << 11;
        QTest::newRow("up from 0 stays") << 0 << int(Qt::Key_Up) << 0;
    }
    void gridTargets()
    {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, to);
        // target() is static and depends on no focused entry, so the moves can be checked without
        // a grid.
        QCOMPARE(SettingController::target(from, key), to);
    }

    // handleKey() returns whether the grid used the key. A false lets the caller pass it on, as
    // for Return while no entry is focused and for Escape.
    void gridKeysAndEntries()
    {
        SettingController grid;
        QSignalSpy panels(&grid, &SettingController::panelRequested);
        QSignalSpy change(&grid, &SettingController::changePlaylistRequested);
        QVERIFY(!grid.handleKey(Qt::Key_Return)); // nothing focused
        QVERIFY(grid.handleKey(Qt::Key_Down));    // first arrow only focuses entry 0
        QCOMPARE(grid.focusedIndex(), 0);
        QVERIFY(grid.handleKey(Qt::Key_Return));
        // Entry 0 has a signal of its own and opens no panel.
        QCOMPARE(change.count(), 1);
        grid.handleKey(Qt::Key_Down);
        grid.handleKey(Qt::Key_Return);
        // Down moved the focus from 0 to 1, so this is entry 1. value() is used because it gives
        // an empty result instead of asserting when no signal was recorded.
        QCOMPARE(panels.value(0).value(0).toInt(), int(SettingController::ParentControl));
        QVERIFY(!grid.handleKey(Qt::Key_Escape));
    }

    // The update entry: the toast when up to date, otherwise the portal's
    // website (no Store on this system).
    void updateEntry()
    {
        UrlCatcher catcher;
        // The handler takes over http addresses for the whole process, so the test sees the
        // address and no browser opens. It is set per scheme, so it works only while the portal's
        // website address is http.
        QDesktopServices::setUrlHandler(u"http"_s, &catcher, "open");
        AppGlobals &g = AppGlobals::instance();
        g.portalWebUrl = m_server->portalWebUrl();
        g.appVersion = u"1.0.0"_s;
        g.latestAppVersion = u"1.0.0"_s;
        SettingController grid;
        // A spy records only what is emitted after it is made, so it has to exist before
        // activate().
        QSignalSpy toast(PopupService::instance(), &PopupService::toastRequested);
        grid.activate(SettingController::UpdateNow);
        QCOMPARE(toast.count(), 1);
        QCOMPARE(toast.last().at(2).toInt(), 50);
        QVERIFY(catcher.opened.isEmpty());
        // 1.1.0 against the running 1.0.0 makes an update available, and the same entry now opens
        // the website instead of showing the toast.
        g.latestAppVersion = u"1.1.0"_s;
        grid.activate(SettingController::UpdateNow);
        QVERIFY(!SettingController::updateOpensStore());
        QCOMPARE(catcher.opened, QList<QUrl>{QUrl(m_server->portalWebUrl())});
        // The catcher lives on this function's stack, so the handler is taken out before it goes.
        QDesktopServices::unsetUrlHandler(u"http"_s);
    }

    // The stored PIN is 5826 in every row. The rows follow the fields: the current PIN, then the
    // new one, then its confirmation. A row with several faults expects only the message of the
    // first.
    void pinChecks_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("newPin");
        QTest::addColumn<QString>("confirm");
        QTest::addColumn<QString>("message"); // string-table key, or a fixed text
        QTest::addColumn<QString>("invalid"); // c, n, f: the fields marked invalid
        QTest::newRow("no current") << ""
                                    << "1234"
                                    << "1234"
                                    << "current_password_is_required"
                                    << "c";
        QTest::newRow("wrong current") << "1111"
                                       << "1234"
                                       << "1234"
                                       << "current_password_does_not_match"
                                       << "c";
        // The confirmation is empty too, yet only the new PIN is marked: the check does not go on
        // to it.
        QTest::newRow("no new") << "5826"
                                << ""
                                << ""
                                << "new_password_is_required"
                                << "n";
        QTest::newRow("three digits") << "5826"
                                      << "123"
                                      << "123" << PinChangePanel::NOT_FOUR_DIGITS << "n";
        QTest::newRow("five digits") << "5826"
                                     << "12345"
                                     << "12345" << PinChangePanel::NOT_FOUR_DIGITS << "n";
        QTest::newRow("letters") << "5826"
                                 << "12a4"
                                 << "12a4" << PinChangePanel::NOT_FOUR_DIGITS << "n";
        // These are four characters that Unicode counts as digits, so a test with QChar::isDigit()
        // would let them through. Only 0 to 9 are accepted.
        QTest::newRow("Arabic-Indic digits") << "5826"
                                             << "١٢٣٤"
                                             << "١٢٣٤" << PinChangePanel::NOT_FOUR_DIGITS << "n";
        // Four characters long, but one is a space, so counting the length alone would not be
        // enough.
        QTest::newRow("spaces") << "5826"
                                << " 123"
                                << " 123" << PinChangePanel::NOT_FOUR_DIGITS << "n";
        QTest::newRow("no confirmation") << "5826"
                                         << "1234"
                                         << ""
                                         << "password_confirm_is_required"
                                         << "f";
        // Either of the two may hold the typing mistake, so both are marked.
        QTest::newRow("mismatch") << "5826"
                                  << "1234"
                                  << "1235"
                                  << "password_not_match"
                                  << "nf";
        // A PIN is text, not a number: 0000 is as good as any other four digits.
        QTest::newRow("fine") << "5826"
                              << "0000"
                              << "0000"
                              << ""
                              << "";
    }
    void pinChecks()
    {
        QFETCH(QString, current);
        QFETCH(QString, newPin);
        QFETCH(QString, confirm);
        QFETCH(QString, message);
        QFETCH(QString, invalid);
        // The stored PIN is passed in as the last argument, so the rules are tested without
        // storage or portal.
        const PinChangePanel::Check c = PinChangePanel::check(current, newPin, confirm, u"5826"_s);
        // A message with a space is a fixed text and compared as it stands; one without, such as
        // password_not_match, is a key and looked up first. Empty means that nothing is wrong.
        const QString expected =
            message.contains(u' ') || message.isEmpty() ? message : AppLocalizations::instance()->text(message);
        QCOMPARE(c.message, expected);
        // The letters name the invalid fields while the result holds valid flags, hence the
        // negation. For "nf" the current PIN must be valid and the other two not.
        QCOMPARE(!c.currentValid, invalid.contains(u'c'));
        QCOMPARE(!c.newValid, invalid.contains(u'n'));
        QCOMPARE(!c.confirmValid, invalid.contains(u'f'));
    }

    // The PIN is stored only once the portal took it; a failure keeps the
    // old one. Either way the panel closes with its toast.
    void pinChangeThroughPortal()
    {
        AppGlobals &g = AppGlobals::instance();
        g.portalBaseUrl = m_server->portalApiBase();
        g.platformName = u"Windows"_s;
        g.appVersion = u"1.0.0"_s;
        // A new id for each run, so the portal does not meet a device whose PIN an earlier run has
        // changed.
        g.deviceId = u"test-"_s + QUuid::createUuid().toString(QUuid::WithoutBraces);
        PlayListBloc playlists;
        UserBloc user;
        // The sign-in loads the portal's playlist into a catalogue of its own.
        MemoryContentSource portalSource;
        ContentBloc portalCatalogue(portalSource, AppEnvironment::runServices().player(), storage());
        PlaylistRepository &portal = AppEnvironment::runServices().playlist();
        SelectionCoordinator selection(storage(), portal, playlists, user, portalCatalogue);
        QCoro::waitFor(selection.loadPortal());
        // The sign-in has to provide the MAC address, which names the device in the query to the
        // development server below.
        QVERIFY(!g.macAddress.isEmpty());
        storage().saveCoreData(StorageKeys::LOCK_CODE, QString());

        PinChangePanel panel;
        QSignalSpy finished(&panel, &PinChangePanel::finished);
        QSignalSpy toast(PopupService::instance(), &PopupService::toastRequested);
        // Properties are set by name, as QML would. A misspelt name would not fail here but
        // quietly add a dynamic property and leave the panel's field empty.
        panel.setProperty("current", u"5826"_s); // the default PIN while none is stored
        panel.setProperty("newPin", u"4321"_s);
        panel.setProperty("confirm", u"4321"_s);
        panel.submit();
        // submit() returns before the portal has answered; finished marks the end, and the stored
        // PIN and the toast are checked only after it.
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(finished.last().at(0).toBool(), true);
        QCOMPARE(storage().getCoreData(StorageKeys::LOCK_CODE), u"4321"_s);
        QCOMPARE(toast.last().at(0).toString(), AppLocalizations::instance()->text(u"parent_pass_changed"_s));
        // The typed PIN does not stay in the panel after the change.
        QCOMPARE(panel.property("current").toString(), QString());
        // Asks the server itself whether the device now has 4321, since the local storage alone
        // would not prove that the portal took it. The MAC address is percent-encoded because of
        // its colons.
        const DevAnswer device =
            devFetch(m_server->baseUrl() + u"/__control/portal?mac_address="_s
                     + QString::fromLatin1(QUrl::toPercentEncoding(g.macAddress)) + u"&pin=4321"_s);
        QCOMPARE(device.status, 200);
        QVERIFY2(device.body.contains("\"pin_matches\":true") || device.body.contains("\"pin_matches\": true"),
                 device.body.constData());

        // The portal cannot be reached: the old PIN stays.
        g.portalBaseUrl = u"http://127.0.0.1:1/api/"_s;
        // The current PIN is now 4321. With the old one the check would refuse the input and the
        // portal would not be tried.
        panel.setProperty("current", u"4321"_s);
        panel.setProperty("newPin", u"9999"_s);
        panel.setProperty("confirm", u"9999"_s);
        panel.submit();
        QTRY_VERIFY_WITH_TIMEOUT(finished.count() == 2, 20000);
        QCOMPARE(finished.last().at(0).toBool(), false);
        QCOMPARE(storage().getCoreData(StorageKeys::LOCK_CODE), u"4321"_s);
        // Whatever its key suggests, this is the text shown when the change failed.
        QCOMPARE(toast.last().at(0).toString(),
                 AppLocalizations::instance()->text(u"parent_account_password_changed"_s));
        // Back at zero, so neither the successful nor the failed change leaves a progress display
        // open.
        QCOMPARE(PopupService::instance()->progressingDepth(), 0);
        // Undo the unreachable address and the stored PIN, as both are shared with the tests that
        // follow.
        g.portalBaseUrl = m_server->portalApiBase();
        storage().saveCoreData(StorageKeys::LOCK_CODE, QString());
    }

    // Each choice panel marks the stored value and writes only its own key; the
    // live sort panel's OK also turns the catch-up clocks off, even for an unchanged order.
    void choicePanels_data()
    {
        // marked is the row ticked for the stored value, choose the row picked before OK, and
        // written the value stored afterwards.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("marked");
        QTest::addColumn<int>("choose");
        QTest::addColumn<QString>("written");
        QTest::addColumn<bool>("iconsOff"); // OK turns the channel rows' catch-up clocks off
        QTest::newRow("time default") << int(SettingsChoicePanel::TimeFormat) << StorageKeys::TIME_FORMAT << "" << 0
                                      << 1 << "24-hour" << false;
        // With nothing stored the second row is marked, so the default is not simply the first
        // one. Picking row 0 stores "0", which is different from storing nothing.
        QTest::newRow("period default") << int(SettingsChoicePanel::UpdatePeriod) << StorageKeys::CONTENT_UPDATE_PERIOD
                                        << "" << 1 << 0 << "0" << false;
        QTest::newRow("period two days") << int(SettingsChoicePanel::UpdatePeriod) << StorageKeys::CONTENT_UPDATE_PERIOD
                                         << "2" << 2 << 2 << "2" << false;
        // Row 1 is both marked and picked, so the order stays a-z, but OK still turns the clocks
        // off.
        QTest::newRow("sort unchanged") << int(SettingsChoicePanel::LiveSort) << StorageKeys::SORT_CHANNEL_TYPE << "a-z"
                                        << 1 << 1 << "a-z" << true;
        QTest::newRow("sort z-a") << int(SettingsChoicePanel::LiveSort) << StorageKeys::SORT_CHANNEL_TYPE << "" << 0
                                  << 2 << "z-a" << true;
        // The stored code is matched without regard to case: PT_br marks row 2.
        QTest::newRow("language any case")
            << int(SettingsChoicePanel::Language) << StorageKeys::LANGUAGE_CODE << "PT_br" << 2 << 15 << "he" << false;
    }
    void choicePanels()
    {
        QFETCH(int, kind);
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(int, marked);
        QFETCH(int, choose);
        QFETCH(QString, written);
        QFETCH(bool, iconsOff);
        storage().saveCoreData(key, stored);
        // The clocks start switched on, so that turning them off shows as a change from 1 to 0.
        storage().saveCoreData(StorageKeys::VISIBLE_ARCHIVE_ICON, u"1"_s);
        // shown() takes no storage and answers from what was loaded, so writing the key is not
        // enough; it has to be loaded again.
        ArchiveIconSetting::load(storage());
        // A guard, because a failing QCOMPARE returns from the function at once, and the next row
        // or test would otherwise start with the clocks off.
        const auto showAgain = qScopeGuard([this] {
            storage().saveCoreData(StorageKeys::VISIBLE_ARCHIVE_ICON, u"1"_s);
            ArchiveIconSetting::load(storage());
        });
        SettingsChoicePanel panel;
        panel.setKind(SettingsChoicePanel::Kind(kind));
        QCOMPARE(panel.chosenIndex(), marked);
        QCOMPARE(panel.focusedIndex(), marked);
        QCOMPARE(panel.index(marked).data(SettingsChoicePanel::CheckedRole).toBool(), true);
        // Taken after the set-up writes and after setKind(), so the difference holds only what
        // choose() and apply() wrote.
        const auto before = snapshot(storage().coreHive());
        panel.choose(choose);
        panel.apply();
        QCOMPARE(storage().getCoreData(key), written);
        const QStringList changed = changedKeys(before, snapshot(storage().coreHive()));
        // Only its own key, and for the sort panel the icon setting.
        for (const QString &k : changed)
            QVERIFY2(k == key || (iconsOff && k == StorageKeys::VISIBLE_ARCHIVE_ICON), qPrintable(changed.join(u',')));
        QCOMPARE(storage().getCoreData(StorageKeys::VISIBLE_ARCHIVE_ICON), iconsOff ? u"0"_s : u"1"_s);
        // apply() has to update the running value as well as the stored one; the test does not
        // load it again before this check.
        QCOMPARE(ArchiveIconSetting::shown(), !iconsOff);
    }

    void choiceFocusDoesNotWrap()
    {
        storage().saveCoreData(StorageKeys::TIME_FORMAT, QString());
        SettingsChoicePanel panel;
        panel.setKind(SettingsChoicePanel::TimeFormat);
        // moveFocus() returns false when there is no row to go to. With no format stored the focus
        // starts at 0, so up is refused, down reaches row 1, and another down is refused because
        // that is the last row.
        QVERIFY(!panel.moveFocus(-1));
        QVERIFY(panel.moveFocus(1));
        QVERIFY(!panel.moveFocus(1));
        QCOMPARE(panel.focusedIndex(), 1);
    }

    // Cancel: a panel that is dropped without apply() writes nothing.
    void cancelWritesNothing()
    {
        // The inner block destroys the panel before the second snapshot, so a write made on
        // destruction would be noticed too.
        const auto before = snapshot(storage().coreHive());
        {
            SettingsChoicePanel panel;
            panel.setKind(SettingsChoicePanel::LiveSort);
            panel.choose(2);
        }
        QCOMPARE(snapshot(storage().coreHive()), before);
    }

    void clearHistoryInOrder()
    {
        SettingsChoicePanel panel;
        panel.setBloc(m_bloc);
        panel.setKind(SettingsChoicePanel::ClearHistory);
        // Several kinds can be ticked here, so there is no single chosen row and the index is -1.
        QCOMPARE(panel.chosenIndex(), -1);
        QSignalSpy cleared(m_bloc, &ContentBloc::historyCleared);
        // choose() toggles in this panel. After 2, 0, 1 and 1 again only rows 2 and 0 are ticked,
        // so two histories are cleared and not three.
        panel.choose(2);
        panel.choose(0);
        panel.choose(1);
        panel.choose(1); // toggled off again
        panel.apply();
        QTRY_COMPARE(cleared.count(), 2);
        QCOMPARE(cleared.at(0).at(0).value<Enums::ContentsType>(), Enums::ContentsType::movie);
        QCOMPARE(cleared.at(1).at(0).value<Enums::ContentsType>(), Enums::ContentsType::channel);
    }

    void protectedCategories()
    {
        storage().saveStringData(StorageKeys::LOCKED_CHANNELS, u"11"_s);
        storage().saveStringData(StorageKeys::LOCKED_MOVIES, u"20"_s);
        LockedCategoriesModel model;
        model.setBloc(m_bloc);
        model.setKind(Enums::ContentsType::channel);
        // The special categories are not listed.
        QCOMPARE(column(model, LockedCategoriesModel::TitleRole), (QStringList{u"News"_s, u"Sport"_s}));
        // Row 1 is Sport with the id 11, the one stored as locked above.
        QCOMPARE(model.index(1).data(LockedCategoriesModel::CheckedRole).toBool(), true);
        model.toggle(0);
        model.save();
        // A newly ticked category is added at the end, so 10 comes after 11 although News is
        // listed before Sport.
        QCOMPARE(storage().getStringData(StorageKeys::LOCKED_CHANNELS), u"11,10"_s);
        model.toggle(0);
        model.toggle(1);
        model.save();
        // Unticking both leaves an empty string, not a separator or an old id.
        QCOMPARE(storage().getStringData(StorageKeys::LOCKED_CHANNELS), QString());
        // The other kinds keep theirs.
        QCOMPARE(storage().getStringData(StorageKeys::LOCKED_MOVIES), u"20"_s);
    }
};

// Supplies main() and the application object. The moc file has to be included after it because the
// classes with Q_OBJECT are declared in this source file and not in a header.
QTEST_MAIN(TestSettingsPanels)
#include "tst_settings_panels.moc"
