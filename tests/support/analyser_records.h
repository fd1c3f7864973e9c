// Records as the analyser sends them, for tests that need a stream or a log:
//
//   NO007 Date:2021/03/09 Time:07:05:59 Colour on:65.3 Whole Bean    \r\n
#pragma once

#include <cstddef>
#include <string>

// Record `number` (printed in three digits), padded with spaces to `width`
// bytes with its line end: 64 bytes, one pass of the reader, by default.
std::string AnalyserRecord(int number, const std::string &value = "65.3",
                           const std::string &form = "Whole Bean",
                           const std::string &date = "2021/03/09",
                           const std::string &time = "07:05:59", std::size_t width = 64);

// The count header that opens a download: "Data:" + `count` + "\r\n".
std::string CountHeader(const std::string &count);
