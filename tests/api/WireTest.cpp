#include <cstdlib>

#include "api/MirrelSerializer.h"
#include "data/response/ResponseBase.h"
#include "platform/base/Files.h"
#include "platform/device/Device.h"
#include "platform/net/Base64.h"
#include "support/EngineTest.h"

namespace {

using namespace MrlApp;
using namespace Common::Utility::MirrelSerializer;

// Made with the commands, from salt 000102...0f and IV 101112...1f:
//   openssl kdf -keylen 32 -kdfopt digest:SHA1 -kdfopt pass:Clover -kdfopt hexsalt:$salt -kdfopt iter:1000 PBKDF2
//   printf '{"header":{"svkey":"牧場"}}' | gzip -n | openssl enc -aes-256-cbc -K $key -iv $iv
// with salt and IV put in front, then `openssl dgst -sha256 -binary` of all that, and `openssl base64 -A`.
constexpr auto Vector =
    "+Lt8MahWLMnQeJhcnByK7asFDBfZbAN3kzmTN7TwotEAAQIDBAUGBwgJCgsMDQ4PEBESExQVFhcYGRobHB0eH3BRFYhMW8RTPTYwpV2SWWOWwEMJLz"
    "s4a/4sPy98SEKW7yyi868jqXtmEJbAs3qDe0QdEMoYtP59Dr8C1FXjR1Y=";

constexpr auto UnwrapScript = R"sh(
    hex() { tail -c +$1 raw | head -c 16 | od -An -tx1 | tr -d ' \n'; }
    openssl base64 -d -A <wrapped >raw
    tail -c +33 raw | openssl dgst -sha256 -binary | cmp -s -n 32 - raw || exit 1
    key=$(openssl kdf -keylen 32 -kdfopt digest:SHA1 -kdfopt pass:Clover -kdfopt hexsalt:$(hex 33) -kdfopt iter:1000 PBKDF2)
    tail -c +65 raw | openssl enc -d -aes-256-cbc -K $(echo $key | tr -d :) -iv $(hex 49) | gzip -d >plain
)sh";

struct Wire : Testing::EngineTest {
    Wire() { Settings::Current().passphrase = "Clover"; }
    ~Wire() override { Settings::Current() = {}; }
};

TEST_F(Wire, ReadsWhatOpensslAndGzipWrote) {
    EXPECT_EQ(Deserialize<Response::ResponseBase>(Vector, SerializeType::JsonGzip)->header->svkey, "牧場");
}

TEST_F(Wire, WritesWhatOpensslAndGzipRead) {
    const std::string text = "name=%E7%89%A7&n=1";
    const std::string wrapped = Serialize(text, SerializeType::JsonGzip);
    EXPECT_NE(wrapped, Serialize(text, SerializeType::JsonGzip));

    const std::string folder = Device::DataFolder();
    Files::Write(folder + "/wrapped", wrapped);
    ASSERT_EQ(std::system(fmt::format("cd '{}'{}", folder, UnwrapScript).c_str()), 0);
    EXPECT_EQ(Files::Read(folder + "/plain"), text);
}

TEST_F(Wire, RefusesDamagedPayloads) {
    const auto unwrap = [](const std::string& bytes) {
        DeserializeText(Base64::Encode(bytes), SerializeType::JsonGzip);
    };
    const std::string bytes = Base64::Decode(Vector);
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        std::string changed = bytes;
        changed[at] ^= 1;
        EXPECT_THAT([&] { unwrap(changed); }, testing::ThrowsMessage<DataError>("The data received is not valid"));
        EXPECT_THROW(unwrap(bytes.substr(0, at)), DataError);
        // The digest has no key, so anyone can make it fit.
        if (at >= HashSize) EXPECT_THROW(unwrap(AddHashArray(bytes.substr(HashSize, at - HashSize))), DataError);
    }
    Settings::Current().passphrase = "Thistle";
    EXPECT_THROW(unwrap(bytes), DataError);
}

}  // namespace
