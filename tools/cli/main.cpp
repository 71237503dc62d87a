/*
 * Dispatches a command line to a handler found by name in one process-wide map. registerCliCommand
 * has to fill the map before main looks the name up; the handler then gets the arguments after its
 * name, and its result becomes the exit code.
 */
#include "cli_command.h"

#include <QCoreApplication>
#include <QMap>
#include <cstdio>

namespace {
// The function-local static is built on the first call, so commands can also be registered during
// static initialisation, before main runs.
QMap<QString, CliCommand> &commands()
{
    static QMap<QString, CliCommand> map;
    return map;
}

void printUsage()
{
    std::fputs("usage: vantoro-cli COMMAND [ARGS...]\n", stderr);
    for (const auto &c : std::as_const(commands()))
        std::fprintf(stderr, "  %s\n", qPrintable(c.usage));
}
} // namespace

void registerCliCommand(CliCommand command)
{
    commands().insert(command.name, std::move(command));
}

int cliFail(const QString &message)
{
    std::fprintf(stderr, "vantoro-cli: %s\n", qPrintable(QString(message).replace(u'\n', u' ')));
    return 1;
}

void cliPrint(const QByteArray &json)
{
    std::fwrite(json.constData(), 1, size_t(json.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.isEmpty() || args.first() == u"--help" || args.first() == u"-h") {
        printUsage();
        return args.isEmpty() ? 1 : 0;
    }
    const QString name = args.takeFirst();
    auto it = commands().constFind(name);
    if (it == commands().constEnd()) {
        printUsage();
        return cliFail(QStringLiteral("unknown command \"%1\"").arg(name));
    }
    return it->run(args);
}
