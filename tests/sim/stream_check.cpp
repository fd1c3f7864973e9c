/*
 * Reads a measurement stream without sharing the simulator's code. CheckStream checks the
 * "Data:NNN\r\n" header, then walks from each "NO" mark to the next line end and passes each slice
 * to checkRecord. checkRecord fills a CheckedRecord through the read helpers and appends messages
 * to the shared CheckedStream.problems. A read helper stores its field only when the whole layout
 * of that field holds, so a failed read leaves the field empty. Bytes outside records add up in
 * gapBytes, and a final count of capital O letters finds stray marks.
 */
#include "stream_check.h"

#include <algorithm>
#include <cctype>
#include <chrono>

namespace {

// The search resumes one byte after each hit, so overlapping hits count: "aa" occurs twice in
// "aaa".
std::size_t countOf(const std::string &text, const std::string &marker) {
    std::size_t n = 0;
    for (auto at = text.find(marker); at != std::string::npos; at = text.find(marker, at + 1)) {
        ++n;
    }
    return n;
}

// `count` digits at `at`, as a number; -1 when they are not all digits.
int digitsAt(const std::string &text, std::size_t at, std::size_t count) {
    // This check also keeps every read inside the string: at 5 with count 3 on an 8-byte string
    // passes, because 8 is not above 8.
    if (at + count > text.size()) {
        return -1;
    }
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) {
            return -1;
        }
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// "yyyy/mm/dd" after "te:", a real calendar day.
bool readDate(const std::string &rec, CheckedRecord &out) {
    // checkRecord calls this only after it found exactly one "te:", so find does not return npos
    // here.
    auto at = rec.find("te:") + 3;
    int y = digitsAt(rec, at, 4), m = digitsAt(rec, at + 5, 2), d = digitsAt(rec, at + 8, 2);
    using namespace std::chrono;
    // The digit checks run first and short-circuit, so the separators at at+4 and at+7 are read
    // only once d proved 10 bytes present. ok() rejects days such as 2027/02/29 and 2026/13/01.
    if (y < 0 || m < 0 || d < 0 || rec[at + 4] != '/' || rec[at + 7] != '/' ||
        !year_month_day{year{y}, month{unsigned(m)}, day{unsigned(d)}}.ok()) {
        return false;
    }
    out.date = rec.substr(at, 10);
    return true;
}

// "hh:mm:ss" after "me:".
bool readTime(const std::string &rec, CheckedRecord &out) {
    // checkRecord calls this only when exactly one "me:" exists, so find does not return npos
    // here.
    auto at = rec.find("me:") + 3;
    int h = digitsAt(rec, at, 2), m = digitsAt(rec, at + 3, 2), s = digitsAt(rec, at + 6, 2);
    if (h < 0 || h > 23 || m < 0 || m > 59 || s < 0 || s > 59 || rec[at + 2] != ':' ||
        rec[at + 5] != ':') {
        return false;
    }
    out.time = rec.substr(at, 8);
    return true;
}

// After "on:": digits (a leading blank reads as a zero) with the point 4, 5
// or 6 bytes after the "o", then one decimal.
bool readColour(const std::string &rec, CheckedRecord &out) {
    // The point must fall 4 to 6 bytes after the "o": "on:5.3" puts it at o+4 and "on:105.3" at
    // o+6.
    auto o = rec.find("on:");
    auto point = rec.find('.', o);
    if (point == std::string::npos || point < o + 4 || point > o + 6 ||
        digitsAt(rec, point + 1, 1) < 0) {
        return false;
    }
    std::string whole = rec.substr(o + 3, point - o - 3);
    // point >= o+4 leaves at least one byte in whole, so whole[0] exists. Only one leading blank
    // is dropped: " 65" becomes "65".
    if (whole[0] == ' ') {
        whole.erase(0, 1);
    }
    // The digit check covers every remaining byte, so an inner blank such as "6 5" fails.
    if (whole.empty() || digitsAt(whole, 0, whole.size()) < 0) {
        return false;
    }
    // The stored colour is the whole digits plus the point and one decimal, for example "65.3".
    out.colour = whole + rec.substr(point, 2);
    return true;
}

// One form word, after the colour.
bool readForm(const std::string &rec, CheckedRecord &out) {
    // A prefix counts anywhere in the record, so the check demands exactly one prefix in all. The
    // word must also start at that first hit, and the hit must lie after "on:". A record without
    // "on:" gets npos from that find, so no form is set.
    static const std::pair<std::string, std::string> kForms[] = {
        {"Who", "Whole Bean"}, {"Gro", "Ground"}, {"No_", "No_form"}};
    std::size_t prefixes = 0;
    for (const auto &[prefix, word] : kForms) {
        prefixes += countOf(rec, prefix);
        auto at = rec.find(prefix);
        if (at != std::string::npos && at > rec.find("on:") &&
            rec.compare(at, word.size(), word) == 0) {
            out.form = word;
        }
    }
    // out.form can already be set when a second prefix appears elsewhere; the prefix count still
    // makes the read fail.
    return prefixes == 1 && !out.form.empty();
}

void checkRecord(const std::string &rec, CheckedStream &stream) {
    CheckedRecord out;
    out.bytes = rec.size();
    // The three bytes after "NO" give the number, or -1 when they are not digits.
    out.number = digitsAt(rec, 2, 3);
    // This is the record's 1-based place in the stream, not its printed number; the record is
    // appended only at the end.
    std::string where = "record " + std::to_string(stream.records.size() + 1) + ": ";
    auto problem = [&](const std::string &what) { stream.problems.push_back(where + what); };
    // The 64 bytes include the "\r\n".
    if (rec.size() < 64) {
        problem("only " + std::to_string(rec.size()) + " bytes");
    }
    if (out.number < 0) {
        problem("no three-digit number after NO");
    }
    if (countOf(rec, "te:") != 1 || !readDate(rec, out)) {
        problem("no single valid date field");
    }
    // The time field is optional: no "me:" passes, and only one present and unreadable, or two,
    // fail.
    if (countOf(rec, "me:") > 1 || (countOf(rec, "me:") == 1 && !readTime(rec, out))) {
        problem("bad time field");
    }
    if (countOf(rec, "on:") != 1 || !readColour(rec, out)) {
        problem("no single valid colour field");
    }
    if (!readForm(rec, out)) {
        problem("no single form word after the colour");
    }
    // The order check runs only when a time was read. Without a time, the position of the date
    // against the colour is not checked.
    if (!out.time.empty() &&
        !(rec.find("te:") < rec.find("me:") && rec.find("me:") < rec.find("on:"))) {
        problem("fields out of order");
    }
    // "ta:" comes from the "Data:" header, so finding it here means a header inside a record.
    if (countOf(rec, "ta:") != 0) {
        problem("count marker inside a record");
    }
    // The record is kept even when it has problems, so records.size() counts every mark that has a
    // line end.
    stream.records.push_back(out);
}

} // namespace

