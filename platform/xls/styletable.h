// The fonts, number formats and cell formats (XF records) that the cells'
// styles need, in the workbook globals:
//   FONT x6 (0 to 3 and 5 regular, 6 bold), FORMAT per custom number format
//   (from 164), XF x15 style formats, XF 15 the default cell format, one XF
//   per further distinct style (from 16), STYLE for Normal.
#pragma once

#include "bytes.h"
#include "xlswriter.h"

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace xls {

// The cell format every cell without a style of its own refers to.
constexpr std::uint16_t kDefaultCellXf = 15;

// Whether `style` looks like no style at all ("" counts as "General").
bool isDefaultStyle(const Style &style);

class StyleTable {
public:
    // The XF index that shows a cell in `style`, adding one when the style
    // is new. The default style is always kDefaultCellXf.
    std::uint16_t add(const Style &style);

    // Appends the FONT, FORMAT, XF and STYLE records.
    void write(Bytes &stream) const;

private:
    struct CellXf {
        std::uint16_t format;
        bool bold;
        bool boxed;
        auto operator<=>(const CellXf &) const = default;
    };
    std::uint16_t formatIndex(const std::string &format);

    std::vector<std::u16string> customFormats_; // FORMAT 164 + i
    std::map<std::string, std::uint16_t> customIndexes_;
    std::vector<CellXf> cellXfs_; // XF 16 + i
    std::map<CellXf, std::uint16_t> xfIndexes_;
};

} // namespace xls
