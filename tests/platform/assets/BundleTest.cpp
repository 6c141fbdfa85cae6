/*
 * Packs a small content source into bundles, then opens, loads, damages and downloads them.
 * BundleTest does the packing in its constructor, so its tests and those of the fixtures derived
 * from it start with two bundles ready, one of which draws a sprite from the other.
 * HostileServerBundles builds archives by hand to reach what the packer would not write.
 * BundleRequestTest serves the packed bytes from a local HTTP server on a thread of its own, while
 * the test steps the engine until a request is done.
 */
#include <httplib.h>

#include <atomic>
#include <thread>

#include "platform/assets/BundleCache.h"
#include "platform/assets/BundleManifest.h"
#include "platform/assets/BundleRequest.h"
#include "platform/assets/Resources.h"
#include "platform/assets/TextAsset.h"
#include "platform/assets/Zip.h"
#include "platform/base/Files.h"
#include "platform/device/Settings.h"
#include "platform/net/Http.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Template.h"
#include "support/PackingTest.h"

namespace Testing {

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class BundleTest : public PackingTest {
public:
    BundleTest() {
        // The prefab in things.ab names the sprite "cow", which is packed into art.ab. That makes
        // art.ab a dependency of things.ab, and the template test relies on it.
        WriteSource("a.xml", R"(<content>
            <content bundle="downloads/art.ab">
              <picture name="cow" size="8" sheet="farm"/><picture name="hen" size="8" sheet="farm"/>
              <picture name="m1.png" size="8" texture="true"/>
              <data name="Notes.json">[1]</data>
            </content>
            <content bundle="downloads/things.ab">
              <export name="cow.prefab"><object><SpriteRenderer sprite="cow"/></object></export>
              <scene name="Barn"><object name="Door"/></scene>
            </content></content>)");
        EXPECT_THAT(Pack(), IsEmpty());
    }
};

TEST_F(BundleTest, FindsAssetsByNameAndKind) {
    const auto art = Open("downloads/art.ab");
    // The pictures cow and hen are not listed by name, as they are parts of the sheet "farm".
    // Capitals sort before small letters, hence Notes.json first.
    EXPECT_THAT(art->AssetNames(), ElementsAre("Notes.json", "farm", "m1.png"));
    // A name is found without its extension and in another case, but the next line shows that the
    // kind must fit too.
    EXPECT_EQ(art->Load<TextAsset>("notes")->text, "[1]");
    EXPECT_FALSE(art->Load<Sprite>("Notes.json"));
    // Asking for a sprite of a plain texture gives one that shares the bundle's texture object,
    // not a second copy of the pixels.
    EXPECT_EQ(art->Load<Sprite>("m1.png")->texture, art->Load("m1.png"));
    EXPECT_EQ(art->LoadWithSubAssets<Sprite>("farm").size(), 2u);
    // Load looks in this bundle alone, whereas Find also reaches assets from outside it, such as
    // "white".
    EXPECT_FALSE(art->Load<Sprite>("white"));
    EXPECT_TRUE(art->Find<Sprite>("white"));

    const auto request = art->LoadAsync<Sprite>("hen");
    EXPECT_FALSE(request->Result());
    // Unloading between the request and the step that completes it must not lose the asset: the
    // request still delivers, while a new Load finds nothing.
    art->Unload();
    Step();
    EXPECT_EQ(request->Result()->name, "hen");
    EXPECT_FALSE(art->Load("farm"));
}

TEST_F(BundleTest, ATemplateOutlivesItsBundleAndItsDependencyWithoutALeak) {
    const int before = Object::LiveCount();
    {
        auto things = Open("downloads/things.ab");
        auto art = Open("downloads/art.ab");
        const auto cow = things->Load<Template>("cow.prefab");
        // Lets go of both bundles before the sprite is used, so the template itself has to keep
        // alive what it needs. The inner scope then releases the template before the objects are
        // counted again.
        things = art = nullptr;
        EXPECT_EQ(cow->Prototype()->GetComponent<SpriteRenderer>()->sprite->name, "cow");
    }
    EXPECT_EQ(Object::LiveCount(), before);
}

TEST_F(BundleTest, ScenesAreFoundWhileTheirBundleIsOpen) {
    const auto things = Open("downloads/things.ab");
    EXPECT_TRUE(Resources::Everything()->Find<SceneAsset>("Barn"));
    things->Unload();
    EXPECT_FALSE(Resources::Everything()->Find<SceneAsset>("Barn"));
}

TEST_F(BundleTest, DamageIsADataErrorOrHarmless) {
    const std::string whole = Served("downloads/art.ab");
    EXPECT_THROW(Bundle::FromBytes(""), DataError);
    EXPECT_THROW(Bundle::FromBytes(whole.substr(0, whole.size() / 2)), DataError);
    // Flips four bits of every third byte in turn. Each damaged copy must either throw DataError
    // or still yield all its content: three sprites (cow, hen and m1.png) and the unchanged text.
    // Another kind of exception leaves the try block and fails the test.
    for (std::size_t at = 0; at < whole.size(); at += 3) {
        std::string damaged = whole;
        damaged[at] ^= 0x55;
        try {
            const auto bundle = Bundle::FromBytes(damaged);
            EXPECT_EQ(bundle->LoadAll<Sprite>().size(), 3u) << at;
            EXPECT_EQ(bundle->Load<TextAsset>("Notes.json")->text, "[1]") << at;
        } catch (const DataError&) {
        }
    }
}

// Bundles as a lying asset server may send them: each part is read whole, or decoded whole once drawn.
struct HostileServerBundles : BundleTest {
    static std::string BundleOf(const std::vector<std::string>& names, const std::string& type = "texture",
                                const std::string& bytes = "") {
        std::string index = R"({"name": "downloads/lies.ab", "assets": [)";
        // The loop has to go by reference: the comma is left out for the first name by comparing
        // addresses with names.data(). Names go into the JSON unescaped, so they must not hold
        // quotes or backslashes.
        for (const std::string& name : names)
            index += fmt::format(R"({}{{"name": "{}", "type": "{}"}})", &name == names.data() ? "" : ",", name, type);
        index += "]}";
        std::vector<Zip::File> files{{.name = "index.json", .bytes = index}};
        // Only the first name gets an archive entry with content. Without bytes the names stand in
        // the index alone.
        if (!bytes.empty()) files.push_back({.name = type + "/" + names.front(), .bytes = bytes});
        return Zip::Write(files);
    }
};

TEST_F(HostileServerBundles, PartsLargerThanOurOwnContentNeedsAreRefused) {
    std::vector<std::string> many, long_;
    // The two lists reach different limits. 10,001 short names make an index of about 370 kB, too
    // many entries but little text; 5,000 names of 200 digits make about 1.2 MB with half as many
    // entries.
    for (int i = 0; i < 10'001; ++i) many.push_back(fmt::format("{:05}", i));
    for (int i = 0; i < 5'000; ++i) long_.push_back(fmt::format("{:0200}", i));
    EXPECT_THROW(Bundle::FromBytes(BundleOf(many)), DataError) << "too many entries";
    EXPECT_THROW(Bundle::FromBytes(BundleOf(long_)), DataError) << "too large an index";
    many.resize(5'000);
    EXPECT_EQ(Bundle::FromBytes(BundleOf(many, "text"))->AssetNames().size(), 5'000u);

    // Ours have up to 2260 a side; a file of a few kB may claim 8192.
    EXPECT_THROW(Bundle::FromBytes(BundleOf({"big"}, "texture", Bitmap(4097, 8).EncodePng()))->Load("big"), DataError);
    // One pixel less in width than the refused picture, which pins the limit at 4096 inclusive.
    const auto largest = Bundle::FromBytes(BundleOf({"big"}, "texture", Bitmap(4096, 8).EncodePng()))->Load("big");
    ASSERT_TRUE(largest);
}

// Bundles are never unpacked to files, but a name that climbs out of its folder is no name of ours, and would
// turn harmful the day one is.
TEST_F(HostileServerBundles, EntryNamesThatClimbOutAreRefused) {
    // Two dots are refused only as a whole step of the path, so "a..b" passes. The type is the
    // first part of an entry's name and is held to the same rule.
    const struct {
        const char* name;
        const char* type;
        bool isRefused;
    } cases[] = {
        {"a..b", "text", false},
        {"../../a", "text", true},
        {"a/../../b", "text", true},
        {"a", "..", true},
    };
    for (const auto& [name, type, isRefused] : cases) {
        const std::string bundle = BundleOf({name}, type);
        if (isRefused) {
            EXPECT_THROW(Bundle::FromBytes(bundle), DataError) << type << "/" << name;
        } else {
            EXPECT_EQ(Bundle::FromBytes(bundle)->AssetNames().size(), 1u) << type << "/" << name;
        }
    }
}

class BundleRequestTest : public BundleTest {
public:
    BundleRequestTest() {
        Settings::Current().dataFolder = folder + "/data";
        Http::SetLockstep(1);
        _server.Get("/art", [this](const httplib::Request&, httplib::Response& response) {
            ++downloads;
            response.body = Served("downloads/art.ab");
        });
        _server.Get("/huge", [](const httplib::Request&, httplib::Response& response) {
            response.body.assign(BundleRequest::Limits.maxBytes + 1, 'x');
        });
        _port = _server.bind_to_any_port("127.0.0.1");
        // The port is bound before the thread starts, so _port is known to the test at once. The
        // wait that follows ensures that stop() in the destructor finds a server that is
        // listening; otherwise join() could wait for ever.
        _thread = std::thread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) std::this_thread::yield();
    }

    ~BundleRequestTest() override {
        // The thread must be stopped and joined before the members go, since the handlers use this
        // fixture and destroying a joinable std::thread ends the process.
        _server.stop();
        _thread.join();
        Http::SetLockstep(0);
        Settings::Current() = {};
    }

    Ref<BundleRequest> Fetch(const std::string& path, const std::string& wantedHash) const {
        const auto request = BundleRequest::Send(fmt::format("http://127.0.0.1:{}/{}", _port, path), wantedHash);
        // A request is not done on return from Send even when the cache holds the bundle, so
        // callers always see the same order of events.
        EXPECT_FALSE(request->IsDone());
        EXPECT_TRUE(StepUntil([request] { return request->IsDone(); }));
        return request;
    }

    // Can be computed here because the base constructor, which packs the bundles, has run before
    // this member is initialised.
    const std::string hash = BundleManifest::HashOfBytes(Served("downloads/art.ab"));
    // Atomic because the server's thread counts while the test's thread reads.
    std::atomic<int> downloads = 0;

private:
    httplib::Server _server;
    std::thread _thread;
    int _port = 0;
};

TEST_F(BundleRequestTest, DownloadsOnlyWhatTheCacheLacksOrHoldsDamaged) {
    EXPECT_TRUE(Fetch("art", hash)->Result());
    EXPECT_TRUE(Fetch("art", hash)->Result());
    EXPECT_EQ(downloads, 1);

    // A cached bundle is a file named by its hash. Overwriting it makes content and name disagree,
    // which the next fetch must notice and answer with a second download.
    Files::Write(BundleCache::Folder() + "/" + hash, "damaged");
    EXPECT_TRUE(Fetch("art", hash)->Result());
    EXPECT_EQ(downloads, 2);

    EXPECT_TRUE(BundleCache::Clear());
    EXPECT_FALSE(BundleCache::Contains(hash));
}

TEST_F(BundleRequestTest, AFailureCachesNothing) {
    const std::string wrong(32, '0');
    // Three ways to fail: content that does not match the wanted hash, a hash that is really a
    // path out of the cache folder, and a path that the server does not have.
    for (const auto& request : {Fetch("art", wrong), Fetch("art", "../../out/builtin.zip"), Fetch("lost", hash)}) {
        EXPECT_TRUE(request->IsError());
        EXPECT_FALSE(request->Result());
    }
    // The first two requests did reach the real bundle, yet it must not be kept under its true
    // hash either.
    EXPECT_FALSE(BundleCache::Contains(hash));
    EXPECT_FALSE(BundleCache::Contains(wrong));
    EXPECT_TRUE(Files::Read(folder + "/out/builtin.zip"));
}

// Ours are far smaller; one larger than the limit is no bundle of ours and is not read to its end.
TEST_F(BundleRequestTest, ThatOfAHostileServerIsReadNoLargerThanOurContentNeeds) {
    EXPECT_EQ(Fetch("huge", hash)->Error(), "the reply is too large");
}

}  // namespace

}  // namespace Testing
