#include "platform/net/Base64.h"
#include "platform/net/Gzip.h"
#include "platform/net/Http.h"
#include "platform/net/Url.h"
#include "support/EngineTest.h"
#include "support/LocalStandIn.h"

namespace {

using namespace Platform;
using Result = HttpRequest::Result;

TEST(Base64, RoundTripsAndRefusesMalformedText) {
    const std::pair<const char*, const char*> pairs[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"\xff\xfe\xfd", "//79"}};
    for (const auto& [bytes, text] : pairs) {
        EXPECT_EQ(Base64::Encode(bytes), text);
        EXPECT_EQ(Base64::Decode(text), bytes);
    }
    for (const char* bad : {"Zg", "Z===", "Zg==Zg==", "Zm8*"}) EXPECT_THROW(Base64::Decode(bad), DataError) << bad;
}

TEST(Gzip, IsBoundedAndNoticesDamage) {
    const std::string data(100'000, 'x');
    const std::string stream = Gzip::Compress(data);
    EXPECT_EQ(Gzip::Decompress(stream), data);
    EXPECT_EQ(Gzip::Decompress(Gzip::Compress(data, Gzip::FastestLevel)), data);
    EXPECT_THROW(Gzip::Decompress(stream, data.size() - 1), DataError);
    for (const std::string& bad : {std::string(), stream.substr(0, stream.size() - 1), stream + "junk"}) {
        EXPECT_THROW(Gzip::Decompress(bad), DataError);
    }
}

TEST(WebForm, EscapesWhatWouldBreakIt) {
    WebForm form;
    form.AddField("a b", "1+1=2&é");
    form.AddField("n", std::int8_t{-3});
    EXPECT_EQ(form.Encode(), "a+b=1%2B1%3D2%26%C3%A9&n=-3");
    EXPECT_EQ(WebForm::Parse(form.Encode()).Fields(), form.Fields());
    EXPECT_EQ(WebForm::Parse("x=1&&x=%zz%4").Find("x"), "%zz%4");
}

TEST(Url, TellsWebAddressesAndResolvesLinks) {
    EXPECT_TRUE(Url::IsWeb("HTTPS://example.com/a?b=c"));
    for (const char* other :
         {"file:///etc/passwd", "javascript:x", "example.com", "-http://a", "http://a/\nb", "http://"}) {
        EXPECT_FALSE(Url::IsWeb(other)) << other;
    }
    EXPECT_EQ(Url::Resolve("http://a/b/c.html", "../d.png"), "http://a/d.png");
}

TEST(Url, GivesTheOriginWithItsPort) {
    const std::pair<const char*, const char*> cases[] = {
        {"HTTPS://Example.com/a?b", "https://example.com:443"},
        {"http://127.0.0.1:8080/x/y.php", "http://127.0.0.1:8080"},
        {"http://a.b", "http://a.b:80"},
        {"http://user@a.b:81/", "http://a.b:81"},
        {"ftp://a.b/", ""},
        {"not an address", ""},
    };
    for (const auto& [url, origin] : cases) EXPECT_EQ(Url::Origin(url), origin) << url;
}

struct Transfers : Testing::EngineTest {
    Transfers() { Http::SetLockstep(1); }
    ~Transfers() override { Http::SetLockstep(0); }

    Testing::LocalStandIn standIn;
    std::string table = standIn.Url() + "assets/Android/AssetBundleTable.json";
};

TEST_F(Transfers, EndInTheRightResult) {
    WebForm large;
    large.AddField("data", std::string(100'000, 'x'));
    const std::pair<Ref<HttpRequest>, Result> cases[] = {
        {HttpRequest::Get(table), Result::Success},
        {HttpRequest::Post(standIn.Url() + "sm_url.php", large), Result::Success},
        {HttpRequest::Get(table + ".missing"), Result::ProtocolError},
        {HttpRequest::Get(table, {.maxBytes = 4}), Result::ConnectionError},
        {HttpRequest::Get("file:///etc/passwd"), Result::ConnectionError},
        {HttpRequest::Get("http://127.0.0.1:1/"), Result::ConnectionError},
    };
    for (const auto& [request, result] : cases) EXPECT_FALSE(request->IsDone());
    Step();
    for (const auto& [request, result] : cases) EXPECT_EQ(request->GetResult(), result) << request->Address();
    EXPECT_THAT(TakeExceptions(), testing::ElementsAre(testing::HasSubstr("not wrapped")));
}

TEST_F(Transfers, RefuseARedirectWhenAskedTo) {
    standIn.Control(fmt::format("fail /AssetBundleTable.json x2 redirect {}sm_url.php", standIn.Url()));
    const auto followed = HttpRequest::Get(table);
    const auto refused = HttpRequest::Get(table, {.followsRedirects = false});
    Step();
    EXPECT_EQ(refused->GetResult(), Result::ProtocolError);
    EXPECT_EQ(refused->Status(), 302);
    EXPECT_EQ(followed->Address(), standIn.Url() + "sm_url.php");
    TakeExceptions();
}

// The server meets them one at a time, in the order they were made: a fault meets the first, though a long upload
// keeps it on the wire while a short one after it could have arrived whole.
TEST_F(Transfers, ReachTheServerInTheOrderTheyWereMade) {
    const std::string picture = standIn.Url() + "portraits/none";
    standIn.Control("fail /portraits/none http 599");
    WebForm large;
    large.AddField("data", std::string(15 << 20, 'x'));
    const auto first = HttpRequest::Post(picture, large);
    const auto second = HttpRequest::Get(picture);
    Step();
    EXPECT_EQ(first->Status(), 599);
    EXPECT_EQ(second->Status(), 404);
}

TEST_F(Transfers, AreAbortedWithTheirLastRef) {
    auto request = HttpRequest::Get(table);
    EXPECT_EQ(Http::ActiveCount(), 1);
    request = nullptr;
    EXPECT_EQ(Http::ActiveCount(), 0);
    Step();
}

}  // namespace
