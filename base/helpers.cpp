/*
 * Builds, copies and compares the 10-character date fields of log-file names and turns four
 * analyser characters into a number, working only at fixed positions.
 */
#include "helpers.h"

namespace {

int digitValue(char c) {
    return c >= '0' && c <= '9' ? c - '0' : 0;
}

constexpr int kDateLength = 10;
constexpr int kExtensionLength = 4;
constexpr int kLongestName = 17;

} // namespace

int C2DecConverter(char d1, char d2, char d3, char d4) {
    return digitValue(d1) * 1000 + digitValue(d2) * 100 + digitValue(d3) * 10 + digitValue(d4);
}

void StringMerge(char *target, const char *date, const char *extension, int length) {
    // Outside 14 to 17 nothing is written, so target keeps what it held.
    if (length < kDateLength + kExtensionLength || length > kLongestName)
        return;
    // With length 16 the extension begins at 12, which leaves positions 10 and 11 for 'I'.
    const int extensionStart = length - kExtensionLength;
    for (int i = 0; i < length; ++i) {
        if (i < kDateLength)
            target[i] = date[i];
        else if (i >= extensionStart)
            target[i] = extension[i - extensionStart];
        else
            target[i] = 'I';
    }
    for (int i = length; i < kLongestName; ++i)
        target[i] = ' ';
}

void KeepString(char *target, const char *source) {
    for (int i = 0; i < kDateLength; ++i)
        target[i] = source[i];
}

int StrCompair(const char *first, const char *second) {
    int equal = 1;
    for (int i = 0; i < kDateLength; ++i)
        if (first[i] != second[i])
            equal = 0;
    return equal;
}
