#include "cuppingsheet.h"

#include "exportframe.h"
#include "sheetform.h"

#include "programstate.h"
#include "recordscan.h"
#include "recordtext.h"

#include "format.h"
#include "panel.h"
#include "text.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr int kValueHolders = 2000;
constexpr int kLastRangeRow = 202;
constexpr char kSaveExtension[] = ".xls";

// Copies characters from..to-1 of the path as a text: a zero byte ends it.
void copyText(char *target, std::size_t size, const char *path, int from, int to) {
    std::size_t length = 0;
    for (int i = from; i < to && length + 1 < size && path[i] != '\0'; ++i)
        target[length++] = path[i];
    target[length] = '\0';
}

// Appends `text` when all of it fits; false, with `target` unchanged, when
// it does not.
bool appendText(char *target, std::size_t size, const char *text) {
    const std::size_t length = std::strlen(target);
    const std::size_t added = std::strlen(text);
    if (length + added + 1 > size)
        return false;
    std::memcpy(target + length, text, added + 1);
    return true;
}

bool isSeparator(char c) {
    return c == '/' || c == '\\';
}

bool isTxtEnding(const char *at) {
    const auto lower = [](char c) {
        return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    };
    return at[0] == '.' && lower(at[1]) == 't' && lower(at[2]) == 'x' && lower(at[3]) == 't';
}

bool writeText(VARIANT *holder, int row, int column, const char *text) {
    CA_VariantSetCString(holder, text);
    return Excel_RangeSetItem(EXCEL_Range, &EXCEL_ErrorInfo, CA_VariantInt(row),
                              CA_VariantInt(column), *holder) >= 0;
}

bool writeHeader(VARIANT *holder) {
    char cellText[30] = {};
    for (int column = 1; column <= kSheetColumns; ++column) {
        Fmt(cellText, "%s", kSheetHeadings[column - 1]);
        if (!writeText(holder, 1, column, cellText))
            return false;
    }
    return true;
}

// A failed data cell stops neither the rows nor the save.
void writeRecord(VARIANT *holder, int n) {
    const int row = n + 2;
    char cellText[30] = {};
    Excel_RangeSetItem(EXCEL_Range, &EXCEL_ErrorInfo, CA_VariantInt(row), CA_VariantInt(1),
                       CA_VariantInt(n + 1));
    FormatDateCell(cellText, Year_file_ARRAY[n], Month_file_ARRAY[n], Day_file_ARRAY[n]);
    writeText(holder, row, 2, cellText);
    FormatTimeCell(cellText, Hour_file_ARRAY[n], Min_file_ARRAY[n], Sec_file_ARRAY[n]);
    writeText(holder, row, 3, cellText);
    FormatValueCell(cellText, T10CORVAN_file_ARRAY[n]);
    writeText(holder, row, 4, cellText);
    writeText(holder, row, 5, FormCellText(Bean_file_ARRAY[n]));
}

bool openRange() {
    char cellText[30] = {};
    char address[30] = {};
    Fmt(cellText, "%s<%d", kLastRangeRow);
    Fmt(address, "%s%s", "A1:X", cellText);
    CA_VariantSetCString(&EXCEL_RangeAddress, address);
    if (Excel_WorksheetRange(EXCEL_Worksheet, nullptr, EXCEL_RangeAddress, CA_DefaultValueVariant(),
                             &EXCEL_Range) < 0)
        return false;
    return Excel_RangeActivate(EXCEL_Range, &EXCEL_ErrorInfo, nullptr) >= 0;
}

HRESULT save(const ExportNames &names) {
    if (names.workbook[0] == '\0') {
        const std::string message = Fill(
            Tr("KestoExport", "The cupping sheet of %1 was not saved: its workbook's name would "
                              "be longer than %2 bytes. Read the file from a shorter path and "
                              "export again."),
            Read_file_path, kPathSize - 1);
        ShowOperatorMessage(Tr("KestoExport", "Cupping sheet not saved"), message.c_str());
        return KESTO_ERR_SAVE_FAILED;
    }
    CA_VariantSetCString(&EXCEL_SaveName, names.workbook);
    const VARIANT missing = CA_DefaultValueVariant();
    return Excel_WorkbookSaveAs(EXCEL_Workbook, nullptr, EXCEL_SaveName, missing, missing, missing,
                                missing, missing, 1, missing, missing, missing, missing);
}

