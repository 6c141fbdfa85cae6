#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Arguments and results are raw bytes unless the name says otherwise.
namespace Platform::Crypto {

std::string RandomBytes(std::size_t count);

std::string Sha256(std::string_view data);
// 64 lower-case digits.
std::string Sha256Hex(std::string_view data);
std::string Hex(std::string_view bytes);
// Takes the same time wherever they differ.
bool AreEqual(std::string_view a, std::string_view b);

std::string Pbkdf2Sha1(std::string_view password, std::string_view salt, int rounds, std::size_t length);

// AES-256 in CBC mode with PKCS#7 padding. A wrong key, IV or cipher length, or bad padding, throws DataError.
std::string EncryptAesCbc(std::string_view plain, std::string_view key, std::string_view iv);
std::string DecryptAesCbc(std::string_view cipher, std::string_view key, std::string_view iv);

}  // namespace Platform::Crypto
