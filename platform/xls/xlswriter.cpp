/*
 * Checks a sheet, builds its BIFF8 stream, wraps it in a compound file, and can then replace a
 * file with those bytes. Every failure reports through setError, which does nothing when no error
 * string is given.
 */
#include "xlswriter.h"

#include "atomicfile.h"
#include "biff8.h"
#include "compoundfile.h"

namespace xls {
namespace {

void setError(std::string *error, const std::string &text) {
    if (error)
        *error = text;
}

} // namespace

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
    // An empty result is treated as failure, and buildWorkbook has already put the reason in
    // `error`.
    if (bytes.empty())
        return false;
    // replaceFile returns "" on success, so `error` is overwritten with "" in that case.
    const std::string problem = replaceFile(path, bytes);
    setError(error, problem);
    return problem.empty();
}

} // namespace xls
