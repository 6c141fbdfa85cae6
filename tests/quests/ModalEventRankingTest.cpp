#include "quests/events/ModalEventRanking.h"

#include "common/device/WebGLNativeInputField.h"
#include "support/GlobalSceneTest.h"
#include "support/Touches.h"

namespace {

using namespace MrlApp;
using Scenes::Quest::ModalEventRanking;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// Two pages of rows, the second holding the player.
std::string Rows(const std::string& hits, int searchIndex) {
    std::string rows;
    for (int rank = 1; rank <= 20; ++rank) {
        if (rank > 1) rows += ",";
        rows += fmt::format(R"({{"rank": {0}, "vrank": {0}, "level": 3, "point": {1}, "title": "Farmer {0}"}})", rank,
                            2000 - rank * 10);
    }
    return fmt::format(R"({{"ranking": {{"event_id": 11, "myrank": 15, "page": 1, "num": 2, "rank_all_num": 20,
                          "search_index": {}, "rank_list": [{}], "search_list": [{}]}}}})",
                       searchIndex, rows, hits);
}

class ModalEventRankingTest : public Testing::GlobalSceneTest {
public:
    ModalEventRankingTest() {
        LoadMastersAndTexts();
        server.Answer("sm_event_rank.php", Rows("", 0));
        ModalEventRanking::Create(true, 11, 905, {});
        Step(90);
        server.TakeRequests();
    }

    static void Type(const std::string& text) {
        Scene::FindActive("IF_SearchBG")->GetComponent<WebGLNativeInputField>()->SetText(text);
        Step(2);
    }
};

// A rank that reads as no positive number asks for nothing.
TEST_F(ModalEventRankingTest, ARankThatIsNoNumberIsNotSearchedFor) {
    for (const char* text : {"-", "99999999999"}) {
        Type(text);
        Testing::Touches::Tap("BTN_search");
        Step(10);
        // The word that a rank is a number may fetch its dialog, but no ranking is asked for.
        EXPECT_THAT(server.TakeRequests(), Not(Contains("sm_event_rank.php"))) << text;
    }
    Type("7");
    Testing::Touches::Tap("BTN_search");
    Step(10);
    // The reply's word takes the place of the one still up, and may fetch its dialog too.
    EXPECT_THAT(server.TakeRequests(), Contains("sm_event_rank.php").Times(1));
}

// A reply whose first hit lies outside its list of hits marks nothing and stays on its page.
TEST_F(ModalEventRankingTest, AHitOutsideTheReplysListIsNoHit) {
    server.Answer("sm_event_rank.php", Rows(R"({"search_index": 0, "rank": 3, "vrank": 3, "page": 1})", 4));
    Type("3");
    Testing::Touches::Tap("BTN_search");
    Step(20);
    EXPECT_THAT(server.TakeRequests(), ElementsAre("sm_event_rank.php"));
    // With no current hit, the next tap searches again.
    Testing::Touches::Tap("BTN_search");
    Step(20);
    EXPECT_THAT(server.TakeRequests(), ElementsAre("sm_event_rank.php"));
}

}  // namespace
