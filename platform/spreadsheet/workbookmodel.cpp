#include "workbookmodel.h"

#include "status_p.h"
#include "utf8.h"

#include <cstdio>
#include <limits>
#include <unordered_map>

namespace kesto::platform {
namespace {

// The export writes the sheet name through a 30-byte cell text, so 29
// characters is the most it can mean.
constexpr std::size_t kSheetNameLength = 29;

struct HandleTable {
    std::unordered_map<CAObjHandle, ModelObject> objects;
    CAObjHandle last = 0;
};

HandleTable &handles() {
    static HandleTable table;
    return table;
}

int applications = 0;

} // namespace

Application::Application() {
    ++applications;
}
Application::~Application() {
    --applications;
}

CAObjHandle addObject(ModelObject object) {
    HandleTable &table = handles();
    if (table.last == std::numeric_limits<CAObjHandle>::max())
        return 0;
    table.objects.emplace(++table.last, std::move(object));
    return table.last;
}

ModelObject *findObject(CAObjHandle handle) {
    auto &objects = handles().objects;
    const auto it = objects.find(handle);
    return it == objects.end() ? nullptr : &it->second;
}

bool discardObject(CAObjHandle handle) {
    return handles().objects.erase(handle) == 1;
}

int liveHandleCount() {
    return static_cast<int>(handles().objects.size());
}

int liveApplicationCount() {
    return applications;
}

HRESULT reportStatus(ERRORINFO *info, HRESULT status, const std::string &description) {
    if (info != nullptr) {
        info->code = status;
        std::snprintf(info->description, sizeof info->description, "%s", description.c_str());
    }
    return status < 0 ? failWith(status, description) : status;
}

HRESULT wrongHandle(ERRORINFO *info, const char *kind) {
    return reportStatus(info, KESTO_ERR_BAD_HANDLE,
                        std::string("the handle does not name ") + kind);
}

HRESULT wrongArgument(ERRORINFO *info, const std::string &what) {
    return reportStatus(info, KESTO_ERR_ARG, what);
}

bool renameWorksheet(Worksheet &sheet, const std::string &name) {
    std::string cut = xls::utf8Prefix(name, kSheetNameLength);
    if (!xls::sheetNameProblem(cut).empty())
        return false;
    sheet.name = std::move(cut);
    return true;
}

xls::Cell &cellAt(Worksheet &sheet, int row, int column) {
    const auto [it, added] = sheet.cells.try_emplace({row, column});
    if (added)
        it->second = xls::textCell(row, column, "");
    return it->second;
}

namespace {

// What a sum shows before the spreadsheet program recalculates it (every
// workbook is recalculated on opening): the numbers in its area. Texts
// count as nothing, as in a spreadsheet's SUM; so, here only, do other
// sums in the area, which no sheet of ours holds.
double sumOf(const Worksheet &sheet, const xls::Area &area) {
    double sum = 0;
    for (int row = area.firstRow; row <= area.lastRow; ++row) {
        const auto from = sheet.cells.lower_bound({row, area.firstColumn});
        const auto to = sheet.cells.upper_bound({row, area.lastColumn});
        for (auto it = from; it != to; ++it)
            if (!it->second.isText && !it->second.sumOf)
                sum += it->second.number;
    }
    return sum;
}

} // namespace

xls::Sheet toXlsSheet(const Worksheet &sheet) {
    xls::Sheet out{sheet.name, {}};
    out.cells.reserve(sheet.cells.size());
    for (const auto &[place, cell] : sheet.cells) {
        out.cells.push_back(cell);
        if (cell.sumOf)
            out.cells.back().number = sumOf(sheet, *cell.sumOf);
    }
    for (const auto &[column, width] : sheet.columnWidths)
        out.widths.push_back({column, column, width});
    out.frozenRows = sheet.frozenRows;
    out.page = sheet.page;
    return out;
}

} // namespace kesto::platform
