/*
 * Converts between bytes and Base64 text by passing the bits through a small buffer: new bits
 * enter at the low end, finished groups leave from the high end, and a counter tells how many are
 * still held. Old bits are never cleared, as the unsigned shifts push them out.
 */
#include "platform/net/Base64.h"

#include <cstdint>

#include "platform/base/Errors.h"

namespace Platform::Base64 {

namespace {

constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view WhiteSpace = " \t\r\n";
constexpr int DigitBits = 6;
constexpr int ByteBits = 8;
constexpr int GroupDigits = 4;

}  // namespace

std::string Encode(std::string_view bytes) {
    std::string text;
    std::uint32_t bits = 0;
    int held = 0;
    for (const unsigned char byte : bytes) {
        bits = bits << ByteBits | byte;
        for (held += ByteBits; held >= DigitBits; held -= DigitBits) {
            text += Alphabet[(bits >> (held - DigitBits)) % Alphabet.size()];
        }
    }
    // One byte over leaves 2 bits and two leave 4, moved up here to fill a last digit: "M" (0x4D)
    // gives 19, T, then its last bits 01 become 010000, Q, and with padding TQ==.
    if (held > 0) text += Alphabet[(bits << (DigitBits - held)) % Alphabet.size()];
    while (text.size() % GroupDigits != 0) text += '=';
    return text;
}

std::string Decode(std::string_view text) {
    std::string bytes;
    std::uint32_t bits = 0;
    int held = 0;
    std::size_t digits = 0;
    std::size_t padding = 0;
    for (const char c : text) {
        const std::size_t value = Alphabet.find(c);
        // A digit after padding fails this test and ends in the throw below.
        if (value != Alphabet.npos && padding == 0) {
            ++digits;
            bits = bits << DigitBits | value;
            held += DigitBits;
            if (held >= ByteBits) {
                held -= ByteBits;
                bytes += static_cast<char>(bits >> held);
            }
        } else if (c == '=') {
            ++padding;
        } else if (WhiteSpace.find(c) == WhiteSpace.npos) {
            throw DataError("the text is not Base64");
        }
    }
    if (padding > 2 || (digits + padding) % GroupDigits != 0) throw DataError("the Base64 text has a wrong length");
    return bytes;
}

}  // namespace Platform::Base64
