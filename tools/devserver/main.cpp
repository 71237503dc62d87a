// vantoro-devserver: a stand-in IPTV provider and playlist portal on 127.0.0.1 for tests and local runs.
#include "http_server.h"
#include "server_state.h"
#include "shared/utils/clock.h"

#include <QCommandLineParser>
#include <QDir>
#include <QCoreApplication>
#include <QStandardPaths>
#include <cstdio>

using namespace Qt::StringLiterals;

// Turns the command line into a running local server, in a fixed order: clock, options, switches,
// state, listener, event loop. Each stage checks its input and ends the program with exit code 2
// and a message on standard error when something is wrong, so nothing listens until the whole
// setup has been accepted. The options and starting switches go into one ServerState, which the
// HttpServer then uses by reference for as long as it runs.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(u"vantoro-devserver"_s);

    QCommandLineParser parser;
    parser.setApplicationDescription(u"Development stand-in for an IPTV provider (player API, M3U, guide, streams, "
                                     "movie database) and for the playlist portal. Listens on 127.0.0.1 only."_s);
    parser.addHelpOption();
    const QCommandLineOption port(u"port"_s, u"Port to listen on; 0 picks a free one (default 8808)."_s, u"N"_s,
                                  u"8808"_s);
    const QCommandLineOption size(u"size"_s, u"Catalogue size: live + films + series (default 300)."_s, u"N"_s,
                                  u"300"_s);
    const QCommandLineOption mediaDir(u"media-dir"_s, u"Folder for the generated media."_s, u"DIR"_s);
    const QCommandLineOption tmdbKey(u"tmdb-key"_s, u"API key the movie-database stand-in accepts."_s, u"KEY"_s,
                                     u"dev-tmdb-key"_s);
    const QCommandLineOption account(u"account"_s, u"Extra account USER:PASSWORD (repeatable)."_s, u"USER:PASSWORD"_s);
    const QCommandLineOption switches(u"switches"_s,
                                      u"Switches as a comma list, e.g. text,delay=300,only=get_series."_s, u"LIST"_s);
    const QCommandLineOption clockOffset(u"clock-offset"_s, u"Provider clock N seconds behind the device's."_s, u"N"_s);
    const QCommandLineOption delay(u"delay"_s, u"Delay every answer by MS milliseconds."_s, u"MS"_s);
    const QCommandLineOption timeout(u"timeout"_s, u"Never answer."_s);
    const QCommandLineOption text(u"text"_s, u"Send JSON as text/plain."_s);
    const QCommandLineOption malformed(u"malformed"_s, u"Send broken JSON."_s);
    const QCommandLineOption http500(u"http500"_s, u"Answer with HTTP 500."_s);
    const QCommandLineOption empty(u"empty"_s, u"Send empty lists."_s);
    const QCommandLineOption portalDb(u"portal-db"_s,
                                      u"SQLite file of the portal's devices and playlists "
                                      "(default: portal.sqlite in the media folder)."_s,
                                      u"PATH"_s);
    const QCommandLineOption latestVersion(u"latest-version"_s, u"App version the portal announces as the newest."_s,
                                           u"VERSION"_s, u"1.0.0"_s);
    const QCommandLineOption now(u"now"_s,
                                 u"Start the server's clock at this instant (local date-time such as "
                                 "2027-01-06T14:10:00, or epoch seconds); it runs on from there. The guide, "
                                 "archive and time-shift answers are laid out around it (default: VANTORO_NOW, "
                                 "else the machine's clock)."_s,
                                 u"WHEN"_s);
    const QCommandLineOption verbose(u"verbose"_s, u"Log each request (without accounts) on standard error."_s);
    parser.addOptions({port, size, mediaDir, tmdbKey, account, switches, clockOffset, delay, timeout, text, malformed,
                       http500, empty, portalDb, latestVersion, now, verbose});
    // Has to follow addOptions. For --help or an unknown option this call ends the process itself,
    // so the code below sees only options that parsed.
    parser.process(app);

    // Prints the message and yields the exit code, so a check can report and leave main in one
    // return statement.
    auto fail = [](const QString &message) {
        std::fprintf(stderr, "vantoro-devserver: %s\n", qPrintable(message));
        return 2;
    };

    // The clock is set before ServerState exists, so whatever reads Clock during its construction
    // already gets the chosen instant. A negative result counts as a failed parse, which also
    // rules out instants before 1970.
    if (parser.isSet(now)) {
        const qint64 at = Clock::parseInstantMs(parser.value(now));
        if (at < 0)
            return fail(u"bad --now, expected a local date-time (2027-01-06T14:10:00) or epoch seconds"_s);
        Clock::setNow(at);
    }

    ServerOptions options;
    bool ok = false;
    // ok is overwritten by each conversion, so it must be tested before the next one. The range is
    // checked on the wide value because narrowing would wrap: 65536 would become 0 and pick a free
    // port.
    const uint portValue = parser.value(port).toUInt(&ok);
    if (!ok || portValue > 65535)
        return fail(u"bad --port"_s);
    options.port = quint16(portValue);
    options.size = parser.value(size).toInt(&ok);
    if (!ok || options.size < 0 || options.size > 1000000)
        return fail(u"bad --size"_s);
    // The generic cache folder is shared between applications, hence the subfolder. This must be
    // settled before portalDb, whose default path is built from it.
    options.mediaDir = parser.isSet(mediaDir) ? parser.value(mediaDir)
                                              : QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
                                                    + u"/vantoro-devserver"_s;
    options.tmdbKey = parser.value(tmdbKey);
    options.portalDb = parser.isSet(portalDb) ? parser.value(portalDb) : options.mediaDir + u"/portal.sqlite"_s;
    options.latestAppVersion = parser.value(latestVersion);
    options.verbose = parser.isSet(verbose);
    options.accounts = {{u"demo"_s, u"demo-pass"_s}, {u"demo"_s, u"p&ss #w?rd/+%"_s}};
    for (const QString &a : parser.values(account)) {
        // Only the first colon separates, so "ann:x:y" gives user "ann" and password "x:y". A
        // missing colon (-1) or an empty user name (0) is refused; an empty password is accepted.
        const qsizetype colon = a.indexOf(u':');
        if (colon <= 0)
            return fail(u"bad --account, expected USER:PASSWORD"_s);
        options.accounts.append({a.left(colon), a.mid(colon + 1)});
    }

    Switches initial;
    QString error;
    // The single-purpose options are rewritten as switch text, so they go through the same parser
    // as --switches: --delay 300 --text becomes "delay=300,text".
    QStringList flagSwitches;
    if (parser.isSet(clockOffset))
        flagSwitches << u"offset="_s + parser.value(clockOffset);
    if (parser.isSet(delay))
        flagSwitches << u"delay="_s + parser.value(delay);
    for (const auto &[option, name] :
         {std::pair{&timeout, "timeout"}, std::pair{&text, "text"}, std::pair{&malformed, "malformed"},
          std::pair{&http500, "http500"}, std::pair{&empty, "empty"}}) {
        if (parser.isSet(*option))
            flagSwitches << QString::fromLatin1(name);
    }
    // The separate options are applied first, then the --switches list onto the same object. If
    // the first call fails, the second is skipped and its error is the one printed.
    if (!initial.applyText(flagSwitches.join(u','), &error) || !initial.applyText(parser.value(switches), &error))
        return fail(error);

    // Declared before the server, which holds a reference to it: locals are destroyed in reverse
    // order, so the server goes first.
    ServerState state(options);
    state.setInitialSwitches(initial);
    if (!state.portal().isOpen())
        return fail(u"cannot open the portal database "_s + options.portalDb);
    HttpServer server(state);
    if (!server.listen(options.port))
        return fail(u"cannot listen on 127.0.0.1:"_s + QString::number(options.port));
    // Prints the port actually bound, which differs from options.port when that is 0. The flush
    // matters when standard output is a pipe: the line would otherwise sit in the buffer while a
    // waiting parent process sees nothing.
    std::printf("listening on http://127.0.0.1:%u\n", unsigned(server.port()));
    std::fflush(stdout);
    // Connections are handled from this event loop; clients that connect between listen and here
    // wait in the socket's queue.
    return app.exec();
}
