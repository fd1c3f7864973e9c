// Internal to the platform layer: the replaceable parts of the spreadsheet
// service. Each pointer starts out at the real part; a test library may put
// a fake or a recorder in its place.
#pragma once

#include "spreadsheet.h"

#include <string>

namespace kesto::platform::seams {

// Asked before Excel_RangeSetItem writes a cell, with the row and column as
// that call got them; false fails the write. Every cell is writable.
using CellWriteGate = bool (*)(const VARIANT &row, const VARIANT &column);
bool everyCellWritable(const VARIANT &row, const VARIANT &column);
extern CellWriteGate cellWriteGate;

// Shows a workbook that a visible application has just saved at `path`: the
// desktop's spreadsheet program opens it, when there is a desktop. 1 when a
// program was started for it, 0 when there is no desktop to hand it to,
// KESTO_ERR_FAIL when the desktop could start none.
using DesktopHandOff = int (*)(const std::string &path);
int handToDesktop(const std::string &path);
extern DesktopHandOff desktopHandOff;

} // namespace kesto::platform::seams
