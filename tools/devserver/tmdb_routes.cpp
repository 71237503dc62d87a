// Stand-ins for the two movie-database requests: a film's cast and a person's
// films, under /tmdb/3/... with the API key checked as the real service does.
#include "json_out.h"
#include "server_state.h"

using namespace Qt::StringLiterals;

namespace {

const char *const FirstNames[] = {"Anna", "John", "Maria", "Kenji", "Chloé", "Björn", "Fatima", "Zoë", "Ivan", "Mei"};
const char *const LastNames[] = {"Smith", "García", "Ivanov", "Tanaka", "Dubois", "Rossi", "Öztürk", "O'Connor"};
const char *const Titles[] = {"The Silent River", "Golden Empire",    "Midnight Protocol", "Lost Garden",
                              "Frozen Heart",     "The Last Mission", "Crimson Road",      "Hidden Kingdom"};

// `status` is the HTTP status, while `code` is the service's own number inside the body; the two
// differ, as in 401 with 7.
HttpResponse tmdbError(int status, int code, const char *message)
{
    QByteArray out;
    JsonOut j(out);
    j.beginObject();
    j.key("success"), j.boolean(false);
    j.field("status_code", code);
    j.field("status_message", message);
    j.endObject();
    return HttpResponse::json(out, status);
}

// Checks the key and the id; gives the id, or fills `error`.
qint64 checkRequest(ServerState &state, const HttpRequest &request, HttpResponse *error)
{
    // The key is checked before the id, so a request with both wrong gets the 401.
    if (request.query(u"api_key"_s) != state.options().tmdbKey) {
        *error = tmdbError(401, 7, "Invalid API key: You must be granted a valid key.");
        return -1;
    }
    bool ok = false;
    const qint64 id = request.params.value(u"id"_s).toLongLong(&ok);
    // Valid ids are above zero, which leaves -1 free as the failure mark that both callers test
    // with "< 0".
    if (!ok || id <= 0) {
        *error = tmdbError(404, 34, "The resource you requested could not be found.");
        return -1;
    }
    return id;
}

// Nothing about a film is stored. All values come from hashes of the ids, so the same film gives
// the same cast on each request and after a restart.
HttpResponse credits(ServerState &state, HttpRequest &request)
{
    HttpResponse error;
    const qint64 movie = checkRequest(state, request, &error);
    if (movie < 0)
        return error;
    const bool empty = request.failureSwitchesApply() && request.switches.empty;
    QByteArray out;
    JsonOut j(out);
    j.beginObject();
    j.field("id", movie);
    j.key("cast"), j.beginArray();
    // Gives 4 to 8 members: a remainder of 3 makes 7.
    const int count = empty ? 0 : 4 + int(mixHash(31, movie) % 5);
    for (int k = 0; k < count; ++k) {
        // The film and the position choose the person, with ids from 1000 to 90999.
        const qint64 person = 1000 + qint64(mixHash(32, movie, k) % 90000);
        // Hashed from the person alone, without film or position, so that somebody who turns up in
        // two films has the same name, gender and popularity in both.
        const quint64 h = mixHash(33, person);
        // The last name uses the hash shifted by 8 bits, so it does not simply follow the bits
        // that chose the first name.
        const QString name = pick(FirstNames, h) + u' ' + pick(LastNames, h >> 8);
        j.beginObject();
        j.key("adult"), j.boolean(false);
        j.field("gender", int(h % 3));
        j.field("id", person);
        j.field("known_for_department", "Acting");
        j.field("name", name);
        j.field("original_name", name);
        j.key("popularity"), j.real(double(h % 500) / 10.0);
        // The last member has no picture, as often happens.
        if (k == count - 1)
            j.key("profile_path"), j.null();
        else
            j.field("profile_path", u"/p"_s + QString::number(person) + u".png"_s);
        // cast_id counts from 1 and order from 0.
        j.field("cast_id", k + 1);
        j.field("character", u"Role "_s + QString::number(k + 1));
        j.field("credit_id", QString::number(h, 16));
        j.field("order", k);
        j.endObject();
    }
    j.endArray();
    j.key("crew"), j.beginArray(), j.endArray();
    j.endObject();
    return HttpResponse::json(out);
}

// Mirrors credits() from the person's side, but draws the films from hashes of its own. The film
// whose cast led to this person need not be in the list.
HttpResponse movieCredits(ServerState &state, HttpRequest &request)
{
    HttpResponse error;
    const qint64 person = checkRequest(state, request, &error);
    if (person < 0)
        return error;
    const bool empty = request.failureSwitchesApply() && request.switches.empty;
    QByteArray out;
    JsonOut j(out);
    j.beginObject();
    j.key("cast"), j.beginArray();
    // Gives 3 to 7 films, or none with the `empty` switch; the answer keeps its arrays and id
    // either way.
    const int count = empty ? 0 : 3 + int(mixHash(34, person) % 5);
    for (int k = 0; k < count; ++k) {
        const qint64 movie = 1000 + qint64(mixHash(35, person, k) % 90000);
        // Depends on the film id only, so title, date and votes stay the same whichever person's
        // list the film is in.
        const quint64 h = mixHash(36, movie);
        j.beginObject();
        j.key("adult"), j.boolean(false);
        j.field("id", movie);
        j.field("title", pick(Titles, h));
        j.field("original_title", pick(Titles, h));
        j.field("overview", u"A story told in "_s + QString::number(2 + h % 5) + u" acts."_s);
        if (k == count - 1)
            j.key("poster_path"), j.null();
        else
            j.field("poster_path", u"/m"_s + QString::number(movie) + u".png"_s);
        // Years run from 1980 to 2024. Days stop at 28 so that the date exists in each month,
        // February included. Remainders of 19, 4 and 6 give 1999-05-07.
        j.field("release_date",
                QString::asprintf("%d-%02d-%02d", 1980 + int(h % 45), 1 + int((h >> 8) % 12), 1 + int((h >> 16) % 28)));
        // Ranges from 1.0 to 9.9, since the remainder is at most 89.
        j.key("vote_average"), j.real(double(h % 90) / 10.0 + 1.0);
        j.field("vote_count", int(h % 5000));
        j.field("character", u"Role "_s + QString::number(k + 1));
        j.field("credit_id", QString::number(h, 16));
        j.endObject();
    }
    j.endArray();
    j.key("crew"), j.beginArray(), j.endArray();
    j.field("id", person);
    j.endObject();
    return HttpResponse::json(out);
}

// The "{id}" part of the path is what checkRequest() reads from request.params. Both routes share
// the scope "tmdb", so "only=tmdb" covers the two together.
const RouteRegistration registration([](RouteTable &routes, ServerState &state) {
    routes.add("GET", u"/tmdb/3/movie/{id}/credits"_s, u"tmdb"_s,
               [&state](HttpRequest &r) { return credits(state, r); });
    routes.add("GET", u"/tmdb/3/person/{id}/movie_credits"_s, u"tmdb"_s,
               [&state](HttpRequest &r) { return movieCredits(state, r); });
});

} // namespace
