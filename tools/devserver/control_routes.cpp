// /__control: tests switch one running server.
//   GET  /__control        the switches in force (JSON)
//   POST /__control        merge a JSON object of switches, e.g. {"text_plain":true,"only":["get_live_streams"]}
//   POST /__control/reset  back to the switches of the command line
//   GET  /__control/media-log         the last media requests with their User-Agent (JSON array)
//   POST /__control/media-log/clear   forget them
//   GET  /__control/requests          every request seen, oldest first (JSON array of
//                                     {id, method, scope, target, state, status}; state is
//                                     "held", "waiting", "answered" or "dropped" (the client
//                                     went away before its answer); passwords masked)
//   POST /__control/requests/clear    forget them (held requests stay)
//   POST /__control/release           answer the requests held by the "hold" switch; the
//                                     body may narrow them: {"scope":"get_vod_info",
//                                     "contains":"vod_id=5"}; gives the ids released
// {"hold":true,"only":["get_vod_info"]} holds those answers until released.
// Stream switches: {"stall_after":3,"stall_for":8} stalls streams after 3 s for
// 8 s (connection open, no bytes); {"cut_after":3} drops them after 3 s;
// {"require_header":"X-Token: abc"} answers 403 without that header;
// {"stream_id":"5"} keeps these to one stream. {"film_seconds":120} serves
// films and episodes as a seekable MPEG-TS of that length.
#include "server_state.h"

#include <QJsonArray>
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
    routes.add("GET", u"/__control/media-log"_s, QString(), [&state](HttpRequest &) {
        QJsonArray list;
        for (const QJsonObject &entry : state.mediaLog())
            list.append(entry);
        return HttpResponse::json(QJsonDocument(list).toJson(QJsonDocument::Compact));
    });
    routes.add("POST", u"/__control/media-log/clear"_s, QString(), [&state](HttpRequest &) {
        state.clearMediaLog();
        return HttpResponse::json("[]");
    });
    routes.add("GET", u"/__control/requests"_s, QString(), [&state](HttpRequest &) {
        return HttpResponse::json(QJsonDocument(state.requests().toJson()).toJson(QJsonDocument::Compact));
    });
    routes.add("POST", u"/__control/requests/clear"_s, QString(), [&state](HttpRequest &) {
        state.requests().clear();
        return HttpResponse::json("[]");
    });
    routes.add("POST", u"/__control/release"_s, QString(), [&state](HttpRequest &r) {
        const QJsonObject filter = QJsonDocument::fromJson(r.body).object();
        QJsonArray ids;
        for (const quint64 id :
             state.requests().release(filter.value("scope"_L1).toString(), filter.value("contains"_L1).toString()))
            ids.append(qint64(id));
        return HttpResponse::json(QJsonDocument(ids).toJson(QJsonDocument::Compact));
    });
    routes.add("POST", u"/__control/reset"_s, QString(), [&state](HttpRequest &) {
        state.resetSwitches();
        return current(state);
    });
});

} // namespace
