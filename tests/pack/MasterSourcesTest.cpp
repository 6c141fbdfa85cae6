/*
 * Gives the packer JSON master data and numbered texts with known faults, and checks that each is
 * reported with its file and line. The sources are written first and Pack then returns the
 * messages, which must match one for one.
 */
#include "support/PackingTest.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

using MasterSourcesTest = Testing::PackingTest;

TEST_F(MasterSourcesTest, AFaultIsReportedWithItsFileAndLine) {
    // The base that the cases build on: id 1 is taken, and the preset refers to itself, which
    // raises no error until an item uses it.
    WriteSource("data/a.json", R"({"items": [{"farmItemId": 1}], "presets": {"loop": {"like": "loop"}}})");
    const std::pair<const char*, const char*> faults[] = {
        {R"("items": [{"farmItemId": 1}])", "farmItemId 1 is taken"},
        {R"("items": [{"farmItemId": 2, "Info": {"nmae": "x"}}])", "no field \"nmae\""},
        {R"("items": [{"farmItemId": 2, "changes": [{"ResItem": 3}]}])", "no 3 in items"},
        {R"("items": [{"farmItemId": 2, "like": "cow"}])", "no preset cow"},
        {R"("items": [{"farmItemId": 2, "Info": {"itemKind": "$kind"}}])", "no $kind"},
        {R"("levels": [{"lv": 1, "GetFarmItems": ["Costume 9"]}])", "no 9 in costumes"},
        {R"("map": [{"at": [119, 0], "rows": ["55"]}])", "leaves the map"},
        {R"("itmes": [])", "no section itmes"},
        {R"("items": [,])", "malformed"},
    };
    for (const auto& [section, message] : faults) {
        WriteSource("data/b.json", fmt::format("{{\n// A comment.\n{}\n}}", section));
        EXPECT_THAT(Pack(), ElementsAre(AllOf(HasSubstr("b.json:3"), HasSubstr(message))));
    }
    // Item 2 now uses the self-referring preset, so the cycle is found and reported once.
    WriteSource("data/b.json", R"({"items": [{"farmItemId": 2, "like": "loop"}]})");
    EXPECT_THAT(Pack(), ElementsAre(HasSubstr("like itself")));
}

TEST_F(MasterSourcesTest, ATextNeedsAnIdOfItsOwnAndAWording) {
    WriteSource("texts/farm.txt", "# A comment.\n1 FARM_A Hello\n1 FARM_B Again\n2 FARM_C\n");
    EXPECT_THAT(Pack(), ElementsAre(HasSubstr("farm.txt:3"), HasSubstr("farm.txt:4")));
}

}  // namespace
