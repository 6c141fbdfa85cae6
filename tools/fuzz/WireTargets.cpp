#include "api/MirrelSerializer.h"
#include "data/response/ResponseBase.h"
#include "fuzz/FuzzTarget.h"
#include "platform/device/Settings.h"
#include "platform/net/Base64.h"
#include "platform/net/Gzip.h"

namespace Fuzz {

namespace {

using namespace Platform;
using MrlApp::Types::SerializeType;
using MrlApp::Types::Response::ResponseBase;
using MrlApp::Types::Response::ResponseHeader;
namespace Serializer = Common::Utility::MirrelSerializer;

constexpr std::size_t InflateLimit = std::size_t{1} << 20;

// The input is the body of a reply. Each layer of the envelope also reads it on its own, as if the
// layers outside had let it through, since a fuzzer cannot forge the digest.
void Envelope(std::string_view input) {
    Settings::Current().passphrase = "Clover";

    Tolerate([&] { Base64::Decode(input); });
    Require(Base64::Decode(Base64::Encode(input)) == input, "Base64 reads back what it wrote");

    Tolerate([&] { Require(Gzip::Decompress(input, InflateLimit).size() <= InflateLimit, "gzip keeps its limit"); });
    Require(Gzip::Decompress(Gzip::Compress(input)) == input, "gzip reads back what it wrote");

    Tolerate(
        [&] { Serializer::DeserializeText(Base64::Encode(Serializer::AddHashArray(input)), SerializeType::JsonGzip); });
    Require(Serializer::DeserializeText(Serializer::Serialize(input, SerializeType::JsonGzip),
                                        SerializeType::JsonGzip) == input,
            "a wrapped payload unwraps to itself");

    // As a request operation reads it.
    const auto envelope = FromJson<ResponseHeader>(input);
    if (envelope->st == SerializeType::Unknown) {
        FromJson<ResponseBase>(input);
    } else {
        FromJson<ResponseBase>(Serializer::DeserializeText(envelope->data, envelope->st));
    }
}

const FuzzTarget EnvelopeTarget('E', "envelope", Envelope);

}  // namespace

}  // namespace Fuzz
