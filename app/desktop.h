// What the program tells the desktop and the operator about itself.
#pragma once

// The base name of the desktop entry the package installs (kesto.desktop),
// by which a desktop matches the program's windows to its menu entry.
inline constexpr char kDesktopEntryName[] = "kesto";

// The program's icon inside the executable, as PNG: a window shows it
// whether or not the package's icons are installed.
inline constexpr char kProgramIconFile[] = ":/kesto/kesto.png";

// Gives the desktop the program's desktop entry name and window icon; after
// InitCVIRTE, before the first panel is shown. Returns 0 or a negative code
// of status.h (the program goes on without an icon).
int NameProgramToDesktop();

// The About box's title and text: the program's name and version, what it
// does, and its licence.
const char *AboutTitle();
const char *AboutText();

// Callback of the About… button: shows the About box.
int ABOUT(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);
