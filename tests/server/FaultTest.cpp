/*
 * Runs a canned reply through the garble fault and compares the unpacked payload with the text
 * expected for each seed.
 */
#include "server/control/Fault.h"

#include <gtest/gtest.h>

#include "api/MirrelSerializer.h"
#include "data/response/ResponseBase.h"
#include "server/Wire.h"

namespace {

using namespace Server;

std::string Payload(const Outgoing& answer) {
    const auto envelope = FromJson<MrlApp::Types::Response::ResponseHeader>(answer.body);
    return Common::Utility::MirrelSerializer::DeserializeText(envelope->data, envelope->st);
}

// The seed picks the value (counted from 1 in document order) and whether it is lost, made null or mistyped.
TEST(FaultTest, GarbleSpoilsOneValueAsTheSeedSays) {
    const Serve serve = [](const Refusal*) { return Outgoing{.body = Wire::Wrapped(R"({"a":1,"b":[2,"c"]})")}; };
    // Four values, so seed % 4 picks one and seed / 4 % 3 the damage: 6 gives the third value, the
    // 2, and null. Seed 12 wraps round to the result of 0.
    const std::pair<int, std::string> cases[] = {
        {0, R"({"b":[2,"c"]})"},          {1, R"({"a":1})"},
        {3, R"({"a":1,"b":[2]})"},        {5, R"({"a":1,"b":null})"},
        {6, R"({"a":1,"b":[null,"c"]})"}, {8, R"({"a":"x","b":[2,"c"]})"},
        {9, R"({"a":1,"b":{}})"},         {11, R"({"a":1,"b":[2,-987654321]})"},
        {12, R"({"b":[2,"c"]})"},
    };
    for (const auto& [seed, spoilt] : cases) {
        EXPECT_EQ(Payload(ParseFault({"garble", std::to_string(seed)})(serve)), spoilt) << seed;
    }

    // A refusal must come through unchanged, even with a seed that would null a value in the reply
    // above.
    const Serve refuse = [](const Refusal*) { return Outgoing{.body = Wire::Rejected(ResponseCode::NgFail, "no")}; };
    EXPECT_EQ(ParseFault({"garble", "4"})(refuse).body, refuse(nullptr).body);
    // Without a seed, parsing itself throws, before any reply is served.
    EXPECT_THROW(ParseFault({"garble"}), DataError);
}

}  // namespace
