/*
 * Checks how records are read from JSON, written and deeply copied, using small record types whose
 * FIELDS lists decide what is stored and in which order. Text can be read directly into a record
 * or first parsed into a tree, and written directly or through a tree; several tests run both ways
 * on the same input and demand the same outcome. Reading is lenient for what a server sends and
 * strict for written sources, where an error must carry its line.
 */
#include "support/EngineTest.h"

namespace Testing {
namespace {

// The values have gaps: Spring is 0, Summer 16 and Autumn 17. The int8_t underneath also sets the
// range that a number in the text must fit.
NAMED_ENUM(Season, std::int8_t, None = -1, Spring, Summer = 0x10, Autumn);

struct Base : WireRecord {
    int id = 7;
    FIELDS(id);
};

// Base fields are written before those listed here. The trailing underscore of delete_ is dropped
// in JSON, where the key is "delete", while _name is written with its leading one. The field
// unlisted is missing from the list on purpose of the tests: it is neither written nor copied.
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

// Gives 0 when a strict read succeeds, otherwise the line that the error reports.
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
    // The parts keep the order of the text, 9 before 2, and an optional list that is empty stays
    // apart from one that is absent: [] against null.
    EXPECT_EQ(ToJson(copy), text);
    EXPECT_EQ(copy->season, Season::Autumn);
    // The copy has its own nested record instead of sharing the one in the source.
    EXPECT_NE(copy->parts.at(2), plot->parts.at(2));
    EXPECT_EQ(copy->unlisted, 0);
}

// Plain text is passed through in runs; anything else as before: escaped, and malformed UTF-8 replaced.
TEST(RecordTest, WritesStringsEscapedAndSound) {
    // Each byte of a malformed sequence gets its own replacement character: C0 AF becomes two, and
    // so does the cut-off E7 95. The case with a zero byte needs its explicit length, or the
    // string would end there.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"", R"("")"},
        {"plain text, 1 2 3", R"("plain text, 1 2 3")"},
        {"a\"b\\c\nd\re\tf", R"("a\"b\\c\nd\re\tf")"},
        {std::string("\x01x\x1f\0", 4), R"("\u0001x\u001f\u0000")"},
        {"\"\"", R"("\"\"")"},
        {"\x7f~", "\"\x7f~\""},
        {"畑\n🐔", "\"畑\\n🐔\""},
        {"\xc0\xafz\"\xe7\x95", "\"\xef\xbf\xbd\xef\xbf\xbdz\\\"\xef\xbf\xbd\xef\xbf\xbd\""},
    };
    for (const auto& [text, written] : cases) {
        EXPECT_EQ(Json(text).Dump(), written) << text;
        // The same text is used as a key and as a value, since both must be escaped alike.
        EXPECT_EQ(Json(Json::Members{{text, Json(text)}}).Dump(), "{" + written + ":" + written + "}") << text;
    }
}

