#include "styletable.h"

#include "biffrecords.h"
#include "utf8.h"

#include <array>
#include <string_view>
#include <utility>

namespace xls {
namespace {

constexpr std::uint16_t kFirstCustomFormat = 164;
constexpr std::uint16_t kBoldFont = 6; // the sixth FONT record: index 4 is skipped
constexpr std::uint16_t kNormalWeight = 400;
constexpr std::uint16_t kBoldWeight = 700;

// "Used attributes" bits of a cell XF: the groups it sets apart from its style.
constexpr std::uint8_t kUsesFormat = 0x04;
constexpr std::uint8_t kUsesFont = 0x08;
constexpr std::uint8_t kUsesBorder = 0x20;

constexpr std::uint8_t kThin = 1;
constexpr std::uint8_t kBlack = 8;

// Formats every spreadsheet program knows by index, so they need no record.
constexpr std::array<std::pair<std::string_view, std::uint16_t>, 8> kBuiltInFormats = {{
    {"General", 0},
    {"0", 1},
    {"0.00", 2},
    {"#,##0", 3},
    {"#,##0.00", 4},
    {"0%", 9},
    {"0.00%", 10},
    {"h:mm:ss", 21},
}};

// Arial 10 pt in automatic colour.
Bytes font(std::uint16_t weight) {
    Bytes body;
    putU16(body, 200);                           // height in twips
    putU16(body, weight >= kBoldWeight ? 1 : 0); // bold flag, as older readers look for it
    putU16(body, 0x7FFF);                        // automatic colour
    putU16(body, weight);
    putU16(body, 0); // neither superscript nor subscript
    for (int i = 0; i < 4; ++i)
        putU8(body, 0); // underline, family, character set, reserved
    putShortString(body, u"Arial");
    return body;
}

// Thin black lines on the left, right, top and bottom, as the two 32-bit
// border fields hold them: four 4-bit line styles and two 7-bit colours, then
// the top and bottom colours.
void putBorders(Bytes &body, bool boxed) {
    if (!boxed) {
        putU32(body, 0);
        putU32(body, 0);
        return;
    }
    putU32(body, kThin | kThin << 4 | kThin << 8 | kThin << 12 | std::uint32_t(kBlack) << 16 |
                     std::uint32_t(kBlack) << 23);
    putU32(body, kBlack | kBlack << 7);
}

struct XfFields {
    std::uint16_t font = 0;
    std::uint16_t format = 0;
    // The locked flag, the style flag and the parent style.
    std::uint16_t protection = 0;
    // In a style XF, what the style leaves alone; in a cell XF, what the
    // cell sets apart from its style.
    std::uint8_t attributes = 0;
    bool boxed = false;
};

Bytes xf(const XfFields &fields) {
    Bytes body;
    putU16(body, fields.font);
    putU16(body, fields.format);
    putU16(body, fields.protection);
    putU8(body, 0x20); // bottom aligned
    putU8(body, 0);    // no rotation
    putU8(body, 0);    // no indent
    putU8(body, fields.attributes);
    putBorders(body, fields.boxed);
    putU16(body, 64 | (65 << 7)); // pattern colours: the system's window colours
    return body;
}

} // namespace

bool isDefaultStyle(const Style &style) {
    return !style.bold && !style.boxed &&
           (style.numberFormat.empty() || style.numberFormat == "General");
}

std::uint16_t StyleTable::formatIndex(const std::string &format) {
    if (format.empty())
        return 0;
    for (const auto &[text, index] : kBuiltInFormats) {
        if (format == text)
            return index;
    }
    const auto [found, isNew] = customIndexes_.try_emplace(
        format, static_cast<std::uint16_t>(kFirstCustomFormat + customFormats_.size()));
    if (isNew)
        customFormats_.push_back(utf8ToUtf16(format));
    return found->second;
}

std::uint16_t StyleTable::add(const Style &style) {
    if (isDefaultStyle(style))
        return kDefaultCellXf;
    const CellXf wanted{formatIndex(style.numberFormat), style.bold, style.boxed};
    const auto [found, isNew] = xfIndexes_.try_emplace(
        wanted, static_cast<std::uint16_t>(kDefaultCellXf + 1 + cellXfs_.size()));
    if (isNew)
        cellXfs_.push_back(wanted);
    return found->second;
}

// Spreadsheet programs expect Excel's default set before anything of ours:
// fonts 0 to 3 and 5, and fifteen style XFs (0 the Normal style, 1 to 14 the
// other built-in styles) before the first cell XF.
void StyleTable::write(Bytes &stream) const {
    for (int i = 0; i < 5; ++i)
        putRecord(stream, kFont, font(kNormalWeight));
    putRecord(stream, kFont, font(kBoldWeight));
    for (std::size_t i = 0; i < customFormats_.size(); ++i) {
        Bytes body;
        putU16(body, static_cast<std::uint16_t>(kFirstCustomFormat + i));
        putString(body, customFormats_[i]);
        putRecord(stream, kFormat, body);
    }
    putRecord(stream, kXf, xf({.protection = 0xFFF5}));
    for (int i = 1; i < 15; ++i)
        putRecord(stream, kXf, xf({.protection = 0xFFF5, .attributes = 0xF4}));
    putRecord(stream, kXf, xf({.protection = 0x0001}));
    for (const CellXf &cell : cellXfs_) {
        const std::uint8_t attributes = (cell.format != 0 ? kUsesFormat : 0) |
                                        (cell.bold ? kUsesFont : 0) |
                                        (cell.boxed ? kUsesBorder : 0);
        putRecord(stream, kXf,
                  xf({.font = cell.bold ? kBoldFont : std::uint16_t(0),
                      .format = cell.format,
                      .protection = 0x0001,
                      .attributes = attributes,
                      .boxed = cell.boxed}));
    }
    putRecord(stream, kStyle, {0x00, 0x80, 0x00, 0xFF}); // built-in Normal on XF 0
}

} // namespace xls
