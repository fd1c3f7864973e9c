/*
 * Builds BIFF8 records and their text fields as little-endian bytes. putRecord writes the 4-byte
 * header and the body. The string writers first write a character count, then a flags byte chosen
 * by isCompressible, then each character as one or two bytes.
 */
#include "biffrecords.h"

#include <algorithm>
#include <cassert>

namespace xls {

void putRecord(Bytes &stream, RecordType type, const Bytes &body) {
    // This is checked only when assertions are enabled, so longer bodies must be split into
    // CONTINUE records by the caller, as ContinuedRecord in the SST writer does.
    assert(body.size() <= kMaxRecordBody);
    putU16(stream, type);
    putU16(stream, static_cast<std::uint16_t>(body.size()));
    stream.insert(stream.end(), body.begin(), body.end());
}

bool isCompressible(std::u16string_view text) {
    // An empty text counts as compressible, because all_of is true on an empty range, so it is
    // written with flags byte 0.
    return std::all_of(text.begin(), text.end(), [](char16_t unit) { return unit <= 0xFF; });
}

void putCharacters(Bytes &out, std::u16string_view text, bool wide) {
    for (const char16_t unit : text) {
        // Narrowing keeps only the low byte, so a unit above 0xFF needs wide set to true;
        // otherwise 0x0420 would be written as 0x20.
        if (wide)
            putU16(out, unit);
        else
            putU8(out, static_cast<std::uint8_t>(unit));
    }
}

namespace {

// The flags byte and the characters that follow a string's length.
void putFlagsAndCharacters(Bytes &out, std::u16string_view text) {
    const bool wide = !isCompressible(text);
    putU8(out, wide ? 1 : 0);
    putCharacters(out, text, wide);
}

} // namespace

void putShortString(Bytes &out, std::u16string_view text) {
    assert(text.size() <= 0xFF);
    putU8(out, static_cast<std::uint8_t>(text.size()));
    putFlagsAndCharacters(out, text);
}

void putString(Bytes &out, std::u16string_view text) {
    assert(text.size() <= 0xFFFF);
    putU16(out, static_cast<std::uint16_t>(text.size()));
    putFlagsAndCharacters(out, text);
}

} // namespace xls
