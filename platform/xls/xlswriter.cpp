#include "xlswriter.h"

#include "atomicfile.h"
#include "biff8.h"
#include "compoundfile.h"
#include "utf8.h"

#include <cmath>

namespace xls {
namespace {

constexpr int kMaxRow = 65535;
constexpr int kMaxColumn = 255;
constexpr std::size_t kMaxCellText = 32767;

std::string cellName(const Cell &cell) {
    return "row " + std::to_string(cell.row + 1) + ", column " + std::to_string(cell.column + 1);
}

std::string cellProblem(const Cell &cell) {
    if (cell.row < 0 || cell.row > kMaxRow || cell.column < 0 || cell.column > kMaxColumn)
        return "the cell at " + cellName(cell) +
               " lies outside the 65536 rows and 256 columns of a sheet";
    if (!cell.isText && !std::isfinite(cell.number))
        return "the cell at " + cellName(cell) + " holds a number that is not finite";
    if (cell.isText && utf8ToUtf16(cell.text).size() > kMaxCellText)
        return "the text at " + cellName(cell) + " is longer than 32767 characters";
    return "";
}

void setError(std::string *error, const std::string &text) {
    if (error)
        *error = text;
}

} // namespace

std::string sheetNameProblem(const std::string &name) {
    if (name.empty())
        return "the sheet name is empty";
    if (utf8ToUtf16(name).size() > static_cast<std::size_t>(kMaxSheetName))
        return "the sheet name \"" + name + "\" is longer than 31 characters";
    if (name.find_first_of(":\\/?*[]") != std::string::npos)
        return "the sheet name \"" + name + "\" holds one of the characters : \\ / ? * [ ]";
    return "";
}

std::string sheetProblem(const Sheet &sheet) {
    if (std::string problem = sheetNameProblem(sheet.name); !problem.empty())
        return problem;
    for (const Cell &cell : sheet.cells) {
        if (std::string problem = cellProblem(cell); !problem.empty())
            return problem;
    }
    return "";
}

std::vector<std::uint8_t> buildWorkbook(const Sheet &sheet, std::string *error) {
    if (std::string problem = sheetProblem(sheet); !problem.empty()) {
        setError(error, problem);
        return {};
    }
    const Bytes stream = buildWorkbookStream(sheet);
    if (stream.size() > kMaxCompoundStream) {
        setError(error, "the workbook would be larger than " +
                            std::to_string(kMaxCompoundStream / 1024) + " KiB");
        return {};
    }
    return buildCompoundFile(stream);
}

bool writeWorkbook(const std::string &path, const Sheet &sheet, std::string *error) {
    const Bytes bytes = buildWorkbook(sheet, error);
    if (bytes.empty())
        return false;
    const std::string problem = replaceFile(path, bytes);
    setError(error, problem);
    return problem.empty();
}

} // namespace xls
