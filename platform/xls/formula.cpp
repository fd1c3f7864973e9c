/*
 * Writes a cell's "=SUM(area)" as a FORMULA record whose token bytes are built separately. Their
 * length goes into the record body just ahead of the tokens.
 */
#include "formula.h"

#include "biffrecords.h"

namespace xls {
namespace {

constexpr std::uint8_t kAreaReference = 0x25;
constexpr std::uint8_t kVariableArgumentFunction = 0x22;
constexpr std::uint16_t kSum = 4;
constexpr std::uint16_t kRelativeRowAndColumn = 0xC000;
constexpr std::uint16_t kCalculateOnLoad = 0x0002;

// The tokens of "=SUM(area)" with relative references, so that a copied
// cell sums the cells at the same offset.
Bytes sumTokens(const Area &area) {
    Bytes tokens;
    putU8(tokens, kAreaReference);
    putU16(tokens, static_cast<std::uint16_t>(area.firstRow));
    putU16(tokens, static_cast<std::uint16_t>(area.lastRow));
    // Columns fit in 8 bits, so OR-ing 0xC000 sets the relative flags without touching the column.
    // Column 3, for example, becomes 0xC003.
    putU16(tokens, static_cast<std::uint16_t>(area.firstColumn | kRelativeRowAndColumn));
    putU16(tokens, static_cast<std::uint16_t>(area.lastColumn | kRelativeRowAndColumn));
    putU8(tokens, kVariableArgumentFunction);
    putU8(tokens, 1); // one argument
    putU16(tokens, kSum);
    return tokens;
}

} // namespace

void putSumFormula(Bytes &stream, const Cell &cell, std::uint16_t xf) {
    // The caller must have set sumOf, because it is dereferenced unchecked here.
    const Bytes tokens = sumTokens(*cell.sumOf);
    Bytes body;
    putU16(body, static_cast<std::uint16_t>(cell.row));
    putU16(body, static_cast<std::uint16_t>(cell.column));
    putU16(body, xf);
    // This is a cached result shown until recalculation, so a wrong number appears only until the
    // file is recalculated.
    putF64(body, cell.number);
    // This flag makes the program recalculate on load, replacing the cached number above.
    putU16(body, kCalculateOnLoad);
    putU32(body, 0);
    putU16(body, static_cast<std::uint16_t>(tokens.size()));
    body.insert(body.end(), tokens.begin(), tokens.end());
    putRecord(stream, kFormula, body);
}

} // namespace xls
