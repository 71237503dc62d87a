// /__control: tests switch one running server.
//   GET  /__control        the switches in force (JSON)
//   POST /__control        merge a JSON object of switches, e.g. {"text_plain":true,"only":["get_live_streams"]}
//   POST /__control/reset  back to the switches of the command line
#include "server_state.h"

#include <QJsonDocument>

using namespace Qt::StringLiterals;

namespace {

HttpResponse current(ServerState &state)
{
    return HttpResponse::json(QJsonDocument(state.switches().toJson()).toJson(QJsonDocument::Compact));
}

const RouteRegistration registration([](RouteTable &routes, ServerState &state) {
    routes.add("GET", u"/__control"_s, QString(), [&state](HttpRequest &) { return current(state); });
    routes.add("POST", u"/__control"_s, QString(), [&state](HttpRequest &r) {
        QJsonParseError parseError;
        const QJsonDocument doc = QJsonDocument::fromJson(r.body, &parseError);
        if (!doc.isObject())
            return HttpResponse::text(400, "expected a JSON object\n");
        Switches next = state.switches();
        QString error;
        if (!next.applyJson(doc.object(), &error))
            return HttpResponse::text(400, error.toUtf8() + '\n');
        state.switches() = next;
        return current(state);
    });
    routes.add("POST", u"/__control/reset"_s, QString(), [&state](HttpRequest &) {
        state.resetSwitches();
        return current(state);
    });
});

} // namespace
