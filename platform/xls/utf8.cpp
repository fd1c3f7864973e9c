/*
 * Converts UTF-8 to UTF-16 and cuts UTF-8 text to a UTF-16 length, both through decodeOne, which
 * reads one character at a time. decodeOne turns each malformed byte into U+FFFD and always
 * advances. utf8ToUtf16 splits characters above U+FFFF into surrogate pairs. utf8Prefix counts the
 * units each character takes and stops before the one that would pass the limit.
 */
#include "utf8.h"

namespace xls {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Decodes the character at `pos` and moves `pos` past it. Overlong forms,
// surrogates and values beyond U+10FFFF are malformed: one byte is consumed
// and U+FFFD returned, so decoding always makes progress.
char32_t decodeOne(std::string_view text, std::size_t &pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    // Length 0 marks a byte that cannot start a character: continuation bytes 0x80 to 0xBF, the
    // lead bytes 0xC0 and 0xC1 (which could only make overlong two-byte forms), and 0xF5 and
    // above.
    const std::size_t length = lead < 0x80   ? 1
                               : lead < 0xC2 ? 0
                               : lead < 0xE0 ? 2
                               : lead < 0xF0 ? 3
                               : lead < 0xF5 ? 4
                                             : 0;
    if (length == 0 || pos + length > text.size()) {
        ++pos;
        return length == 1 ? lead : kReplacement;
    }
    // The mask keeps the lead byte's payload bits: for length 2, 0x7F >> 2 = 0x1F keeps five bits;
    // for 3, 0x0F keeps four; for 4, 0x07 keeps three.
    char32_t value = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[pos + i]);
        if (!isContinuation(byte)) {
            ++pos;
            return kReplacement;
        }
        value = (value << 6) | (byte & 0x3F);
    }
    // Two-byte overlongs need no test here, because leads below 0xC2 were already refused.
    const bool overlong = (length == 3 && value < 0x800) || (length == 4 && value < 0x10000);
    const bool invalid = (value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF;
    if (overlong || invalid) {
        ++pos;
        return kReplacement;
    }
    pos += length;
    return value;
}

std::size_t utf16Units(char32_t c) {
    return c > 0xFFFF ? 2 : 1;
}

} // namespace

std::u16string utf8ToUtf16(std::string_view text) {
    std::u16string out;
    // The output never has more units than the input has bytes, so one reservation is enough.
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const char32_t c = decodeOne(text, pos);
        if (c > 0xFFFF) {
            // For U+1F600, c - 0x10000 = 0xF600 gives 0xD83D and then 0xDE00.
            out.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(c));
        }
    }
    return out;
}

std::string utf8Prefix(std::string_view text, std::size_t units) {
    std::size_t pos = 0;
    std::size_t used = 0;
    while (pos < text.size()) {
        std::size_t next = pos;
        // Decoding into `next` leaves `pos` at the end of the last character that fits. With units
        // = 3 and "ab😀", the counts run 1, 2, 4, so the result is "ab".
        used += utf16Units(decodeOne(text, next));
        if (used > units)
            break;
        pos = next;
    }
    return std::string(text.substr(0, pos));
}

} // namespace xls
