/*
 * Runs the packer on XML sources written by each test and checks what comes out: objects built
 * from templates, error messages, bundle dependencies, repeatable output and painted pictures.
 * Sources are written first, Pack turns them into bundles or a list of errors, and Open reads a
 * bundle back for inspection. A later WriteSource to the same name replaces the earlier source,
 * which several tests use to pack a changed version in the same folder.
 */
#include <filesystem>

#include "platform/assets/BundleManifest.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Template.h"
#include "support/PackingTest.h"

namespace Testing {

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

// A component with one field of each kind that a source can fill: text, number, nested rows, a
// handle to an object of the same tree and a reference to another asset.
struct PackProbe : Component {
    struct Row {
        int id = 0;
        FIELDS(id);
    };

    std::string text;
    int count = 0;
    std::vector<Row> rows;
    Handle<SceneObject> target;
    Ref<Template> other;
    FIELDS(text, count, rows, target, other);
};
// Registration ties the type to its tag name. Without it <PackProbe> would be reported like
// <Nothing> below.
REGISTER_COMPONENT(PackProbe);

class PackTest : public PackingTest {
public:
    // Packs one template named x, with the definitions placed ahead of it, and returns a fresh
    // instance. The check is an EXPECT because the ASSERT macros cannot be used in a function that
    // returns a value, so after a failed pack the loading is still attempted.
    Handle<SceneObject> Build(const std::string& definitions, const std::string& object) {
        WriteSource("a.xml", fmt::format(R"(<content bundle="downloads/a.ab">{}<export name="x">{}</export></content>)",
                                         definitions, object));
        EXPECT_THAT(Pack(), IsEmpty());
        return Open("downloads/a.ab")->Load<Template>("x")->Instantiate();
    }
};

TEST_F(PackTest, AnchorWordsPlaceAnObjectInItsParent) {
    // A rect is its lower left corner and size, measured from the parent's centre with y upwards,
    // so the parent spans -100 to 100 and -50 to 50. Margins go top, right, bottom, left: "1 2 3
    // 4" leaves a width of 200 - 4 - 2 = 194 and a height of 100 - 1 - 3 = 96. Two values are
    // vertical, then horizontal: "2 6" puts the right edge at 94 and so x at 84. Changing the
    // pivot must not move a filled rect.
    const std::pair<const char*, Rect> cases[] = {
        {R"(size="20 10" at="5 5")", {-5, 0, 20, 10}},
        {R"(anchor="top-left" margin="4" size="20 10")", {-96, 36, 20, 10}},
        {R"(anchor="bottom-right" margin="2 6" size="10")", {84, -48, 10, 10}},
        {R"(anchor="fill" margin="1 2 3 4")", {-96, -47, 194, 96}},
        {R"(anchor="fill" margin="1 2 3 4" pivot="0 1")", {-96, -47, 194, 96}},
        {R"(anchor="top-edge" margin="10" height="30")", {-90, 10, 180, 30}},
    };
    for (const auto& [placement, expected] : cases) {
        const auto root = Build("", fmt::format(R"(<object size="200 100"><object {}/></object>)", placement));
        EXPECT_EQ(root->Child(0)->WorldRect(), expected) << placement;
    }
}

TEST_F(PackTest, TemplatesTakeParametersSlotsEditsAndRepeats) {
    // A card is wrapped by a second template and then used with changes, so each value passes
    // through two layers. The use's count of 2 replaces the 9 that plain-card would hand on, and
    // the repeat runs for i = 1 and 2, giving Star03 and Star05 from i * 2 + 1 in two digits.
    const auto root = Build(R"(
        <color name="ink_dark" value="#102030"/>
        <template name="card" hue="ink" count="?" extra="">
          <object name="Card">
            <PackProbe text="${hue}_dark/40 {0:#,0} \$5" count="1"/>
            <object name="Body"><slot/></object>
            <object name="Foot"><slot name="foot"><object name="Default"/></slot></object>
            <object name="Extra" if="{extra}"/>
            <object name="Gone"/>
            <repeat count="{count}" from="1"><object name="Star{i * 2 + 1:00}"/></repeat>
          </object>
        </template>
        <template name="plain-card"><card count="9"/></template>)",
                            R"(
        <plain-card name="Mine" count="2">
          <PackProbe count="7" target="Inner"><row id="3"/><row id="4"/></PackProbe>
          <object name="Inner"/>
          <edit object="Foot/Default" name="Renamed"/>
          <edit object="Gone" remove="true"/>
        </plain-card>)");