// The header is exactly 10 bytes: "Data:002\r\n" has its digits at 5 to 7 and its first line end
// at 8. Scanning therefore starts at 10.
CheckedStream CheckStream(const std::string &bytes) {
    CheckedStream stream;
    if (bytes.rfind("Data:", 0) != 0 || digitsAt(bytes, 5, 3) < 0 || bytes.find("\r\n") != 8) {
        stream.problems.push_back("no \"Data:NNN\\r\\n\" header");
        return stream;
    }
    stream.announced = digitsAt(bytes, 5, 3);
    std::size_t pos = 10;
    // The bytes from pos to each mark are skipped and counted as gap. pos then moves past that
    // record's "\r\n".
    for (auto mark = bytes.find("NO", pos); mark != std::string::npos;
         mark = bytes.find("NO", pos)) {
        auto end = bytes.find("\r\n", mark);
        // A record cut off without a line end stays unread. Since pos does not move, its bytes
        // join gapBytes below.
        if (end == std::string::npos) {
            stream.problems.push_back("record without a line end");
            break;
        }
        stream.gapBytes += mark - pos;
        checkRecord(bytes.substr(mark, end + 2 - mark), stream);
        pos = end + 2;
    }
    stream.gapBytes += bytes.size() - std::min(pos, bytes.size());
    // Among the marker words only "NO" has a capital O ("Whole", "Colour" and "No_form" have
    // none), so each well-formed record holds exactly one. Any other count means an O in garbage
    // or an extra mark.
    auto capitals = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), 'O'));
    if (capitals != stream.records.size()) {
        stream.problems.push_back(std::to_string(capitals) + " capital O for " +
                                  std::to_string(stream.records.size()) + " records");
    }
    return stream;
}

// This relies on one capital O per record. For records = 2 on "Data:002\r\nNO001 ...\r\nNO002 Da",
// the second O is at NO002 and no "\r\n" follows it, so the result is false. With 0 records, the
// header's line end is enough.
bool HasRecords(const std::string &bytes, int records) {
    std::size_t at = 0;
    for (int i = 0; i < records; ++i) {
        at = bytes.find('O', at);
        if (at == std::string::npos) {
            return false;
        }
        ++at;
    }
    return records == 0 ? bytes.find("\r\n") != std::string::npos
                        : bytes.find("\r\n", at) != std::string::npos;
}

std::string Describe(const CheckedStream &stream) {
    std::string text;
    for (const std::string &p : stream.problems) {
        text += p + "\n";
    }
    return text;
}
