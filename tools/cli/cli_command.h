#pragma once

#include <QStringList>
#include <functional>

// A subcommand of vantoro-cli. Each subcommand lives in a file of its own and
// registers itself with a static CliRegistration. It prints JSON on standard
// output and returns 0, or calls cliFail() for a one-line error and exit code 1.
struct CliCommand {
    QString name;                                    // first word on the command line, e.g. "store"
    QString usage;                                   // one line shown by --help
    std::function<int(const QStringList &args)> run; // args after the name
};

void registerCliCommand(CliCommand command);
// Prints "vantoro-cli: <message>" on standard error and returns 1.
int cliFail(const QString &message);
// Writes text plus a newline on standard output.
void cliPrint(const QByteArray &json);

struct CliRegistration {
    explicit CliRegistration(CliCommand command) { registerCliCommand(std::move(command)); }
};