    std::vector<std::string> names;
    for (const auto& child : root->Children()) names.push_back(child->name);
    // Extra is absent because its condition is an empty value, and Gone because the edit removes
    // it.
    EXPECT_THAT(names, ElementsAre("Body", "Foot", "Star03", "Star05"));
    // The edit also reaches the default content of a slot that the use left unfilled.
    EXPECT_TRUE(root->Find("Foot/Renamed"));
    // The PackProbe of the use is merged into the template's own: its count of 7 wins over 1, and
    // the text it does not mention survives.
    ASSERT_EQ(root->GetComponents<PackProbe>().size(), 1u);
    const auto probe = root->GetComponent<PackProbe>();
    // The parameter gives $ink_dark/40, which is the named colour with 40 percent alpha: 0.4 * 255
    // = 102, or 66 in hexadecimal. The number format is no parameter and stays, and the escaped
    // dollar loses its backslash.
    EXPECT_EQ(probe->text, "#10203066 {0:#,0} $5");
    EXPECT_EQ(probe->count, 7);
    EXPECT_EQ(probe->rows.at(1).id, 4);
    // Inner goes into the unnamed slot under Body, and the target is still found there by its
    // name. The root's name is the one given at the use.
    EXPECT_EQ(probe->target->Path(), "Mine/Body/Inner");
}

