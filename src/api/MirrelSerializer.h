#pragma once

#include "common/Prelude.h"
#include "data/response/ResponseCode.h"
#include "platform/net/Gzip.h"

// The wrapping of a payload: Base64 of the digest, salt, IV and ciphertext of its gzip stream.
// The pass phrase is that of the settings. A payload that cannot be unwrapped throws DataError.
namespace Common::Utility::MirrelSerializer {

using MrlApp::Types::SerializeType;

constexpr std::size_t HashSize = 32;

// Unknown stands for Json.
SerializeType GetSerializeType(SerializeType inType);

// Only JsonGzip has a wrapping; any other type leaves the text as it is.
std::string Serialize(std::string_view data, SerializeType inType, int gzipLevel = Platform::Gzip::DefaultLevel);
std::string DeserializeText(std::string_view response, SerializeType inType);

template <class T>
Ref<T> Deserialize(std::string_view response, SerializeType inType) {
    return FromJson<T>(DeserializeText(response, inType));
}

// The digest, as bytes and in Base64.
std::string GetHashArray(std::string_view data);
std::string GetHash(std::string_view data);
std::string AddHashArray(std::string_view body);
// Takes the digest off the front, and tells whether it fits the rest.
bool CheckHash(std::string& data);
bool CheckHash(std::string_view data, std::string_view hashValue);

}  // namespace Common::Utility::MirrelSerializer
