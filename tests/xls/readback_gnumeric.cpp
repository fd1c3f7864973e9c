// Gnumeric's ssconvert, LibreOffice and poppler's tools, for what the
// in-process readers cannot show: formulas recalculated and the sheet as
// printed.
#include "readback.h"
#include "run_command.h"

#include <cstdio>
#include <filesystem>
#include <sstream>

namespace {

// Wraps the path in single quotes so that /bin/sh takes spaces, $ and * in it literally, as one
// word.
std::string quoted(const std::string &path) {
    return "'" + path + "'";
}

// Turns the file's bytes into a string one for one, with no decoding, so stderr text and CSV
// arrive whatever their encoding.
std::string fileText(const std::string &path) {
    const std::vector<std::uint8_t> bytes = readBytes(path);
    return {bytes.begin(), bytes.end()};
}

// Fields in double quotes may hold commas, line ends and doubled quotes.
std::vector<std::vector<std::string>> parseCsv(const std::string &text) {
    // A quote opens a field's quoting and the next lone quote closes it; commas and line ends
    // split only outside quoting. For example a,"b,""c"""\n gives one row with the fields a and
    // b,"c".
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    std::string field;
    bool quotedField = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Tested before the plain quote case, since otherwise "" would close and reopen the
        // quoting and the quote itself would be lost.
        if (quotedField && c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
            field += '"';
            ++i;
        } else if (c == '"') {
            quotedField = !quotedField;
        } else if (!quotedField && c == ',') {
            row.push_back(std::move(field));
            field.clear();
        } else if (!quotedField && c == '\n') {
            row.push_back(std::move(field));
            field.clear();
            rows.push_back(std::move(row));
            row.clear();
        } else {
            field += c;
        }
    }
    return rows;
}

// Whether every page pdfinfo lists ("Page    1 size: 841.89 x 595.276 pts")
// is wider than tall.
bool allPagesLandscape(const std::string &pdfinfo) {
    // Lines not starting with Page, or without two numbers after size:, are skipped. A square page
    // counts as not landscape, and output with no page lines gives false; for 841.89 x 595.276 the
    // width is larger, so that page passes.
    std::istringstream lines(pdfinfo);
    bool any = false;
    for (std::string line; std::getline(lines, line);) {
        double width = 0, height = 0;
        const auto at = line.find("size:");
        if (line.rfind("Page", 0) != 0 || at == std::string::npos ||
            std::sscanf(line.c_str() + at, "size: %lf x %lf", &width, &height) != 2)
            continue;
        if (width <= height)
            return false;
        any = true;
    }
    return any;
}

} // namespace

bool isInstalled(const std::string &program) {
    return runCommand("command -v " + quoted(program) + " >/dev/null 2>&1").status == 0;
}

// AsShown picks the stf_assistant exporter with format=preserve; any other value picks the plain
// stf_csv one. The CSV and ssconvert's stderr land beside the input as path.csv and
// path.csv.stderr. Warnings are read and rows parsed even when the status is nonzero, from
// whatever those files hold.
GnumericCsv convertToCsvWithGnumeric(const std::string &path, CsvValues values) {
    GnumericCsv csv;
    const std::string out = path + ".csv", errors = path + ".csv.stderr";
    const std::string exporter =
        values == CsvValues::AsShown
            ? "-T Gnumeric_stf:stf_assistant -O 'format=preserve separator=,' "
            : "-T Gnumeric_stf:stf_csv ";
    const CommandOutput run = runCommand("ssconvert " + exporter + quoted(path) + " " +
                                         quoted(out) + " 2>" + quoted(errors));
    csv.warnings = fileText(errors);
    if (run.status != 0)
        csv.error = "ssconvert failed with status " + std::to_string(run.status);
    csv.rows = parseCsv(fileText(out));
    return csv;
}

namespace {

// The pages of a printed `pdf`; `error` set when poppler could not read it.
PrintedBook readPrinted(const std::string &pdf, PrintedBook book) {
    // pdfinfo prints a size line per page only when given a page range, hence -f 1 -l 100000.
    // pdftotext ends each page with a form feed, so "p1\fp2\f" splits into two pages and no empty
    // third one.
    const CommandOutput info = runCommand("pdfinfo -f 1 -l 100000 " + quoted(pdf));
    const CommandOutput text = runCommand("pdftotext -layout " + quoted(pdf) + " -");
    if (info.status != 0 || text.status != 0) {
        book.error = "pdfinfo or pdftotext failed";
        return book;
    }
    book.landscape = allPagesLandscape(info.output);
    std::istringstream pages(text.output);
    for (std::string page; std::getline(pages, page, '\f');)
        book.pages.push_back(page);
    return book;
}

} // namespace

PrintedBook printWithGnumeric(const std::string &path) {
    PrintedBook book;
    // The PDF goes beside the input as path.pdf and ssconvert's stderr as path.pdf.stderr; the
    // warnings are kept even on failure.
    const std::string pdf = path + ".pdf", errors = path + ".pdf.stderr";
    const CommandOutput run =
        runCommand("ssconvert " + quoted(path) + " " + quoted(pdf) + " 2>" + quoted(errors));
    book.warnings = fileText(errors);
    if (run.status != 0) {
        book.error = "ssconvert failed with status " + std::to_string(run.status);
        return book;
    }
    return readPrinted(pdf, book);
}

PrintedBook printWithLibreOffice(const std::string &path) {
    PrintedBook book;
    const std::string folder = std::filesystem::absolute(path + ".lo").string();
    // A profile of its own, so that no user's settings and no other
    // instance running at the same time play a part.
    const CommandOutput run =
        runCommand("mkdir -p " + quoted(folder) + " && libreoffice -env:UserInstallation=file://" +
                   folder + "/profile --headless --convert-to pdf --outdir " + quoted(folder) +
                   " " + quoted(path) + " >/dev/null 2>" + quoted(folder + "/stderr"));
    book.warnings = fileText(folder + "/stderr");
    if (run.status != 0) {
        book.error = "libreoffice failed with status " + std::to_string(run.status);
        return book;
    }
    // LibreOffice names its PDF after the input's base name, so /t/book.xls gives book.pdf. With
    // no slash, npos + 1 wraps to 0 and the whole path is kept; with no dot, the whole name is
    // kept.
    std::string name = path.substr(path.find_last_of('/') + 1);
    name = name.substr(0, name.find_last_of('.')) + ".pdf";
    return readPrinted(folder + "/" + name, book);
}
