#include "navigation.h"

#include <QCoreApplication>
#include <QQmlEngine>

#include <utility>

namespace {
Navigation *s_instance = nullptr;

void callCloser(QJSValue closer)
{
    if (closer.isCallable())
        closer.call();
}
} // namespace

Navigation::Navigation(QObject *parent) : QObject(parent) {}

Navigation *Navigation::instance()
{
    if (!s_instance)
        s_instance = new Navigation(qApp);
    return s_instance;
}

Navigation *Navigation::create(QQmlEngine *, QJSEngine *)
{
    Navigation *service = instance();
    // The application object owns the service, so the QML engine must not delete it.
    QJSEngine::setObjectOwnership(service, QJSEngine::CppOwnership);
    return service;
}

QUrl Navigation::pageUrl(Page page)
{
    switch (page) {
    case MovieDetail: return QUrl(QStringLiteral("qrc:/Vantoro/Vod/ContentDetailScreen.qml"));
    case SeriesDetail: return QUrl(QStringLiteral("qrc:/Vantoro/Vod/SeriesDetailScreen.qml"));
    case Filmography: return QUrl(QStringLiteral("qrc:/Vantoro/Vod/CastMoviesScreen.qml"));
    case SearchPage: return QUrl(QStringLiteral("qrc:/Vantoro/Search/SearchScreen.qml"));
    case ChannelArchive: return QUrl(QStringLiteral("qrc:/Vantoro/Live/ReplyScreen.qml"));
    case MediaPlayer: return QUrl(QStringLiteral("qrc:/Vantoro/Player/PlayerScreen.qml"));
    }
    return {};
}

QUrl Navigation::splashUrl()
{
    return QUrl(QStringLiteral("qrc:/Vantoro/Home/SplashScreen.qml"));
}

void Navigation::open(Page page, const QVariantMap &properties, const QJSValue &onClosed)
{
    QVariantMap props = properties;
    if (page == SearchPage)
        props.insert(QStringLiteral("isPage"), true);
    push(QJSValue(pageUrl(page).toString()), props, onClosed);
}

void Navigation::push(const QJSValue &page, const QVariantMap &properties, const QJSValue &onClosed)
{
    const int before = m_depth;
    Q_EMIT pushRequested(page, properties);
    // Without a shell (a screen tested alone) nothing was pushed.
    if (m_depth > before && onClosed.isCallable())
        m_closers.append({m_depth, onClosed});
    else if (m_depth > 0 && m_depth == before)
        callCloser(onClosed); // the page could not be made: its opener is free again
}

void Navigation::pop()
{
    if (m_depth <= 1)
        return;
    // Taken first: the shell's pop reports the new depth at once.
    const QJSValue closer =
        !m_closers.isEmpty() && m_closers.constLast().depth == m_depth ? m_closers.takeLast().onClosed : QJSValue();
    Q_EMIT popRequested();
    callCloser(closer);
}

void Navigation::showSection(int code, const QVariantMap &properties)
{
    if (m_depth > 1) {
        Q_EMIT popToFirstRequested();
        // The pages went with the screens that opened them; the home
        // screen's own section screen may have opened the lowest one.
        const QList<Closer> closers = std::exchange(m_closers, {});
        for (qsizetype i = closers.size() - 1; i >= 0; --i)
            callCloser(closers.at(i).onClosed);
    }
    Q_EMIT sectionRequested(code, properties);
}

void Navigation::showLiveChannel(const QString &id, bool pinGiven)
{
    showSection(LIVE_TV_SECTION, {{CHANNEL_ID, id}, {CHANNEL_PIN_GIVEN, pinGiven}});
}

void Navigation::restart()
{
    replaceAll(QJSValue(splashUrl().toString()));
}

void Navigation::replaceAll(const QJSValue &page, const QVariantMap &properties)
{
    m_closers.clear();
    Q_EMIT replaceAllRequested(page, properties);
}

void Navigation::setDepth(int depth)
{
    if (depth == m_depth)
        return;
    m_depth = depth;
    // A page the shell removed by itself takes its callback with it.
    while (!m_closers.isEmpty() && m_closers.constLast().depth > m_depth)
        m_closers.removeLast();
    Q_EMIT depthChanged();
}
