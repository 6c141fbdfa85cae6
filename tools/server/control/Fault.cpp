/*
 * Turns the words of a fault order into a function that answers a request wrongly. Some faults
 * return a ready answer and leave `serve` alone, so the request has no effect on the game. Others
 * serve it first and then lose or spoil the answer, so the state moves on although the client does
 * not get the true reply. To change a reply, they unpack the envelope's payload, edit it as JSON
 * and wrap it again. Kinds, numbers and JSON arguments are checked while the order is parsed,
 * before any request meets it.
 */
#include "server/control/Fault.h"

#include "api/MirrelSerializer.h"
#include "data/response/ResponseBase.h"
#include "server/Wire.h"
#include "server/control/StateAccess.h"

namespace Server {

namespace {

using Delivery = Outgoing::Delivery;

// ParseFault looks here first; "code N" gives the other rejections by number.
const OrderedMap<std::string, ResponseCode> NamedRejections = {
    {"maintenance", ResponseCode::MaintenanceMode},
    {"app-update", ResponseCode::AppVersionUpdate},
    {"data-update", ResponseCode::DataVersionUpdate},
    {"other-device", ResponseCode::SvkeyError},
    {"message", ResponseCode::NgMessage},
};

// The answer is held by value and copied out on each call, so a fault ordered several times
// repeats it unchanged.
Fault Instead(Outgoing answer) {
    return [answer](const Serve&) { return answer; };
}

Outgoing DropAfterServing(const Serve& serve) {
    serve(nullptr);
    return {.delivery = Delivery::Dropped};
}

// The digest stands at the front of a wrapped payload; a file gets a wrong first byte.
Outgoing WithBadDigest(const Serve& serve) {
    constexpr std::string_view PayloadStart = R"("data":")";
    Outgoing answer = serve(nullptr);
    const std::size_t payload = answer.body.find(PayloadStart);
    // With an empty body this refers to the string's terminator, which may be read but not
    // changed, hence the check before the write.
    char& first = answer.body[payload == std::string::npos ? 0 : payload + PayloadStart.size()];
    // Swapping A for B, and anything else for A, guarantees a different byte, and a letter keeps
    // the JSON around it well formed.
    if (!answer.body.empty()) first = first == 'A' ? 'B' : 'A';
    return answer;
}

// `changes` has the new values by their paths in the reply.
Fault Altering(Json::Members changes) {
    return [changes](const Serve& serve) {
        Outgoing answer = serve(nullptr);
        const auto envelope = FromJson<Response::ResponseHeader>(answer.body);
        // A rejection passes through unchanged, since only an Ok envelope is unpacked.
        if (envelope->code != ResponseCode::Ok) return answer;
        Json reply = Json::Parse(Common::Utility::MirrelSerializer::DeserializeText(envelope->data, envelope->st));
        // The changes apply in the order given, so a later path can reach into a value set by an
        // earlier one.
        for (const auto& [path, value] : changes) reply = WithValueAt(reply, path, value);
        answer.body = Wire::Wrapped(reply.Dump());
        return answer;
    };
}

// Containers count as well as their contents: {"a":1,"b":[2,3]} has 5 values, the root included.
// Garbled walks in the same order, so the two must stay in step.
int CountValues(const Json& json) {
    int count = 1;
    for (const Json& item : json.Items()) count += CountValues(item);
    for (const auto& [key, value] : json.Entries()) count += CountValues(value);
    return count;
}

// Something of another kind in place of the value.
Json Mistyped(const Json& value) {
    // Each kind maps to one it is not. What is left for the last line, such as a number, becomes a
    // string.
    if (value.IsString()) return Json(std::int64_t{-987654321});
    if (value.IsArray()) return Json(Json::Members{});
    if (value.IsObject()) return Json(Json::Array{});
    if (value.IsNull()) return Json("");
    return Json("x");
}

// Counting values in document order from 1 below the root, the one at `index` is lost, made null or mistyped.
// `path` ends up naming it.
std::optional<Json> Garbled(const Json& json, int& index, int how, std::string& path) {
    // The index is shared by the whole walk and falls by one per value. Once it has passed 0 it
    // stays negative, so only one value is hit. In {"a":1,"b":[2,3]}, index 3 goes to 2 at the
    // root, 1 at "a" and 0 at "b", and hits the 2.
    if (index-- == 0) {
        if (how == 0) return std::nullopt;
        return how == 1 ? Json() : Mistyped(json);
    }
    const auto child = [&](const std::string& key, const Json& value) {
        const bool isBefore = index >= 0;
        auto kept = Garbled(value, index, how, path);
        // The index turning negative during this child means the hit lies inside it. Keys are put
        // in front as the calls return, so "0" becomes "b.0".
        if (isBefore && index < 0) path = path.empty() ? key : key + "." + path;
        return kept;
    };
    if (json.IsArray()) {
        Json::Array items;
        for (const Json& item : json.Items()) {
            // The number of items kept so far equals the original index until a value is lost, and
            // after that the path no longer changes.
            if (auto kept = child(std::to_string(items.size()), item)) items.push_back(std::move(*kept));
        }
        return Json(std::move(items));
    }
    if (json.IsObject()) {
        Json::Members members;
        for (const auto& [key, value] : json.Entries()) {
            if (auto kept = child(key, value)) members.emplace_back(key, std::move(*kept));
        }
        return Json(std::move(members));
    }
    return json;
}

// A reply with one value lost or spoilt, chosen by the seed. It says which on standard error, for whoever replays
// a run that it broke.
Fault Garbling(int seed) {
    return [seed](const Serve& serve) {
        Outgoing answer = serve(nullptr);
        const auto envelope = FromJson<Response::ResponseHeader>(answer.body);
        if (envelope->code != ResponseCode::Ok) return answer;
        const Json reply =
            Json::Parse(Common::Utility::MirrelSerializer::DeserializeText(envelope->data, envelope->st));
        // The root is left out of the count: it has no parent to be dropped from, and the result
        // is dereferenced below.
        const int values = CountValues(reply) - 1;
        if (values <= 0) return answer;
        // The remainder picks the value and the quotient the damage. With 4 values, seed 10 gives
        // index 3 and damage 2, another kind; seeds 0 to 11 cover each pairing once.
        int index = seed % values + 1;
        const int how = seed / values % 3;
        std::string path;
        answer.body = Wire::Wrapped(Garbled(reply, index, how, path)->Dump());
        static constexpr const char* Hows[] = {"left out", "made null", "of another kind"};
        fmt::print(stderr, "stand-in: garble {} has {} {}\n", seed, path, Hows[how]);
        return answer;
    };
}

Json::Members ChangesAfterKind(const std::vector<std::string>& words) {
    // The kind itself is words[0], so whole pairs make an odd count: "alter a 1 b 2" is five
    // words. Each value must be a single word.
    if (words.size() < 3 || words.size() % 2 == 0) throw DataError(words[0] + " needs pairs of a path and a value");
    Json::Members changes;
    for (std::size_t i = 1; i < words.size(); i += 2) changes.emplace_back(words[i], Json::Parse(words[i + 1]));
    return changes;
}

std::string TextFrom(const std::vector<std::string>& words, std::size_t first) {
    // A start past the end gives an empty text instead of an invalid range.
    return Strings::Join({words.begin() + std::min(first, words.size()), words.end()}, " ");
}

int NumberAfterKind(const std::vector<std::string>& words) {
    const auto number = words.size() > 1 ? Strings::ParseInt(words[1]) : std::nullopt;
    if (!number) throw DataError(words[0] + " needs a number");
    return *number;
}

double SecondsAfterKind(const std::vector<std::string>& words, double byDefault) {
    if (words.size() < 2) return byDefault;
    const auto seconds = Strings::ParseDouble(words[1]);
    // Writing the range as a negated test also refuses NaN, for which every comparison is false.
    if (!seconds || !(*seconds > 0 && *seconds <= 60))
        throw DataError(words[0] + " takes a number of seconds up to 60");
    return *seconds;
}

}  // namespace

