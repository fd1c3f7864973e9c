// One measurement record and the stream header, as the analyser sends them.
//
//   Data:003\r\n
//   NO001 Date:2026/12/06 Time:09:05:03 Colour on:65.3 Whole Bean  \r\n
//   NO002 Date:2026/12/06 Time:09:06:11 Colour on:105.3 Ground      \r\n
//
// The host finds fields by short markers, so the layout keeps each one unique:
// "ta:" only in the header; per record "NO" (the only capital O in the whole
// stream), "te:" (date), "me:" (time), "on:" (colour, 1-3 digits and one
// decimal) and the form word "Whole Bean", "Ground" or "No_form". The host
// reads at most one record per 64 bytes, so short records are padded with
// blanks to 64 bytes including the line end.
#pragma once

#include <chrono>
#include <cstddef>
#include <string>

namespace sim {

enum class Form { WholeBean, Ground, NoForm };

struct Record {
    int number = 1;                 // 1-999, restarts with every stream
    std::chrono::sys_seconds stamp; // analyser's clock, shown as local time
    int colourTenths = 0;           // 0-9999, i.e. 0.0-999.9
    Form form = Form::WholeBean;
    bool hasTime = true; // false plays a record with its time field lost
};

inline constexpr std::size_t kMinRecordBytes = 64;

std::string formatHeader(int count);
std::string formatRecord(const Record &record);

// 'W', 'G' or 'N' as given to --forms; false for any other letter.
bool formFromLetter(char letter, Form &form);

} // namespace sim
