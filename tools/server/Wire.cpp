#include "server/Wire.h"

#include "api/GameAPIUtility.h"
#include "api/MirrelCryptor.h"
#include "api/MirrelSerializer.h"
#include "data/response/ResponseBase.h"
#include "platform/device/Settings.h"
#include "platform/net/Base64.h"
#include "platform/net/Gzip.h"

namespace Server::Wire {

namespace Serializer = Common::Utility::MirrelSerializer;

WebForm ReadRequest(std::string_view body, std::string* wrapped) {
    const WebForm outer = WebForm::Parse(body);
    const auto data = outer.Find(GameAPIUtility::RequestKeySerializeData);
    if (!data ||
        outer.Find(GameAPIUtility::RequestKeySerializeType) != std::to_string(ToInt(SerializeType::JsonGzip))) {
        throw DataError("the request is not wrapped");
    }
    // The steps of Serializer::DeserializeText, with the stand-in's own limit on the inflated size.
    std::string payload = Base64::Decode(*data);
    if (!Serializer::CheckHash(payload)) throw DataError("the request's digest is wrong");
    const std::string inner = Gzip::Decompress(
        Common::Utility::MirrelCryptor::Decrypt(payload, Settings::Current().passphrase), MaxRequestBytes);
    if (wrapped) *wrapped = *data;
    return WebForm::Parse(inner);
}

std::string Wrapped(std::string_view replyJson) {
    Response::ResponseHeader envelope;
    envelope.st = SerializeType::JsonGzip;
    // A journey waits for the reply within a frame, so the stand-in's time shows as the game's: a farm of thousands
    // of items is sent a little larger rather than much later.
    envelope.data = Serializer::Serialize(replyJson, envelope.st, Platform::Gzip::FastestLevel);
    return ToJson(envelope);
}

std::string Rejected(ResponseCode code, const std::string& message) {
    Response::ResponseHeader envelope;
    envelope.code = code;
    envelope.message = message;
    return ToJson(envelope);
}

}  // namespace Server::Wire