HRESULT writeAndSave(VARIANT *block, const ExportNames &names) {
    // No sheet to save: the failing call's reason is in GetLastErrorText().
    if (!openRange() || !writeHeader(&block[0]))
        return KESTO_ERR_SAVE_FAILED;
    const int rows = CuppingSheetRows();
    for (int n = 0; n < rows; ++n)
        writeRecord(&block[0], n);
    FormatCuppingSheet(EXCEL_Worksheet, rows);
    return save(names);
}

} // namespace

PathSplit SplitReadFilePath(const char (&path)[kPathSize]) {
    // Only the path's own text counts: not the bytes after its terminating
    // zero (left there by a longer path read before), nor the spaces a
    // day-log name is padded with.
    int length = static_cast<int>(strnlen(path, kPathSize));
    while (length > 0 && path[length - 1] == ' ')
        --length;
    PathSplit split{0, 0};
    const int end = length - 4;
    // The file name's own ending, in any case, since the file dialog matches
    // "*.txt" regardless of case; a folder named like "old.txt" is no ending.
    // A name that is nothing but the ending would give a hidden ".xls".
    if (end < 1 || !isTxtEnding(path + end) || isSeparator(path[end - 1]))
        return split;
    split.end = end;
    for (int i = 0; i + 4 <= end; ++i) {
        if (std::memcmp(path + i, "_APP", 4) == 0)
            split.start = i + 5; // after "_APP" and the folder separator that follows it
    }
    return split;
}

ExportNames ExportNamesFor(const char (&path)[kPathSize], int download) {
    const PathSplit split = SplitReadFilePath(path);
    ExportNames names{};
    copyText(names.saveBase, sizeof names.saveBase, path, 0, split.end);
    copyText(names.sheetName, sizeof names.sheetName, path, split.start, split.end);
    bool fits = true;
    if (download > 0 && names.saveBase[0] != '\0') {
        char suffix[30] = {};
        Fmt(suffix, " download %d", download);
        // An earlier download must never take the last one's name.
        fits = appendText(names.saveBase, sizeof names.saveBase, suffix);
        appendText(names.sheetName, sizeof names.sheetName, suffix);
    }
    if (fits && names.saveBase[0] != '\0' &&
        std::strlen(names.saveBase) + sizeof kSaveExtension <= sizeof names.workbook)
        Fmt(names.workbook, "%s%s", names.saveBase, kSaveExtension);
    return names;
}

int CuppingSheetRows() {
    for (int n = kMaxRecords - 1; n >= No_Size; --n)
        if (SlotFilled(n))
            return n + 1;
    return No_Size;
}

int EarlierDownloadShown() {
    const int downloads = static_cast<int>(Read_file_downloads.size());
    return Read_download >= 1 && Read_download < downloads ? Read_download : 0;
}

int Record_Data() {
    Excel_SheetsItem(EXCEL_Sheets, nullptr, CA_VariantInt(1), &EXCEL_Worksheet);
    Excel_WorksheetActivate(EXCEL_Worksheet, nullptr);

    const ExportNames names = ExportNamesFor(Read_file_path, EarlierDownloadShown());
    // Without a ".txt" ending there is nothing to name the workbook after;
    // the callers tell the operator before they get here.
    if (names.saveBase[0] == '\0')
        return KESTO_ERR_ARG;
    // The spreadsheet cuts a long name and refuses one it cannot use; the
    // sheet then keeps its default name.
    Excel_SetProperty(EXCEL_Worksheet, nullptr, Excel_WorksheetName, names.sheetName);

    auto *block = static_cast<VARIANT *>(std::calloc(kValueHolders, sizeof(VARIANT)));
    HRESULT saved = KESTO_ERR_MEM;
    if (block == nullptr)
        ShowOperatorMessage(Tr("KestoExport", "Cupping sheet not saved"),
                            Tr("KestoExport", "There was not enough memory to export."));
    else
        saved = writeAndSave(block, names);

    for (int i = 0; block != nullptr && i < kValueHolders; ++i)
        CA_VariantClear(&block[i]);
    std::free(block);
    CA_VariantClear(&EXCEL_SaveName);
    CA_VariantClear(&EXCEL_RangeAddress);
    ClearObjHandle(&EXCEL_Range);
    return saved < 0 ? saved : 0;
}
