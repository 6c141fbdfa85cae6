/*
 * Encrypts and decrypts strings with AES-CBC under a password; the salt and IV travel in front of
 * the ciphertext, so that Decrypt can derive the same key again.
 */
#include "api/MirrelCryptor.h"

#include "platform/net/Crypto.h"

namespace Common::Utility::MirrelCryptor {

namespace {

constexpr std::size_t BlockSize = 16;
constexpr std::size_t KeySize = 32;
constexpr std::size_t SaltSize = 16;
constexpr std::size_t IvSize = 16;
constexpr int Itarations = 1000;

std::string DeriveKey(std::string_view password, std::string_view salt) {
    return Crypto::Pbkdf2Sha1(password, salt, Itarations, KeySize);
}

}  // namespace

std::string Encrypt(std::string_view data, std::string_view password) {
    const std::string salt = Crypto::RandomBytes(SaltSize);
    const std::string iv = Crypto::RandomBytes(IvSize);
    return salt + iv + Crypto::EncryptAesCbc(data, DeriveKey(password, salt), iv);
}

std::string Decrypt(std::string_view data, std::string_view password) {
    // The shortest message accepted is 48 bytes: 16 of salt, 16 of IV and one block of 16. Past
    // this check the offsets below are in range.
    if (data.size() < SaltSize + IvSize + BlockSize) throw DataError("the enciphered data is cut short");
    return Crypto::DecryptAesCbc(data.substr(SaltSize + IvSize), DeriveKey(password, data.substr(0, SaltSize)),
                                 data.substr(SaltSize, IvSize));
}

}  // namespace Common::Utility::MirrelCryptor
