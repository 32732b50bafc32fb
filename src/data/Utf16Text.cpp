/*
 * Converts the bytes of a text file to UTF-8 according to their byte-order mark. DecodeWithBom
 * picks the path: UTF-16 goes through FromUtf16, which joins surrogate pairs and hands each code
 * point to AppendUtf8, while the rest is left to Utf8Text::Decode, which replaces malformed input.
 */
#include "src/data/Utf16Text.h"

#include "src/data/Utf8Text.h"

namespace Core::Data {
namespace {

// Expects no surrogate and nothing above 0x10FFFF, which FromUtf16 ensures. 0x20AC is written as
// E2 82 AC.
void AppendUtf8(std::string& text, char32_t code) {
    if (code < 0x80) {
        text += static_cast<char>(code);
    } else if (code < 0x800) {
        text += static_cast<char>(0xC0 | (code >> 6));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        text += static_cast<char>(0xE0 | (code >> 12));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (code >> 18));
        text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    }
}

std::string FromUtf16(std::span<const std::uint8_t> bytes, bool bigEndian) {
    std::string text;
    const auto unit = [&](std::size_t i) -> char32_t {
        return bigEndian ? (bytes[i] << 8) | bytes[i + 1] : bytes[i] | (bytes[i + 1] << 8);
    };
    // A single byte left over at the end is dropped.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        char32_t code = unit(i);
        // The i + 3 check keeps the second unit inside the span; a high surrogate in last place
        // falls through to U+FFFD.
        if (code >= 0xD800 && code <= 0xDBFF && i + 3 < bytes.size()) {
            const char32_t low = unit(i + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
                code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                i += 2;
            }
        }
        if (code >= 0xD800 && code <= 0xDFFF) code = 0xFFFD;  // a lone surrogate
        AppendUtf8(text, code);
    }
    return text;
}

}  // namespace

std::string Utf16Text::DecodeWithBom(std::span<const std::uint8_t> bytes) {
    if (bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF) {
        return Utf8Text::Decode(bytes.subspan(3));
    }
    if (bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE) return FromUtf16(bytes.subspan(2), false);
    if (bytes.size() >= 2 && bytes[0] == 0xFE && bytes[1] == 0xFF) return FromUtf16(bytes.subspan(2), true);
    return Utf8Text::Decode(bytes);
}

}  // namespace Core::Data
