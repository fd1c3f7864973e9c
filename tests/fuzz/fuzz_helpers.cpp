// The digit and name helpers on arbitrary characters, with guard bytes
// around every target so that a write outside the promised positions shows.
//
// Input: four characters for the converter, a 10-byte date and a 4-byte
// extension to merge, two 10-byte texts to keep and compare; the merged
// name's length comes from the last byte (FuzzedDataProvider takes numbers
// from the end).
#include "fuzz_support.h"

#include "helpers.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

constexpr char kGuard = '\x5a';

int digit(char c) {
    return c >= '0' && c <= '9' ? c - '0' : 0;
}

std::string fixed(FuzzedDataProvider &input, std::size_t length) {
    std::string text = input.ConsumeBytesAsString(length);
    text.resize(length, '\0');
    return text;
}

void checkConverter(FuzzedDataProvider &input) {
    const std::string d = fixed(input, 4);
    const int value = C2DecConverter(d[0], d[1], d[2], d[3]);
    Require(value == digit(d[0]) * 1000 + digit(d[1]) * 100 + digit(d[2]) * 10 + digit(d[3]),
            "C2DecConverter reads four decimal digits, anything else as 0");
}

// Positions 0 .. length-1 get the date, letters I and the extension; the
// rest up to 16 spaces; 17 and beyond stay as they were.
void checkMerge(FuzzedDataProvider &input) {
    const int length = input.ConsumeIntegralInRange<int>(14, 17);
    const std::string date = fixed(input, 10);
    const std::string extension = fixed(input, 4);
    char target[24];
    std::memset(target, kGuard, sizeof target);
    StringMerge(target, date.c_str(), extension.c_str(), length);
    const std::string expected =
        date + std::string(length - 14, 'I') + extension + std::string(17 - length, ' ');
    Require(std::memcmp(target, expected.data(), 17) == 0, "StringMerge fills positions 0 to 16");
    for (std::size_t i = 17; i < sizeof target; ++i)
        Require(target[i] == kGuard, "StringMerge leaves positions from 17 on alone");
}

void checkKeepAndCompare(FuzzedDataProvider &input) {
    const std::string first = fixed(input, 10);
    const std::string second = fixed(input, 10);
    char kept[16];
    std::memset(kept, kGuard, sizeof kept);
    KeepString(kept, first.data());
    Require(std::memcmp(kept, first.data(), 10) == 0, "KeepString copies ten characters");
    for (std::size_t i = 10; i < sizeof kept; ++i)
        Require(kept[i] == kGuard, "KeepString writes nothing past ten characters");
    Require(StrCompair(first.data(), second.data()) == (first == second ? 1 : 0),
            "StrCompair is 1 exactly when all ten characters agree");
    Require(StrCompair(kept, first.data()) == 1, "a kept text compares equal to its source");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    checkConverter(input);
    checkMerge(input);
    checkKeepAndCompare(input);
    return 0;
}
