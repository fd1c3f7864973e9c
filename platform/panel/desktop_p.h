// Internal to the platform layer: the About box, for the test library's
// inspector.
#pragma once

class QMessageBox;

namespace kesto::platform {

// The object name of the About box ShowAboutBox shows.
inline constexpr char kAboutBoxName[] = "kestoAboutBox";

// The About box while it is open, else null.
QMessageBox *openAboutBox();

} // namespace kesto::platform
