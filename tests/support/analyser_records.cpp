/*
 * Builds analyser record lines and count headers as raw bytes for tests.
 */
#include "analyser_records.h"

#include <cstdio>

std::string AnalyserRecord(int number, const std::string &value, const std::string &form,
                           const std::string &date, const std::string &time, std::size_t width) {
    char mark[8];
    std::snprintf(mark, sizeof mark, "NO%03d", number);
    std::string line =
        std::string(mark) + " Date:" + date + " Time:" + time + " Colour on:" + value + " " + form;
    // A line already at width or longer is not cut. The default record is 61 bytes plus 2 for the
    // line end, so it gets one blank to reach 64.
    if (line.size() + 2 < width)
        line.append(width - 2 - line.size(), ' ');
    return line + "\r\n";
}

std::string CountHeader(const std::string &count) {
    return "Data:" + count + "\r\n";
}
