#pragma once

#include "common/Prelude.h"

// AES-256 under a key derived from the pass phrase and a salt that is new for every message.
namespace Common::Utility::MirrelCryptor {

// Salt, IV and ciphertext, in this order.
std::string Encrypt(std::string_view data, std::string_view password);
// Throws DataError.
std::string Decrypt(std::string_view data, std::string_view password);

}  // namespace Common::Utility::MirrelCryptor
