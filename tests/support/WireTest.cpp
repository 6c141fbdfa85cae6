#include "support/WireTest.h"

#include "api/MirrelSerializer.h"
#include "data/response/AccountReplies.h"
#include "data/response/GuildReplies.h"
#include "data/response/ProfileReplies.h"
#include "platform/assets/Resources.h"
#include "platform/device/Device.h"
#include "platform/device/Settings.h"

namespace Testing {

using namespace Server;
namespace Serializer = Common::Utility::MirrelSerializer;

WireTest::WireTest() {
    Settings::Current().passphrase = "open sesame";
    Restart();
}

void WireTest::Restart() {
    standIn.emplace(StandIn::Options{.dataFolder = Device::DataFolder(),
                                     .contentFolder = Resources::ContentFolder(),
                                     .baseUrl = "http://stand-in/",
                                     .isTest = true});
}

WireTest::Phone WireTest::Register(const std::string& nickname) {
    // Clears the former player's keys, so the first command goes out with an empty login key.
    phone = {};
    phone.userKey = Post<ResponseAccount>("sm_init", {{"nickname", nickname}})->account->user_key;
    Login();
    return phone;
}

void WireTest::Login() {
    // The key must be stored before the profile is asked for, because `_Exchange` sends it with
    // that request.
    phone.loginKey = Post("sm_login", {{"user_key", phone.userKey}})->header->svkey;
    phone.memberId = Post<ResponseUserProfileGet>("sm_user_profile_get")->user_profile->member_id;
}

void WireTest::JoinTheNeighboursGuild() {
    const auto invited = Post<ResponseInvitedGuilds>("sm_guild_invited_guilds", {{"guild", "{}"}})->invited_guilds;
    for (const auto& guild : invited) {
        // Guilds are matched by name, as their ids are known only from the reply. An id of 7 is
        // sent as {"guild_id":7}.
        if (guild->hq_name != "Clover Club") continue;
        Post("sm_guild_join_request_send",
             {{"guild", R"({"guild_id":)" + std::to_string(guild->organize_hq_id) + "}"}});
        return;
    }
    ADD_FAILURE() << "Clover Club has not invited the player";
}

void WireTest::ExpectRefusal(ResponseCode code, const std::string& command, const Fields& fields) {
    const std::string before = StoredState();
    const auto reply = FromJson<ResponseBase>(_Exchange(command, fields));
    EXPECT_EQ(ToInt(reply->ErrorCode()), ToInt(code)) << command << ": " << reply->Message();
    // Compared with `==` inside EXPECT_TRUE, so that a failure does not print both states in full.
    EXPECT_TRUE(StoredState() == before) << command << " changed the state";
}

std::string WireTest::Control(const std::string& line) {
    const Outgoing answer = standIn->Answer({true, "/test/control", line});
    EXPECT_EQ(answer.status, 200) << line << ": " << answer.body;
    return answer.body;
}

std::string WireTest::StoredState() const {
    Database database(Device::DataFolder() + "/server.db");
    std::string state;
    for (const char* query : {"SELECT * FROM accounts", "SELECT * FROM parts ORDER BY account, name"}) {
        for (const auto& row : database.Run(query)) state += Strings::Join(row, " ") + '\n';
    }
    return state;
}

// The fields form an inner form, which is serialized and becomes the "data" field of an outer one.
// The "st" field beside it names the format used.
std::string WireTest::_Exchange(const std::string& command, const Fields& fields) {
    WebForm inner, outer;
    inner.AddField("svkey", phone.loginKey);
    for (const auto& [name, value] : fields) inner.AddField(name, value);
    // The stand-in refuses a request without its time, as a replay.
    inner.AddField("time", Clock::UnixSeconds());
    outer.AddField("st", SerializeType::JsonGzip);
    outer.AddField("data", Serializer::Serialize(inner.Encode(), SerializeType::JsonGzip));

    const auto envelope =
        FromJson<ResponseHeader>(standIn->Answer({true, "/" + command + ".php", outer.Encode()}).body);
    // The reply names its own format, which need not be the one sent.
    if (envelope->code == ResponseCode::Ok) return Serializer::DeserializeText(envelope->data, envelope->st);
    // A refusal in the envelope has no reply to unpack, so its code and message are put into an
    // ordinary reply. Callers then find errors of both kinds in the same place.
    ResponseBase rejection;
    rejection.header->error->code = envelope->code;
    rejection.header->error->message = envelope->message;
    return ToJson(rejection);
}

}  // namespace Testing
