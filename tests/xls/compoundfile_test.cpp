// The container alone: any stream, on either side of the 4096-byte mini
// stream cutoff and up to the largest size we write, must come back intact
// through xlrd's compound file reader.
#include "compoundfile.h"
#include "readback.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <random>

namespace {

xls::Bytes noise(std::size_t size) {
    std::mt19937 generator(static_cast<unsigned>(size));
    xls::Bytes bytes(size);
    for (auto &byte : bytes)
        byte = static_cast<std::uint8_t>(generator());
    return bytes;
}

class CompoundFile : public testing::TestWithParam<std::size_t> {};

TEST_P(CompoundFile, XlrdReadsTheStreamBack) {
    const xls::Bytes stream = noise(GetParam());
    const xls::Bytes file = xls::buildCompoundFile(stream);
    EXPECT_EQ(file.size() % 512, 0u);
    TempFolder folder;
    writeBytes(folder.file("container.xls"), file);
    EXPECT_EQ(checkStreamWithXlrd(folder.file("container.xls"), stream), "");
}

// 1 and 64 * 64 + 1: one and many mini sectors; 4095 and 4096: the cutoff;
// 70000: a FAT of two sectors; the largest: all 109 FAT sectors in use.
INSTANTIATE_TEST_SUITE_P(Sizes, CompoundFile,
                         testing::Values(1, 63, 64, 65, 4095, 4096, 4097, 70000,
                                         xls::kMaxCompoundStream));

} // namespace
