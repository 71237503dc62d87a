#pragma once

#include <chrono>

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <QCoroTask>

#include "exit_question.h"
#include "shared/config/app_environment.h"

// The rules of the home screen: which section the body shows, the header's
// title and buttons, the account expiry, the header toggle of live TV, the
// reload, the exit question and the key table. HomeScreen.qml draws what it
// says and forwards the keys the body leaves unhandled; every section screen
// and every page in the body gets this object as its `home`.
//
// Section codes (click()): 0 home, 1 search, 2 live TV, 3 catch-up, 4 films,
// 5 series, 6 settings, 7 reload, 8 playlists, 9 account, 10 exit.
class HomeController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // The section whose screen is the body (0 to 6, or 8).
    Q_PROPERTY(int section READ section NOTIFY sectionChanged)
    Q_PROPERTY(QString sectionName READ sectionName NOTIFY sectionChanged)
    // The current section code: the last code clicked except 8 (it may be 7,
    // 9 or 10, which show no screen of their own).
    Q_PROPERTY(int currentCode READ currentCode NOTIFY currentCodeChanged)
    // The header's buttons, left to right (in a left-to-right language).
    Q_PROPERTY(QList<int> headerCodes READ headerCodes NOTIFY sectionChanged)
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(bool headerHidden READ headerHidden NOTIFY headerHiddenChanged)
    Q_PROPERTY(QString expiryText READ expiryText NOTIFY expiryTextChanged)
    // A line over the body while the provider fails ("" when all is well).
    Q_PROPERTY(QString notice READ notice NOTIFY noticeChanged)
    Q_PROPERTY(QString macAddress READ macAddress NOTIFY identityChanged)
    Q_PROPERTY(QString deviceKey READ deviceKey NOTIFY identityChanged)
    Q_PROPERTY(QString appVersion READ appVersion CONSTANT)
    Q_PROPERTY(ExitQuestion *exitQuestion READ exitQuestion CONSTANT)
    // The home screen is the page the user sees: the window's close requests
    // ask the exit question.
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
public:
    enum Code {
        Home = 0,
        Search = 1,
        LiveTv = 2,
        CatchUp = 3,
        Movies = 4,
        Series = 5,
        Settings = 6,
        Reload = 7,
        Playlists = 8,
        Account = 9,
        Exit = 10,
    };
    Q_ENUM(Code)
    // Asked to focus the body instead of a header button.
    static constexpr int BODY = -1;

    explicit HomeController(QObject *parent = nullptr);
    explicit HomeController(AppEnvironment env, QObject *parent = nullptr);
    ~HomeController() override;

    [[nodiscard]] int section() const { return m_section; }
    [[nodiscard]] QString sectionName() const { return sectionNameOf(m_section); }
    [[nodiscard]] int currentCode() const { return m_currentCode; }
    [[nodiscard]] QList<int> headerCodes() const { return headerCodesFor(m_section); }
    [[nodiscard]] QString title() const { return m_title; }
    [[nodiscard]] bool headerHidden() const { return m_headerHidden; }
    [[nodiscard]] QString expiryText() const { return m_expiryText; }
    [[nodiscard]] QString notice() const;
    static inline const QString SAVED_CATALOGUE_NOTICE =
        QStringLiteral("The provider cannot be reached; showing the saved catalogue");
    [[nodiscard]] QString macAddress() const;
    [[nodiscard]] QString deviceKey() const;
    [[nodiscard]] QString appVersion() const;
    [[nodiscard]] ExitQuestion *exitQuestion() const { return m_exit; }
    [[nodiscard]] bool active() const { return m_exit->guardsWindow(); }
    void setActive(bool active);

    // Shows the home tiles (the first body).
    Q_INVOKABLE void start();
    // The section click handler; `properties` go to the section's screen
    // (the live screen's channel to show).
    Q_INVOKABLE void click(int code, const QVariantMap &properties = {});
    // Live TV's full-window list: hides or shows the header.
    Q_INVOKABLE void toggleHeader();
    // Focuses the header button of the current section code (the first
    // button when this header has none for it).
    Q_INVOKABLE void focusHeader();

    // The key table, for a key the body left unhandled. `focusedCode` is the
    // code of the header button holding the keyboard focus (-1: none);
    // `bodyHoldsFocus` tells that a control inside the body holds it. Left and
    // right are given as drawn (already swapped in a right-to-left layout).
    // True when the key was used.
    Q_INVOKABLE bool pressKey(int key, int focusedCode, bool bodyHoldsFocus);

    [[nodiscard]] Q_INVOKABLE static QString iconName(int code);
    [[nodiscard]] static QString sectionNameOf(int section);
    [[nodiscard]] static QList<int> headerCodesFor(int section);
    // The provider account's expiry (epoch seconds as text) as the screens
    // show it: "yyyy-MM-dd" in local time, "Unlimited" when empty or not a
    // whole number.
    [[nodiscard]] static QString formatExpiry(const QString &expireAt);

Q_SIGNALS:
    void sectionChanged();
    void currentCodeChanged();
    void titleChanged();
    void headerHiddenChanged();
    void expiryTextChanged();
    void noticeChanged();
    void identityChanged();
    void activeChanged();

    // The body is to show the screen of `section`, made with `properties`.
    void sectionRequested(int section, const QVariantMap &properties);
    void accountRequested();
    // The cached catalogue is cleared: the splash screen is to replace every page.
    void reloadRequested();
    // The header button of `code` (or the body, BODY) is to take the focus.
    void focusRequested(int code);

private:
    static constexpr std::chrono::milliseconds PLAYER_PRELOAD_DELAY{1500};

    void showSection(int section, const QVariantMap &properties);
    void updateTitle();
    void updateExpiry();
    void scheduleClock();
    void setCurrentCode(int code);
    [[nodiscard]] int headerButtonFor(int code) const;
    QCoro::Task<> reload();

    int m_section = Home;
    int m_currentCode = Home;
    bool m_headerHidden = false;
    bool m_reloading = false;
    QString m_title;
    QString m_expiryText;
    QTimer m_clock;
    AppEnvironment m_env;
    ExitQuestion *m_exit;
};
