/*
 * Fills fixed-size character buffers for the Fmt and CopyString templates, which pass the array's
 * size. Every function either terminates the target within that size or fails with KESTO_ERR_ARG
 * through failWith.
 */
#include "format.h"
#include "status_p.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

int FmtSized(char *target, std::size_t size, const char *format, ...) {
    if (target == nullptr || size == 0 || format == nullptr)
        return kesto::platform::failWith(KESTO_ERR_ARG);
    // "%s<" names the target's kind in the original formats; what follows it
    // is an ordinary printf format for the values.
    if (std::strncmp(format, "%s<", 3) == 0)
        format += 3;
    va_list values;
    va_start(values, format);
    const int written = std::vsnprintf(target, size, format, values);
    va_end(values);
    if (written < 0)
        return kesto::platform::failWith(KESTO_ERR_ARG);
    // vsnprintf returns the length the whole text would need, so a cut text reports what was kept:
    // size 8 and eleven digits give written 11 and a result of 7.
    return written < static_cast<int>(size) ? written : static_cast<int>(size) - 1;
}

int CopyStringSized(char *target, std::size_t size, int targetIndex, const char *source,
                    int sourceIndex, int count) {
    if (target == nullptr || source == nullptr || targetIndex < 0 || sourceIndex < 0 || count < 0 ||
        static_cast<std::size_t>(targetIndex) >= size)
        return kesto::platform::failWith(KESTO_ERR_ARG);
    // One byte is kept for the terminating zero: targetIndex 5 in a buffer of 8 leaves room for 2.
    const std::size_t room = size - static_cast<std::size_t>(targetIndex) - 1;
    std::size_t copied = 0;
    const char *from = source + sourceIndex;
    while (copied < room && copied < static_cast<std::size_t>(count) && from[copied] != '\0') {
        target[targetIndex + copied] = from[copied];
        ++copied;
    }
    target[targetIndex + copied] = '\0';
    return static_cast<int>(copied);
}

// A null text gives the negative error code instead of a length.
int StringLength(const char *text) {
    return text == nullptr ? kesto::platform::failWith(KESTO_ERR_ARG)
                           : static_cast<int>(std::strlen(text));
}
