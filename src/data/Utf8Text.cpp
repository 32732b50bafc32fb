/*
 * Copies bytes to text, letting well-formed UTF-8 through unchanged. Decode asks SequenceLength at
 * each position, and a zero answer costs one byte, which becomes U+FFFD, before the scan resumes
 * at the next.
 */
#include "src/data/Utf8Text.h"

namespace Core::Data {
namespace {

// Length of the well-formed sequence starting at i, or 0.
std::size_t SequenceLength(std::span<const std::uint8_t> bytes, std::size_t i) {
    const std::uint8_t lead = bytes[i];
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    // Bounds for the second byte only. Narrowing them rules out overlong forms (E0, F0),
    // surrogates (ED) and code points above 0x10FFFF (F4).
    std::uint8_t low = 0x80;
    std::uint8_t high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (i + length > bytes.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const std::uint8_t next = bytes[i + k];
        if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF)) return 0;
    }
    return length;
}

}  // namespace

std::string Utf8Text::Decode(std::span<const std::uint8_t> bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        if (const std::size_t length = SequenceLength(bytes, i); length > 0) {
            text.append(reinterpret_cast<const char*>(bytes.data() + i), length);
            i += length;
        } else {
            text += "\xEF\xBF\xBD";
            // Only one byte is skipped, so a cut-off E2 82 at the end gives two replacements.
            ++i;
        }
    }
    return text;
}

}  // namespace Core::Data
