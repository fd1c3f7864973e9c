// Records of a BIFF8 workbook stream and the ways they store text.
//
// Every record is a 2-byte type, a 2-byte body length and the body. A BOF
// record of a worksheet, for example, is
//   09 08 10 00 | 00 06 10 00 BB 0D CC 07 00 00 00 00 06 00 00 00
//   type  length  version 0x0600, sheet 0x0010, build, year, two flag words
#pragma once

#include "bytes.h"

#include <cstdint>
#include <string>

namespace xls {

enum RecordType : std::uint16_t {
    kBof = 0x0809,
    kEof = 0x000A,
    kCodepage = 0x0042,
    kWindow1 = 0x003D,
    kFont = 0x0031,
    kXf = 0x00E0,
    kStyle = 0x0293,
    kBoundSheet = 0x0085,
    kSst = 0x00FC,
    kExtSst = 0x00FF,
    kContinue = 0x003C,
    kDimensions = 0x0200,
    kWindow2 = 0x023E,
    kNumber = 0x0203,
    kLabelSst = 0x00FD,
    kDateMode = 0x0022,
    kFormat = 0x041E,
    kSupBook = 0x01AE,
    kExternSheet = 0x0017,
    kName = 0x0018,
    kColInfo = 0x007D,
    kPane = 0x0041,
    kWsBool = 0x0081,
    kPrintGridlines = 0x002B,
    kHeader = 0x0014,
    kFooter = 0x0015,
    kSetup = 0x00A1,
    kBlank = 0x0201,
    kFormula = 0x0006
};

// A record body longer than this goes on in CONTINUE records.
constexpr std::size_t kMaxRecordBody = 8224;

// Appends a whole record; `body` must fit in one record.
void putRecord(Bytes &stream, RecordType type, const Bytes &body);

// Whether every unit of `text` fits in one byte, so that it can be stored in
// the compressed (Latin-1) form; otherwise the 2-byte form is needed.
bool isCompressible(std::u16string_view text);

// Appends the characters of `text`, one byte each when `wide` is false.
void putCharacters(Bytes &out, std::u16string_view text, bool wide);

// A string with a 1-byte character count and a flags byte, as sheet and font
// names are stored; at most 255 units.
void putShortString(Bytes &out, std::u16string_view text);

// A string with a 2-byte character count and a flags byte, as number
// formats, headers and footers are stored; `text` must fit in one record.
void putString(Bytes &out, std::u16string_view text);

} // namespace xls