TEST(RecordTest, ForgivesWhatAServerSends) {
    const auto plot = FromJson<Plot>(
        R"({"ID":1,"id":"x","count":true,"rate":null,"_name":4,"flags":{},"cells":3,"parts":[],"extra":[{}]})");
    // Keys are matched by exact case, so "ID" is ignored, and "x" does not fit a number, so the
    // default 7 stays.
    EXPECT_EQ(plot->id, 7);
    EXPECT_EQ(plot->count, 1);
    EXPECT_FALSE(plot->cells);
    // Has tells a field that was really read from one that kept its default. A null or a value of
    // the wrong kind does not count as read.
    EXPECT_TRUE(plot->Has(plot->count));
    EXPECT_FALSE(plot->Has(plot->id) || plot->Has(plot->rate) || plot->Has(plot->season));

    // Leniency ends at the form of the text. The last case nests 100,000 arrays and must end in a
    // DataError, not in an exhausted stack.
    for (const std::string& bad : {std::string(), std::string("[]"), std::string("{\"id\":"), std::string("{} x"),
                                   "{\"a\":" + std::string(100'000, '[')}) {
        EXPECT_THROW(FromJson<Plot>(bad), DataError) << bad.substr(0, 20);
    }
}

struct Farm : WireRecord {
    std::vector<Ref<Plot>> plots;
    std::vector<Plot> kept;
    std::array<int, 2> pair{3, 4};
    std::optional<Plot> spare;
    Json extra;
    Vec2 at;
    double weight = 0;
    std::uint64_t big = 0;
    FIELDS(plots, kept, pair, spare, extra, at, weight, big);
};

// What the text reader leaves, to be compared with what a tree read leaves.
std::string Outcome(const Farm& farm) {
    std::string marks;
    for (const auto& plot : farm.plots) {
        // The JSON alone cannot tell a field that was read from one left at its default, so the
        // Has marks are added to the comparison.
        if (plot) marks += fmt::format("{}{}{} ", plot->Has(plot->id), plot->Has(plot->count), plot->Has(plot->cells));
    }
    return ToJson(farm) + marks + fmt::format("{}{}{}", farm.Has(farm.plots), farm.Has(farm.spare), farm.Has(farm.big));
}

std::string TreeOutcome(std::string_view text) {
    Farm farm;
    ReadJson(Detail::ParseObject(text), farm);
    return Outcome(farm);
}

TEST(RecordTest, ReadsTextAsATreeReadWould) {
    const std::vector<std::string> texts = {
        R"({})",
        "\xEF\xBB\xBF {\"weight\": 2.5e-3}\n",
        R"({"plots":[{"id":1,"count":3,"cells":[1,2]},null,5,{"id":"x","cells":null},{}],"kept":[{"_name":"\u00e9\ud83d\ude00\n"}]})",
        R"({"pair":[9],"spare":{"flags":[1,0,true,2.5,"x"]},"extra":{"a":[1,{"b":null}],"c":"d"},"at":[1,2]})",
        R"({"pair":[1,2,3,4],"spare":null,"at":"x","weight":"heavy","big":18446744073709551615})",
        R"({"plots":{"id":1},"kept":3,"pair":null,"spare":7,"extra":null,"weight":true,"big":-1.9e3})",
        R"({"plots":[{"count":1e2,"rate":true,"season":-1.0,"delete":1,"parts":{"3":{"id":2},"4":[]}}]})",
        R"({"plots":[{"id":-2147483648,"count":-32768,"delete":0.5}],"big":9223372036854775808})",
        R"({"plots":[{"id":1,"id":2,"count":3,"count":null}],"plots":[{"count":4}],"unknown":[[{"x":[]}]]})",
        R"({"plots":[{"parts":{"1":{"parts":{"2":{"_name":"\"\\\/\b\f\r\t"}}}}}]})",
    };
    for (const std::string& text : texts) {
        // The two readers are compared with each other, not with fixed results. A rule such as
        // which of two equal keys wins has to be changed in both together.
        EXPECT_EQ(Outcome(*FromJson<Farm>(text)), TreeOutcome(text)) << text;
    }

    // Besides broken syntax this holds invalid UTF-8, such as an overlong form, an encoded
    // surrogate and a code point above U+10FFFF: reading refuses what writing would replace. The
    // nested case is one level too deep, as the object around the MaxDepth arrays counts too. The
    // numbers would change in their fields: 65537 would wrap to 1 in 16 bits. 1e5 is refused for
    // its size, not its notation, as 1e2 is accepted above.
    const std::vector<std::string> bad = {
        "",
        " ",
        "[]",
        "3",
        "{} {}",
        "{\"plots\":[1,]}",
        "{\"plots\":[,1]}",
        "{\"a\":1,}",
        "{,}",
        "{\"a\" 1}",
        "{\"a\":01}",
        "{\"a\":1.}",
        "{\"a\":.5}",
        "{\"a\":-}",
        "{\"a\":1e}",
        "{\"a\":+1}",
        "{\"a\":1e400}",
        "{\"a\":tru}",
        "{\"a\":nul}",
        "{\"a\":\"\x01\"}",
        "{\"a\":\"\\x\"}",
        "{\"a\":\"\\u12\"}",
        "{\"a\":\"\\ud800\"}",
        "{\"a\":\"\\udc00\"}",
        "{\"a\":\"\xC0\xAF\"}",
        "{\"a\":\"\xED\xA0\x80\"}",
        "{\"a\":\"\xF4\x90\x80\x80\"}",
        "{\"a\":\"\xE2\x82\"}",
        "{\"a\":\"x",
        "{\"plots\":[{\"parts\":{\"x\":{}}}]}",
        "{'a':1}",
        "{\"a\":[}",
        "{\"a\":" + std::string(Json::MaxDepth, '[') + std::string(Json::MaxDepth, ']') + "}",
        // A number that its integer field cannot hold as it is.
        R"({"plots":[{"count":65537}]})",
        R"({"plots":[{"count":-32769}]})",
        R"({"plots":[{"season":1.5}]})",
        R"({"plots":[{"season":128}]})",
        R"({"plots":[{"id":9223372036854775808}]})",
        R"({"plots":[{"id":-9223372036854775809}]})",
        R"({"plots":[{"id":2147483648}]})",
        R"({"pair":[1,0.5]})",
        R"({"kept":[{"parts":{"3":{"count":1e5}}}]})",
        R"({"big":1e30})",
        R"({"spare":{"id":1e-3}})",
    };
    for (const std::string& text : bad) {
        EXPECT_THROW(FromJson<Farm>(text), DataError) << text;
        EXPECT_THROW(TreeOutcome(text), DataError) << text;
    }
    // The refusal names the keys that lead to the number.
    for (const auto& read : {std::function(TreeOutcome),
                             std::function([](std::string_view text) { return Outcome(*FromJson<Farm>(text)); })}) {
        try {
            read(R"({"kept":[{"parts":{"3":{"count":65537}}}]})");
            ADD_FAILURE() << "read";
        } catch (const DataError& error) {
            // The path holds field names only; neither the place in the list nor the map's key "3"
            // appears in it.
            EXPECT_STREQ(error.what(), "kept.parts.count: expected a whole number that fits 16 signed bits, not 65537");
        }
    }
}

