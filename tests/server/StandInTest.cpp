#include "server/StandIn.h"

#include "api/MirrelCryptor.h"
#include "api/MirrelSerializer.h"
#include "platform/base/Files.h"
#include "platform/device/Device.h"
#include "platform/device/Settings.h"
#include "platform/net/Base64.h"
#include "platform/net/Gzip.h"
#include "platform/net/WebForm.h"
#include "support/EngineTest.h"

namespace {

using namespace Server;

struct Basket : Object {
    static constexpr auto PartName = "test_basket";
    std::vector<int> eggs;
    FIELDS(eggs);
};

// The egg is laid before the refusal, so a refused call has already changed the part. With the
// order swapped, the test could not tell whether a refused change is dropped.
const SetUpAction LayAction("test-lay", [](Request& request, const std::vector<std::string>& arguments) {
    request.store.World().Part<Basket>().eggs.push_back(1);
    if (!arguments.empty()) Refuse(ResponseCode::Input_data_fault);
});

struct StandInTest : Testing::EngineTest {
    std::string folder = Device::DataFolder();
    // Must stay below folder: members are initialised in the order of their declaration, and these
    // options read folder.
    StandIn::Options options{
        .dataFolder = folder, .contentFolder = folder, .pagesFolder = folder + "/pages", .isTest = true};

    // Each line goes to a new stand-in on the same data.
    Outgoing Control(const std::string& line) { return StandIn(options).Answer({true, "/test/control", line}); }
};

TEST_F(StandInTest, KeepsOnlyWhatWasCommitted) {
    EXPECT_EQ(Control("do test-lay").status, 200);
    EXPECT_EQ(Control("set @world test_basket.eggs.1 7").status, 200);
    for (const char* bad : {"do test-lay refuse", "set @world test_basket.egs [2]", "set @world test_basket.eggs.5 1",
                            "get test_basket", "get @world nothing", "get @world", "fail somehow", "dance"}) {
        EXPECT_EQ(Control(bad).status, 400) << bad;
    }
    // The first lay gives [1]; setting index 1, just past the end, appends the 7. The refused lay
    // would have added another 1, and index 5 would have left a gap after two eggs.
    EXPECT_EQ(Control("get @world test_basket").body, R"({"eggs":[1,7]})");
}

TEST_F(StandInTest, GivesNothingAway) {
    Files::Write(folder + "/pages/a.html", "page");
    options.isTest = false;
    StandIn standIn(options);
    EXPECT_EQ(standIn.Answer({.path = "/pages/a.html"}).body, "page");
    for (const char* path :
         {"/pages/../server.db", "/assets/../server.db", "/server.db", "/pages/", "/pages//etc/passwd"}) {
        EXPECT_EQ(standIn.Answer({.path = path}).status, 404) << path;
    }
    // With isTest off, the control path answers like a path that does not exist.
    EXPECT_EQ(standIn.Answer({true, "/test/control", "down"}).status, 404);

    EXPECT_EQ(Json::Parse(standIn.Answer({true, "/sm_url.php", "time=1"}).body)["code"].AsInteger(), -1006);
    // The count covers the whole test, so the 404 answers above must not report an exception.
    EXPECT_EQ(TakeExceptions().size(), 1u);
}

// A sender who could tell bad padding from bad gzip could read a captured request byte by byte.
TEST_F(StandInTest, EveryUndecipherableRequestGetsTheSameRefusal) {
    namespace Serializer = Common::Utility::MirrelSerializer;
    Settings::Current().passphrase = "open sesame";
    const auto enciphered = [](std::string_view plain) {
        return Common::Utility::MirrelCryptor::Encrypt(plain, Settings::Current().passphrase);
    };
    // The digest is made from the payload as given, so a damaged payload still arrives with a
    // right digest and fails at a later stage. Flipping one bit of the first byte spoils the
    // digest alone.
    const auto wrapped = [](const std::string& payload, bool isDigestRight = true) {
        std::string data = Serializer::AddHashArray(payload);
        if (!isDigestRight) data[0] = static_cast<char>(data[0] ^ 1);
        WebForm outer;
        outer.AddField("st", SerializeType::JsonGzip);
        outer.AddField("data", Base64::Encode(data));
        return outer.Encode();
    };
    // Padding bytes of 16-byte blocks run from 1 to 16, so the flip by 0x5a leaves bit 0x40 set
    // whatever the byte was: 5 becomes 0x5f, or 95, which is out of range.
    std::string badPadding = enciphered(Gzip::Compress("svkey=x"));
    // The last byte of the block before the last one turns the padding's last byte into no padding at all.
    badPadding[badPadding.size() - 17] = static_cast<char>(badPadding[badPadding.size() - 17] ^ 0x5a);
    // Each entry fails at a different stage. The %25 escapes decode to percent signs, which Base64
    // lacks; 40 bytes are no whole number of 16-byte blocks; 12 bytes of gzip hold little more
    // than its 10-byte header.
    const std::pair<const char*, std::string> requests[] = {
        {"not wrapped", "svkey=x"},
        {"not Base64", "st=4&data=%25%25%25"},
        {"wrong digest", wrapped(enciphered(Gzip::Compress("svkey=x")), false)},
        {"cut short", wrapped(enciphered(Gzip::Compress("svkey=x")).substr(0, 40))},
        {"bad padding", wrapped(badPadding)},
        {"no gzip", wrapped(enciphered("svkey=x"))},
        {"gzip cut short", wrapped(enciphered(Gzip::Compress("svkey=x").substr(0, 12)))},
    };
    StandIn standIn(options);
    std::vector<std::string> answers;
    for (const auto& [what, body] : requests) {
        const Outgoing answer = standIn.Answer({true, "/sm_login.php", body});
        EXPECT_EQ(answer.status, 200) << what;
        EXPECT_EQ(Json::Parse(answer.body)["code"].AsInteger(), ToInt(ResponseCode::Input_data_fault)) << what;
        if (!answers.empty()) EXPECT_EQ(answer.body, answers.front()) << what;
        answers.push_back(answer.body);
    }
    // The reasons are the stand-in's own.
    EXPECT_EQ(TakeExceptions().size(), std::size(requests));
    // The counterpart of the loop: if the intact request got the same answer, equal answers above
    // would prove nothing about the damage.
    EXPECT_NE(standIn.Answer({true, "/sm_login.php", wrapped(enciphered(Gzip::Compress("svkey=x")))}).body,
              answers.front());
}

}  // namespace
