/*
 * Turns bytes into Base64 text and back without any key, by moving bits through a small buffer in
 * which only the lowest `held` bits still matter.
 */
#include "core/save/base64.h"

#include <cctype>
#include <stdexcept>

namespace Corvella::Scripts {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

std::string EncryptString(std::string_view text) {
    std::string encoded;
    unsigned bits = 0;
    int held = 0;
    for (const unsigned char byte : text) {
        bits = bits << 8 | byte;
        for (held += 8; held >= 6; held -= 6) encoded += kAlphabet[bits >> (held - 6) & 63];
    }
    // Leftover bits are filled up with zeros: "M" is 77, which gives digit 19, then 16, and so
    // "TQ==".
    if (held > 0) encoded += kAlphabet[bits << (6 - held) & 63];
    return encoded.append((4 - encoded.size() % 4) % 4, '=');
}

std::string DecryptString(std::string_view text) {
    std::string decoded;
    unsigned bits = 0;
    int held = 0;
    for (const unsigned char letter : text) {
        if (letter == '=' || std::isspace(letter)) continue;
        const std::size_t digit = kAlphabet.find(letter);
        if (digit == std::string_view::npos) throw std::runtime_error("the text is not Base64");
        bits = bits << 6 | digit;
        // For "TQ==" the 12 bits yield 77, and the 4 filler bits are dropped.
        for (held += 6; held >= 8; held -= 8) decoded += static_cast<char>(bits >> (held - 8));
    }
    return decoded;
}

}  // namespace Corvella::Scripts