TEST_F(PackTest, ReportsEveryMistakeWithItsLineAndWritesNothing) {
    // The cases share one document, so their order matters. The one with the repeated scene closes
    // the open scene and starts another, and the malformed picture closes that, which leaves the
    // later cases directly under <content>. For the broken data the expected text is empty, so
    // only its position is checked.
    const std::pair<const char*, const char*> cases[] = {
        {"<object><Nothing/></object>", "unknown component <Nothing>"},
        {R"(<object><PackProbe colour="1"/></object>)", R"(no field "colour")"},
        {R"(<object><PackProbe count="many"/></object>)", "a whole number"},
        {R"(<object><SpriteRenderer sprite="lost"/></object>)", R"(Sprite "lost")"},
        {R"(<object><PackProbe text="@NO_LABEL"/></object>)", R"(unknown text "@NO_LABEL")"},
        {R"(<object><PackProbe text="$mauve"/></object>)", "unknown colour"},
        {"<widget/>", "unknown template <widget>"},
        {R"(<object anchor="north"/>)", "unknown anchor"},
        {"</scene><scene name=\"s\">", "already, at a.xml:1"},
        {R"(</scene><picture name="p" size="8"><path d="M0 0 X"/></picture>)", R"(malformed "d")"},
        {R"x(<picture name="q" size="8"><rect fill="url(#lost)"/></picture>)x", "unknown gradient"},
        {R"(<picture name="r" size="8" emoji="a"/>)", "no emoji"},
        {R"(<data name="d">{"a": }</data>)", ""},
        {R"(<data name="e" bundle="downloads/../../e.ab">1</data>)", "not below"},
        {R"(<template name="loop"><loop/></template><loop/>)", "uses itself"},
    };
    std::string source = R"(<content><scene name="s">)";
    for (const auto& [line, message] : cases) source += fmt::format("\n{}", line);
    WriteSource("a.xml", source + "</content>");
    WriteSource("b.xml", "<scene>\n<object>\n</scene>");

    const std::vector<std::string> errors = Pack();
    ASSERT_EQ(errors.size(), std::size(cases) + 1) << Strings::Join(errors, "\n");
    // The errors come in the order of the lines, so they can be paired with the cases by index.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_THAT(errors[i], StartsWith(fmt::format("a.xml:{}: error: ", i + 2)));
        EXPECT_THAT(errors[i], HasSubstr(cases[i].second));
    }
    EXPECT_THAT(errors.back(), StartsWith("b.xml:3: error: malformed XML"));
    // A single error is enough to hold back all output, not just the asset concerned.
    EXPECT_FALSE(std::filesystem::exists(folder + "/out"));
}

TEST_F(PackTest, DependenciesFollowReferences) {
    // Packs a chain in which a uses b, b uses c, and c uses whatever is passed. The star in a
    // bundle path becomes the asset's name without its extension, so a.prefab goes to
    // downloads/a.ab.
    const auto packChain = [&](const char* firstBundle, const char* usedByLast) {
        WriteSource("a.xml", fmt::format(R"(<content bundle="downloads/*.ab">
            <export name="a.prefab" bundle="{}"><object><PackProbe other="b"/></object></export>
            <export name="b"><object><PackProbe other="c"/></object></export>
            <export name="c"><object><PackProbe other="{}"/></object></export></content>)",
                                         firstBundle, usedByLast));
        return Strings::Join(Pack(), "\n");
    };
    ASSERT_EQ(packChain("downloads/*.ab", ""), "");
    const auto manifest = Open("iOS")->Load<BundleManifest>(BundleManifest::AssetName);
    // a names only b itself; c must be included because b needs it.
    EXPECT_THAT(manifest->AllDependencies("downloads/a.ab"), ElementsAre("downloads/b.ab", "downloads/c.ab"));
    EXPECT_EQ(manifest->HashOf("downloads/b.ab"), BundleManifest::HashOfBytes(Served("downloads/b.ab")));

    // With a moved into the built-in bundle, its reference would lead out to downloads/b.ab.
    EXPECT_THAT(packChain("builtin", ""), HasSubstr("is built in, so it cannot use"));
    // Here b needs c and c needs b, so neither bundle could be loaded before the other.
    EXPECT_THAT(packChain("downloads/*.ab", "b"), HasSubstr("needs it in turn"));
}

TEST_F(PackTest, OutputDependsOnlyOnTheSources) {
    const std::string kept = R"(<picture name="p" size="16" emoji="🐄" bundle="downloads/p.ab"/>)";
    WriteSource("a.xml", kept);
    WriteSource("b.xml", R"(<data name="d" bundle="downloads/d.ab">1</data>)");
    ASSERT_THAT(Pack(), IsEmpty());
    const std::string picture = Served("downloads/p.ab");
    const std::string table = Served("AssetBundleTable.json");

    // With both output and cache gone, nothing of the first run can be reused, so an equal table
    // must come from the sources alone.
    std::filesystem::remove_all(folder + "/out");
    std::filesystem::remove_all(folder + "/cache");
    ASSERT_THAT(Pack(), IsEmpty());
    EXPECT_EQ(Served("AssetBundleTable.json"), table);

    // Dropping the data asset must remove its bundle and change the table's version, yet leave the
    // picture's bundle the same byte for byte.
    WriteSource("b.xml", "<content/>");
    ASSERT_THAT(Pack(), IsEmpty());
    EXPECT_EQ(Served("downloads/p.ab"), picture);
    EXPECT_EQ(Served("downloads/d.ab"), "");
    EXPECT_NE(Json::Parse(Served("AssetBundleTable.json"))["version"].Dump(), Json::Parse(table)["version"].Dump());
}

TEST_F(PackTest, AViewIsFittedInsideThePaddingAndLayersMoveTheirParts) {
    // The right padding of 8 leaves 40 by 40 pixels for a view of 10 by 10, so a unit is 4 pixels.
    // The inner offset is halved by the outer scale: 2 + 1 = 3 and -4 + 1 = -3. The square, 2 *
    // 0.5 = 1 unit wide, therefore covers 4 by 4 pixels from (3 + 5) * 4 = 32 and (-3 + 5) * 4 =
    // 8.
    WriteSource(
        "a.xml",
        R"(<picture name="p" bundle="downloads/a.ab" texture="true" size="48 40" padding="0 8 0 0" view="-5 -5 10 10">
        <layer at="2 -4" scale="0.5"><layer at="2 2"><rect width="2" height="2" fill="#f00"/></layer></layer></picture>)");
    ASSERT_THAT(Pack(), IsEmpty());
    const Bitmap painted = Open("downloads/a.ab")->Load<Texture>("p")->Read();
    EXPECT_EQ(std::ranges::count_if(painted.Pixels(), [](Pixel pixel) { return pixel.a > 128; }), 16);
    // The first and last pixel of the square, at opposite corners.
    EXPECT_GT(painted.At(32, 8).a, 128);
    EXPECT_GT(painted.At(35, 11).a, 128);
}

TEST_F(PackTest, SpritesShowTheirOwnPartOfTheAtlasAndFollowTheirGradient) {
    // The second round changes only the colour in the gradient. The text of the small picture
    // stays the same, so a result kept from the first round must not be used for it.
    for (const std::uint8_t blue : {0x40, 0xc0}) {
        WriteSource("a.xml", fmt::format(R"x(<content bundle="downloads/a.ab">
            <defs><linearGradient id="g"><stop stop-color="#0000{0:x}"/><stop offset="1" stop-color="#0000{0:x}"/></linearGradient></defs>
            <picture name="tall" size="10 30" scale="2" border="1 2 3 4"><rect y="15" width="10" height="15" fill="#f00"/></picture>
            <picture name="small" size="8"><rect width="8" height="8" fill="url(#g)"/></picture></content>)x",
                                         blue));
        ASSERT_THAT(Pack(), IsEmpty());
        const auto bundle = Open("downloads/a.ab");
        const auto tall = bundle->Load<Sprite>("tall");
        const auto small = bundle->Load<Sprite>("small");
        // Regions count y from the bottom of the texture and bitmaps count rows from the top. The
        // region's lowest row is height - y - 1, and one less steps a pixel inwards, away from the
        // edge.
        const auto lowerLeftOf = [](const Ref<Sprite>& sprite) {
            return sprite->texture->Read().At(sprite->region.x + 1, sprite->texture->Height() - sprite->region.y - 2);
        };
        EXPECT_EQ(tall->texture, small->texture);
        // Scale 2 doubles the 10 by 30 picture in the atlas. The border is not scaled, and its
        // top, right, bottom, left order comes back reversed.
        EXPECT_EQ(tall->region.Size(), Vec2(20, 60));
        EXPECT_EQ(tall->border, (Sprite::Border{4, 3, 2, 1}));
        // Only the lower half of the tall picture is filled, so a region turned upside down would
        // show no red here.
        EXPECT_EQ(lowerLeftOf(tall), (Pixel{255, 0, 0, 255}));
        EXPECT_NEAR(lowerLeftOf(small).b, blue, 2);
    }
}

}  // namespace

}  // namespace Testing
