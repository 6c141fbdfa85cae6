/*
 * Wraps and unwraps payloads. For JsonGzip, Serialize compresses, encrypts, puts a SHA-256 digest
 * in front and encodes the whole in Base64, and DeserializeText undoes these steps in reverse
 * order. Other types pass through as plain copies.
 */
#include "api/MirrelSerializer.h"

#include "api/MirrelCryptor.h"
#include "common/Localize.h"
#include "platform/device/Settings.h"
#include "platform/net/Base64.h"
#include "platform/net/Crypto.h"
#include "platform/net/Gzip.h"

namespace Common::Utility::MirrelSerializer {

SerializeType GetSerializeType(SerializeType inType) {
    return inType == SerializeType::Unknown ? SerializeType::Json : inType;
}

std::string Serialize(std::string_view data, SerializeType inType, int gzipLevel) {
    if (GetSerializeType(inType) != SerializeType::JsonGzip) return std::string(data);
    // Compression has to come before encryption, since ciphertext hardly shrinks.
    return Base64::Encode(
        AddHashArray(MirrelCryptor::Encrypt(Gzip::Compress(data, gzipLevel), Settings::Current().passphrase)));
}

std::string DeserializeText(std::string_view response, SerializeType inType) {
    if (GetSerializeType(inType) != SerializeType::JsonGzip) return std::string(response);
    std::string body = Base64::Decode(response);
    // This call also strips the digest from `body`, so it must run before Decrypt, which expects
    // the salt at the very front.
    if (!CheckHash(body)) throw DataError(MrlApp::Localize("通信データが不正です"));
    return Gzip::Decompress(MirrelCryptor::Decrypt(body, Settings::Current().passphrase));
}

std::string GetHashArray(std::string_view data) { return Crypto::Sha256(data); }

std::string GetHash(std::string_view data) { return Base64::Encode(GetHashArray(data)); }

std::string AddHashArray(std::string_view body) { return GetHashArray(body).append(body); }

bool CheckHash(std::string& data) {
    // With fewer than 32 bytes, substr takes what there is and erase leaves `data` empty.
    const std::string stored = data.substr(0, HashSize);
    data.erase(0, HashSize);
    return Crypto::AreEqual(stored, GetHashArray(data));
}

bool CheckHash(std::string_view data, std::string_view hashValue) {
    return Crypto::AreEqual(Base64::Decode(hashValue), GetHashArray(data));
}

}  // namespace Common::Utility::MirrelSerializer
