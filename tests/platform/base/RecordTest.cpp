#include "support/EngineTest.h"

namespace Testing {
namespace {

NAMED_ENUM(Season, std::int8_t, None = -1, Spring, Summer = 0x10, Autumn);

struct Base : WireRecord {
    int id = 7;
    FIELDS(id);
};

struct Plot : Base {
    std::int16_t count = 0;
    float rate = 0;
    Season season = Season::None;
    std::string _name;
    bool delete_ = false;
    std::vector<bool> flags;
    std::optional<std::vector<int>> cells;
    OrderedMap<int, Ref<Plot>> parts;
    int unlisted = 0;
    FIELDS_AFTER(Base, count, rate, season, _name, delete_, flags, cells, parts);
};

int LineOfFailure(std::string_view text) {
    ReadContext strict;
    strict.isStrict = true;
    try {
        Plot plot;
        ReadJson(Json::Parse(text), plot, strict);
        return 0;
    } catch (const DataError& error) {
        return error.Line();
    }
}

TEST(RecordTest, WritesCompactlyInOrderAndCopiesDeeply) {
    const std::string text =
        R"({"id":1,"count":-2,"rate":0.037,"season":17,"_name":"a\"\n畑","delete":true,"flags":[false,true],"cells":[],)"
        R"("parts":{"9":null,"2":{"id":7,"count":0,"rate":0,"season":-1,"_name":"","delete":false,"flags":[],)"
        R"("cells":null,"parts":{}}}})";
    const auto plot = FromJson<Plot>(text);
    plot->unlisted = 5;
    const auto copy = DeepCopy(plot);
    EXPECT_EQ(ToJson(copy), text);
    EXPECT_EQ(copy->season, Season::Autumn);
    EXPECT_NE(copy->parts.at(2), plot->parts.at(2));
    EXPECT_EQ(copy->unlisted, 0);
}

TEST(RecordTest, ForgivesWhatAServerSends) {
    const auto plot = FromJson<Plot>(
        R"({"ID":1,"id":"x","count":65537,"rate":null,"_name":4,"flags":{},"cells":3,"parts":[],"extra":[{}]})");
    EXPECT_EQ(plot->id, 7);
    EXPECT_EQ(plot->count, 1);
    EXPECT_FALSE(plot->cells);
    EXPECT_TRUE(plot->Has(plot->count));
    EXPECT_FALSE(plot->Has(plot->id) || plot->Has(plot->rate) || plot->Has(plot->season));

    for (const std::string& bad : {std::string(), std::string("[]"), std::string("{\"id\":"), std::string("{} x"),
                                   "{\"a\":" + std::string(100'000, '[')}) {
        EXPECT_THROW(FromJson<Plot>(bad), DataError) << bad.substr(0, 20);
    }
}

TEST(RecordTest, WrittenSourcesFailWithTheirLine) {
    EXPECT_EQ(LineOfFailure(R"({"name":"x","season":"Summer","count":"3","cells":"1 2 3"})"), 0);
    EXPECT_EQ(LineOfFailure("{\n\"nmae\":1\n}"), 2);
    EXPECT_EQ(LineOfFailure("{\n\n\"count\":40000\n}"), 3);
    EXPECT_EQ(LineOfFailure("{\"id\":1,\n\"season\":\"Winter\"}"), 2);
    EXPECT_EQ(LineOfFailure("{\"id\":1,\n\n}"), 3);
}

TEST(EnumTest, NamesFollowTheDeclaration) {
    EXPECT_EQ(EnumName(Season::Spring), "Spring");
    EXPECT_EQ(EnumName(static_cast<Season>(5)), "5");
    EXPECT_EQ(ParseEnum<Season>("autumn", true), Season::Autumn);
    EXPECT_EQ(ParseEnum<Season>("autumn"), std::nullopt);
}

}  // namespace
}  // namespace Testing
