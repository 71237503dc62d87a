#pragma once

#include <QJSValue>
#include <QList>
#include <QObject>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// How the user moves between screens, in one place. The home screen stays
// the one main page and switches its body between sections; detail pages,
// the filmography, the catch-up page of one channel, the search page and the
// full-window players are pushed on top of it and closed with Back, so the
// screen under them is found again as it was left; the splash and home
// screens replace every page. The service only decides and emits; the
// shell's StackView (Main.qml) and the home screen carry the requests out.
class Navigation : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int depth READ depth NOTIFY depthChanged)
public:
    // The pages that go on top of the home screen.
    enum Page {
        MovieDetail,
        SeriesDetail,
        Filmography,
        // The search screen as a page of its own (a film's title filled in).
        SearchPage,
        // The catch-up page of one channel.
        ChannelArchive,
        // The film and episode player.
        MediaPlayer,
    };
    Q_ENUM(Page)

    // The one service; QML gets the same object. (The constructor is
    // private: Qt 6.4 would build a second one for QML from a public
    // default constructor instead of calling create().)
    static Navigation *instance();
    static Navigation *create(class QQmlEngine *, class QJSEngine *);

    [[nodiscard]] static QUrl pageUrl(Page page);
    [[nodiscard]] static QUrl splashUrl();

    // Pushes `page` with `properties`; `onClosed` (a function, optional) is
    // called once the page was closed with Back (not when a section change
    // or a restart took it away with its opener).
    Q_INVOKABLE void open(Navigation::Page page, const QVariantMap &properties = {}, const QJSValue &onClosed = {});
    // Pushes a page given by its URL (or a Component).
    Q_INVOKABLE void push(const QJSValue &page, const QVariantMap &properties = {}, const QJSValue &onClosed = {});
    // Back: removes the top page (never the last one).
    Q_INVOKABLE void pop();
    // Shows the home screen's section `code` (HomeController's codes) with
    // `properties` for its screen, closing every page over the home screen.
    Q_INVOKABLE void showSection(int code, const QVariantMap &properties = {});
    // The live TV section (HomeController::LiveTv) and the properties its
    // screen takes: the channel to show and whether the parental lock was
    // passed where it was found.
    static constexpr int LIVE_TV_SECTION = 2;
    static inline const QString CHANNEL_ID = QStringLiteral("channelId");
    static inline const QString CHANNEL_PIN_GIVEN = QStringLiteral("channelPinGiven");
    // Shows the live TV section on channel `id`.
    Q_INVOKABLE void showLiveChannel(const QString &id, bool pinGiven);
    // Starts again at the splash screen, as the only page.
    Q_INVOKABLE void restart();
    // Makes `page` the only page (the home screen after the sign-in).
    Q_INVOKABLE void replaceAll(const QJSValue &page, const QVariantMap &properties = {});

    [[nodiscard]] int depth() const { return m_depth; }
    // Called by the shell when its stack changed.
    Q_INVOKABLE void setDepth(int depth);

Q_SIGNALS:
    void pushRequested(const QJSValue &page, const QVariantMap &properties);
    void popRequested();
    // Every page over the first is to go.
    void popToFirstRequested();
    void replaceAllRequested(const QJSValue &page, const QVariantMap &properties);
    // The home screen is to show section `code`.
    void sectionRequested(int code, const QVariantMap &properties);
    void depthChanged();

private:
    explicit Navigation(QObject *parent);
    int m_depth = 0;
    // The close callbacks of the pushed pages, the top page's last, each
    // with the depth its page was pushed at.
    struct Closer {
        int depth = 0;
        QJSValue onClosed;
    };
    QList<Closer> m_closers;
};
