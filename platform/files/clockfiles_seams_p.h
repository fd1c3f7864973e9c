// Internal to the platform layer: the replaceable part of the clock.
//
// DateStr and TimeStr read the local time through this pointer, which
// starts out at the system clock; a test library may point it elsewhere.
#pragma once

#include <ctime>

namespace kesto::platform::seams {

using ClockNow = std::tm (*)();
std::tm systemLocalTime();
extern ClockNow clockNow;

} // namespace kesto::platform::seams
