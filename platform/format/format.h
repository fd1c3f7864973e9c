// Formatting into fixed-size character buffers.
//
// The formats are those of the original run-time: "%s<%d" writes an integer's
// decimal text, "%s" copies a text, and formats without "%s<" are printf
// formats ("%d/%d/%d", "%d:%d:%d", "%d.%d"). The target's size is taken from
// its array type, so a text that does not fit is cut, never overrun. A null
// or misplaced argument gives KESTO_ERR_ARG.
#pragma once

#include "status.h"

#include <cstddef>

int FmtSized(char *target, std::size_t size, const char *format, ...);
template <std::size_t N, typename... Args>
int Fmt(char (&target)[N], const char *format, Args... args) {
    return FmtSized(target, N, format, args...);
}

// Copies `count` bytes of `source` from `sourceIndex` into `target` at
// `targetIndex`, as text: the copy stops at a zero byte and is terminated.
// Returns the number of bytes copied.
int CopyStringSized(char *target, std::size_t size, int targetIndex, const char *source,
                    int sourceIndex, int count);
template <std::size_t N>
int CopyString(char (&target)[N], int targetIndex, const char *source, int sourceIndex, int count) {
    return CopyStringSized(target, N, targetIndex, source, sourceIndex, count);
}

// Length of a zero-terminated text.
int StringLength(const char *text);
