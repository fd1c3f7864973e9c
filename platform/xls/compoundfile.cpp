#include "compoundfile.h"

#include <cassert>
#include <string_view>

namespace xls {
namespace {

constexpr std::uint32_t kFreeSector = 0xFFFFFFFF;
constexpr std::uint32_t kEndOfChain = 0xFFFFFFFE;
constexpr std::uint32_t kFatSector = 0xFFFFFFFD;
constexpr std::uint32_t kNoEntry = 0xFFFFFFFF;
constexpr std::size_t kSectorSize = 512;
constexpr std::size_t kMiniSectorSize = 64;
constexpr std::size_t kMiniStreamCutoff = 4096;
constexpr std::size_t kEntriesPerSector = kSectorSize / 4;
constexpr std::size_t kHeaderFatSlots = 109;

std::size_t unitsFor(std::size_t bytes, std::size_t unit) {
    return (bytes + unit - 1) / unit;
}

// Sector numbers of each part; the stream sectors hold either the workbook
// itself or, for a short one, the mini stream.
struct Layout {
    bool small = false;
    std::uint32_t fatSectors = 0;
    std::uint32_t directory = 0;
    std::uint32_t miniFat = 0;
    std::uint32_t miniFatSectors = 0;
    std::uint32_t data = 0;
    std::uint32_t dataSectors = 0;
    std::uint32_t miniSectors = 0;
};

Layout planLayout(std::size_t streamSize) {
    Layout layout;
    layout.small = streamSize < kMiniStreamCutoff;
    std::size_t dataBytes = streamSize;
    if (layout.small) {
        layout.miniSectors = static_cast<std::uint32_t>(unitsFor(streamSize, kMiniSectorSize));
        layout.miniFatSectors =
            static_cast<std::uint32_t>(unitsFor(layout.miniSectors, kEntriesPerSector));
        dataBytes = layout.miniSectors * kMiniSectorSize;
    }
    layout.dataSectors = static_cast<std::uint32_t>(unitsFor(dataBytes, kSectorSize));
    // The FAT describes its own sectors too.
    const std::size_t others = 1 + layout.miniFatSectors + layout.dataSectors;
    while (layout.fatSectors * kEntriesPerSector < layout.fatSectors + others)
        ++layout.fatSectors;
    assert(layout.fatSectors <= kHeaderFatSlots);
    layout.directory = layout.fatSectors;
    layout.miniFat = layout.directory + 1;
    layout.data = layout.miniFat + layout.miniFatSectors;
    return layout;
}

// First sector of a chain of `count`, or end-of-chain for an empty one.
std::uint32_t chainStart(std::uint32_t first, std::uint32_t count) {
    return count == 0 ? kEndOfChain : first;
}

void putChain(Bytes &table, std::uint32_t first, std::uint32_t count) {
    for (std::uint32_t i = 0; i < count; ++i)
        putU32(table, i + 1 == count ? kEndOfChain : first + i + 1);
}

void padTo(Bytes &out, std::size_t unit, std::uint8_t filler) {
    while (out.size() % unit != 0)
        out.push_back(filler);
}

void putHeader(Bytes &out, const Layout &layout) {
    static constexpr std::uint8_t kSignature[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
    out.reserve(out.size() + kSectorSize); // the header is one sector
    for (std::uint8_t byte : kSignature)
        putU8(out, byte);
    out.resize(out.size() + 16); // class id
    putU16(out, 0x003E);         // minor version
    putU16(out, 0x0003);         // major version 3: 512-byte sectors
    putU16(out, 0xFFFE);         // little-endian
    putU16(out, 9);              // sector size 2^9
    putU16(out, 6);              // mini sector size 2^6
    out.resize(out.size() + 6);  // reserved
    putU32(out, 0);              // directory sectors: always 0 in version 3
    putU32(out, layout.fatSectors);
    putU32(out, layout.directory);
    putU32(out, 0); // transaction signature
    putU32(out, static_cast<std::uint32_t>(kMiniStreamCutoff));
    putU32(out, chainStart(layout.miniFat, layout.miniFatSectors));
    putU32(out, layout.miniFatSectors);
    putU32(out, kEndOfChain); // no FAT index sectors beyond the header
    putU32(out, 0);
    for (std::uint32_t i = 0; i < kHeaderFatSlots; ++i)
        putU32(out, i < layout.fatSectors ? i : kFreeSector);
}

void putFat(Bytes &out, const Layout &layout) {
    const std::size_t start = out.size();
    for (std::uint32_t i = 0; i < layout.fatSectors; ++i)
        putU32(out, kFatSector);
    putChain(out, layout.directory, 1);
    putChain(out, layout.miniFat, layout.miniFatSectors);
    putChain(out, layout.data, layout.dataSectors);
    out.resize(start + layout.fatSectors * kSectorSize, 0xFF); // free sectors
}

// Class id of an Excel workbook, so that tools telling files by their root
// entry see what this one is.
constexpr std::uint8_t kWorkbookClassId[16] = {0x20, 0x08, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00,
                                               0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46};

struct Entry {
    std::u16string_view name;
    std::uint8_t type; // 5 root, 2 stream, 0 unused
    std::uint32_t child;
    std::uint32_t start;
    std::uint32_t size;
};

void putEntry(Bytes &out, const Entry &entry) {
    const std::size_t start = out.size();
    for (const char16_t unit : entry.name)
        putU16(out, unit);
    out.resize(start + 64); // name with its terminating zero, zero-filled
    putU16(out, static_cast<std::uint16_t>(entry.name.empty() ? 0 : 2 * (entry.name.size() + 1)));
    putU8(out, entry.type);
    putU8(out, entry.type == 0 ? 0 : 1); // black: a one-node tree needs no balancing
    putU32(out, kNoEntry);               // left and right siblings
    putU32(out, kNoEntry);
    putU32(out, entry.child);
    if (entry.type == 5)
        out.insert(out.end(), std::begin(kWorkbookClassId), std::end(kWorkbookClassId));
    else
        out.resize(out.size() + 16);
    out.resize(out.size() + 4 + 16); // state bits, creation and change times
    putU32(out, entry.start);
    putU32(out, entry.size);
    putU32(out, 0); // high half of the size
}

void putDirectory(Bytes &out, const Layout &layout, std::size_t streamSize) {
    const auto size = static_cast<std::uint32_t>(streamSize);
    const std::uint32_t dataStart = chainStart(layout.data, layout.dataSectors);
    if (layout.small) {
        putEntry(out, {u"Root Entry", 5, 1, dataStart, layout.miniSectors * 64});
        putEntry(out, {u"Workbook", 2, kNoEntry, chainStart(0, layout.miniSectors), size});
    } else {
        putEntry(out, {u"Root Entry", 5, 1, kEndOfChain, 0});
        putEntry(out, {u"Workbook", 2, kNoEntry, dataStart, size});
    }
    putEntry(out, {u"", 0, kNoEntry, 0, 0});
    putEntry(out, {u"", 0, kNoEntry, 0, 0});
}

void putMiniFat(Bytes &out, const Layout &layout) {
    if (layout.miniFatSectors == 0)
        return;
    putChain(out, 0, layout.miniSectors);
    padTo(out, kSectorSize, 0xFF);
}

} // namespace

Bytes buildCompoundFile(const Bytes &workbook) {
    assert(workbook.size() <= kMaxCompoundStream);
    const Layout layout = planLayout(workbook.size());
    Bytes out;
    putHeader(out, layout);
    putFat(out, layout);
    putDirectory(out, layout, workbook.size());
    putMiniFat(out, layout);
    out.insert(out.end(), workbook.begin(), workbook.end());
    padTo(out, kSectorSize, 0);
    return out;
}

} // namespace xls
