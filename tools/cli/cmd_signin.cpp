// vantoro-cli signin URL: analyses a playlist address and signs in to the
// provider's player API as the playlist selection does. Prints the server,
// the user name, whether the playlist is used through the player API and the
// provider's clock offset; the password is never printed.
#include "cli_command.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QCoroTask>

#include "repositories/playlist/playlist_repository.h"
#include "repositories/storage/storage_repository.h"
#include "shared/utils/app_globals.h"

namespace {

QCoro::Task<> signIn(PlaylistRepository &repository, QString apiUrl, SignInResult *result, bool *done)
{
    auto signingIn = repository.signIn(apiUrl);
    *result = co_await std::move(signingIn);
    *done = true;
    QCoreApplication::quit();
}

int runSignin(const QStringList &args)
{
    if (args.size() != 1)
        return cliFail(QStringLiteral("usage: signin URL"));
    const QString address = args.first();
    const std::optional<ProviderAccount> account = PlaylistRepository::analyseAddress(address);

    StorageRepository storage; // the sign-in itself reads nothing from the store
    PlaylistRepository repository(storage);
    SignInResult answer;
    if (account) {
        bool done = false;
        auto running = signIn(repository, PlaylistRepository::providerApiUrl(*account), &answer, &done);
        if (!done)
            QCoreApplication::exec();
    }

    QJsonObject out{
        {QStringLiteral("server"), account ? account->server : QString()},
        {QStringLiteral("username"), account ? account->username : QString()},
        {QStringLiteral("player_api"), answer.accepted()},
        {QStringLiteral("provider_unreachable"), answer.unreachable()},
        {QStringLiteral("address_understood"), account.has_value()},
        {QStringLiteral("server_time_offset"), double(answer.accepted() ? answer.answer.serverTimeOffset : 0)}};
    cliPrint(QJsonDocument(out).toJson(QJsonDocument::Compact));
    return 0;
}

const CliRegistration registration({QStringLiteral("signin"),
                                    QStringLiteral("signin URL   analyse a playlist address and sign in; server, user, "
                                                   "player-API flag and clock offset as JSON"),
                                    runSignin});
} // namespace