// Records are written as text with no tree between: the same bytes as the tree's dump, for every kind of field.
TEST(RecordTest, WritesTextAsTheTreeDumps) {
    const std::vector<std::string> texts = {
        R"({})",
        R"({"plots":[{"id":1,"count":-3,"cells":[1,2]},null,{"cells":null,"flags":[true,false]}],"kept":[{}]})",
        R"({"spare":{"_name":"\u00e9\ud83d\ude00\n\"\\\u0001","parts":{"3":{"id":2},"-4":null}},"pair":[-1,0]})",
        R"({"extra":{"a":[1,{"b":null,"":-0.5}],"c":"d\t","e":[],"f":{}},"at":[1.5,-2e-7],"big":18446744073709551615})",
        R"({"extra":[true,false,null,1e300,-9223372036854775808],"weight":0.1,"at":[3.4e38,1e-45]})",
    };
    std::vector<Ref<Farm>> farms;
    for (const std::string& text : texts) farms.push_back(FromJson<Farm>(text));
    // Built by hand because JSON text cannot carry these values: NaN, infinity and malformed
    // UTF-8.
    const auto odd = Make<Farm>();
    // 16777217 is 2^24 + 1, which a float cannot hold, so it is stored as 16777216. Negative zero
    // is there because its sign is easily lost.
    for (const float rate :
         {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), -0.f, 0.1f, 16777217.f}) {
        const auto plot = Make<Plot>();
        plot->rate = rate;
        plot->season = Season::Summer;
        plot->_name = "\xc0\xafz\"\xe7\x95";
        plot->count = std::numeric_limits<std::int16_t>::min();
        plot->parts[2] = nullptr;
        plot->parts[-1] = Make<Plot>();
        plot->parts.at(-1)->flags = {true, true, false};
        odd->plots.push_back(plot);
    }
    odd->weight = std::numeric_limits<double>::infinity();
    odd->extra = Json(Json::Members{{"\x01\xff", Json("\xfe")}, {"x", Json(std::numeric_limits<double>::quiet_NaN())}});
    farms.push_back(odd);
    for (const auto& farm : farms) EXPECT_EQ(ToJson(*farm), ToJsonValue(*farm).Dump());
}

TEST(RecordTest, WrittenSourcesFailWithTheirLine) {
    // Strict reading still allows what is convenient to write by hand: "name" for _name, an enum
    // by its name, a number in quotes and a list as words in one string.
    EXPECT_EQ(LineOfFailure(R"({"name":"x","season":"Summer","count":"3","cells":"1 2 3"})"), 0);
    EXPECT_EQ(LineOfFailure("{\n\"nmae\":1\n}"), 2);
    // 40000 is beyond the 32767 that count can hold, and the line is that of the value, not of the
    // opening brace.
    EXPECT_EQ(LineOfFailure("{\n\n\"count\":40000\n}"), 3);
    EXPECT_EQ(LineOfFailure("{\"id\":1,\n\"season\":\"Winter\"}"), 2);
    EXPECT_EQ(LineOfFailure("{\"id\":1,\n\n}"), 3);
}

TEST(EnumTest, NamesFollowTheDeclaration) {
    EXPECT_EQ(EnumName(Season::Spring), "Spring");
    // A value without a name is written as its number instead of failing.
    EXPECT_EQ(EnumName(static_cast<Season>(5)), "5");
    EXPECT_EQ(ParseEnum<Season>("autumn", true), Season::Autumn);
    // Case matters unless the second argument asks to ignore it.
    EXPECT_EQ(ParseEnum<Season>("autumn"), std::nullopt);
}

}  // namespace
}  // namespace Testing
