// A file that receives a copy of bytes as they cross the line.
//
//   --sent FILE      gets   Data:003\r\nNO001 Date:...   (streams only)
//   --received FILE  gets   \nM-CON \n\nMEASURE\n        (everything)
//
// Each copy is written straight to the file with no buffer of our own, so a
// test may compare it with what the host logged the moment the host has read
// the bytes.
#pragma once

#include <string>
#include <string_view>

namespace sim {

class ByteLog {
public:
    ByteLog() = default;
    ByteLog(const ByteLog &) = delete;
    ByteLog &operator=(const ByteLog &) = delete;
    ~ByteLog();

    // Opens `path` for appending; an empty path leaves the log off.
    bool open(const std::string &path, std::string &error);
    void append(std::string_view bytes);

private:
    int fd_ = -1;
};

} // namespace sim
