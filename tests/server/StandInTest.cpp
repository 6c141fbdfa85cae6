#include "server/StandIn.h"

#include "platform/base/Files.h"
#include "platform/device/Device.h"
#include "support/EngineTest.h"

namespace {

using namespace Server;

struct Basket : Object {
    static constexpr auto PartName = "test_basket";
    std::vector<int> eggs;
    FIELDS(eggs);
};

const SetUpAction LayAction("test-lay", [](Request& request, const std::vector<std::string>& arguments) {
    request.store.World().Part<Basket>().eggs.push_back(1);
    if (!arguments.empty()) Refuse(ResponseCode::Input_data_fault);
});

struct StandInTest : Testing::EngineTest {
    std::string folder = Device::DataFolder();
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
    EXPECT_EQ(standIn.Answer({true, "/test/control", "down"}).status, 404);

    EXPECT_EQ(Json::Parse(standIn.Answer({true, "/sm_url.php", "time=1"}).body)["code"].AsInteger(), -1006);
    EXPECT_EQ(TakeExceptions().size(), 1u);
}

}  // namespace