Fault ParseFault(const std::vector<std::string>& words) {
    const std::string kind = words.empty() ? "" : words[0];
    if (const auto* code = NamedRejections.Find(kind))
        return Instead({.body = Wire::Rejected(*code, TextFrom(words, 1))});
    if (kind == "code")
        return Instead({.body = Wire::Rejected(ResponseCode{NumberAfterKind(words)}, TextFrom(words, 2))});
    if (kind == "refuse") {
        const Refusal refusal(ResponseCode{NumberAfterKind(words)}, TextFrom(words, 2));
        // The refusal is kept inside the function, so the pointer handed to serve is valid during
        // the call.
        return [refusal](const Serve& serve) { return serve(&refusal); };
    }
    if (kind == "http") return Instead({.status = NumberAfterKind(words)});
    if (kind == "redirect") return Instead({.status = 302, .location = TextFrom(words, 1)});
    if (kind == "not-json") return Instead({.body = "<html>This is no JSON.</html>"});
    if (kind == "drop") return Instead({.delivery = Delivery::Dropped});
    if (kind == "stall") return Instead({.delivery = Delivery::Stalled});
    if (kind == "drip") return Instead({.delivery = Delivery::Dripped, .dripSeconds = SecondsAfterKind(words, 3)});
    if (kind == "drop-after") return &DropAfterServing;
    if (kind == "bad-digest") return &WithBadDigest;
    if (kind == "no-svkey") return Altering({{"header.svkey", ""}});
    if (kind == "alter") return Altering(ChangesAfterKind(words));
    // Without abs, seed -5 and 4 values would give index 0, the root, and damage -1. It now acts
    // as 5.
    if (kind == "garble") return Garbling(std::abs(NumberAfterKind(words)));
    throw DataError(fmt::format("\"{}\" is no way to fail", kind));
}

}  // namespace Server
