/*
 * Parsers that each read one option text into a value and report failure by returning false,
 * leaving the output untouched or partly set. splitList returns views into the caller's text, so
 * that text must outlive the items.
 */
#include "option_values.h"

#include <cstdio>

namespace sim {

std::vector<std::string_view> splitList(std::string_view text) {
    std::vector<std::string_view> items;
    for (;;) {
        auto comma = text.find(',');
        // An empty text gives one empty item and a trailing comma gives an empty last item; the
        // caller's item reader decides whether to refuse them.
        items.push_back(text.substr(0, comma));
        if (comma == std::string_view::npos) {
            return items;
        }
        text.remove_prefix(comma + 1);
    }
}

bool parseTenths(std::string_view text, int &tenths) {
    auto point = text.find('.');
    int whole = 0;
    int decimal = 0;
    if (!parseNumber(text.substr(0, point), 0, 999, whole)) {
        return false;
    }
    // A point must be followed by exactly one digit: "65.3" gives 65 * 10 + 3 = 653 and "65" gives
    // 650, while "65." and "65.30" are refused.
    if (point != std::string_view::npos &&
        (text.size() != point + 2 || !parseNumber(text.substr(point + 1), 0, 9, decimal))) {
        return false;
    }
    tenths = whole * 10 + decimal;
    return true;
}

bool parseStamp(std::string_view text, std::chrono::sys_seconds &stamp) {
    using namespace std::chrono;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    char tail = 0;
    std::string copy(text);
    // The trailing %c matches any character left after the seconds, which raises the count to 7
    // and refuses the text.
    if (std::sscanf(copy.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &tail) !=
        6) {
        return false;
    }
    year_month_day date{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    if (!date.ok() || y < 1000 || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59) {
        return false;
    }
    stamp = sys_days{date} + hours{h} + minutes{mi} + seconds{s};
    return true;
}

bool unescape(std::string_view text, std::string &out) {
    out.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        // A backslash at the very end reads as '\0' and falls to the default case, so it is
        // refused like any unknown escape.
        char next = i + 1 < text.size() ? text[++i] : '\0';
        switch (next) {
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        case 't':
            out += '\t';
            break;
        case '\\':
            out += '\\';
            break;
        default:
            return false;
        }
    }
    return true;
}

} // namespace sim
