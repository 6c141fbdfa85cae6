/*
 * Wraps OpenSSL's random numbers, digests, key derivation and AES in functions that take and
 * return strings of bytes. The two AES functions share one routine and differ only in its
 * direction. Trouble with the cipher is thrown as DataError, a failure to get random bytes, a
 * digest or a derived key as std::runtime_error.
 */
#include "platform/net/Crypto.h"

#include <fmt/core.h>
#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <memory>

#include "platform/base/Errors.h"

namespace Platform::Crypto {

namespace {

constexpr std::size_t AesKeySize = 32;
constexpr std::size_t AesBlockSize = 16;

// Passed on as the enc argument of EVP_CipherInit_ex, where 0 decrypts and 1 encrypts, so the
// order matters.
enum class Direction { Decrypt, Encrypt };

const unsigned char* In(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }
unsigned char* Out(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }
int Length(std::string_view bytes) { return static_cast<int>(bytes.size()); }

std::string RunAesCbc(std::string_view input, std::string_view key, std::string_view iv, Direction direction) {
    // OpenSSL gets the key and IV as bare pointers and would read past the end of a short one.
    if (key.size() != AesKeySize || iv.size() != AesBlockSize) throw DataError("the key or IV has a wrong length");

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so one block of extra room is enough: 16 plain bytes become 32.
    std::string output(input.size() + AesBlockSize, '\0');
    int body = 0;
    int tail = 0;
    if (!cipher ||
        !EVP_CipherInit_ex(cipher.get(), EVP_aes_256_cbc(), nullptr, In(key), In(iv), static_cast<int>(direction)) ||
        !EVP_CipherUpdate(cipher.get(), Out(output), &body, In(input), Length(input)) ||
        !EVP_CipherFinal_ex(cipher.get(), Out(output) + body, &tail)) {
        // The error queue belongs to the thread; a leftover entry could be taken for the failure
        // of a later OpenSSL call.
        ERR_clear_error();
        throw DataError("the data cannot be deciphered: its length, its padding or the key is wrong");
    }
    // For 20 plain bytes the update writes 16 and the final step 16 more; deciphering those 32
    // gives back 20.
    output.resize(body + tail);
    return output;
}

}  // namespace

std::string RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(Out(bytes), Length(bytes)) != 1) throw std::runtime_error("the system gives no random bytes");
    return bytes;
}

std::string Sha256(std::string_view data) {
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    if (!SHA256(In(data), data.size(), Out(digest))) throw std::runtime_error("SHA-256 is not available");
    return digest;
}

std::string Sha256Hex(std::string_view data) { return Hex(Sha256(data)); }

std::string Hex(std::string_view bytes) {
    std::string text;
    for (const unsigned char byte : bytes) text += fmt::format("{:02x}", byte);
    return text;
}

bool AreEqual(std::string_view a, std::string_view b) {
    // The sizes go first because CRYPTO_memcmp reads a.size() bytes of both.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string Pbkdf2Sha1(std::string_view password, std::string_view salt, int rounds, std::size_t length) {
    std::string key(length, '\0');
    if (!PKCS5_PBKDF2_HMAC_SHA1(password.data(), Length(password), In(salt), Length(salt), rounds, Length(key),
                                Out(key))) {
        throw std::runtime_error("the key cannot be derived");
    }
    return key;
}

std::string EncryptAesCbc(std::string_view plain, std::string_view key, std::string_view iv) {
    return RunAesCbc(plain, key, iv, Direction::Encrypt);
}

std::string DecryptAesCbc(std::string_view cipher, std::string_view key, std::string_view iv) {
    return RunAesCbc(cipher, key, iv, Direction::Decrypt);
}

}  // namespace Platform::Crypto
