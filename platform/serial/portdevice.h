// Which device of this system stands behind a COM port number.
//
// The analyser's original host names its serial ports COM1 to COM50. Here a
// user names the device for port n with a symbolic link COM<n> in the ports
// folder, for example
//
//     ~/.local/share/kesto/ports/COM3 -> /dev/ttyUSB0
//
// Without a link a fixed table applies, so that the usual adapters are found
// with no set-up:
//
//     COM1 to COM4    /dev/ttyS0 to /dev/ttyS3      (built-in ports)
//     COM5 to COM20   /dev/ttyUSB0 to /dev/ttyUSB15 (USB adapters)
//     COM21 to COM36  /dev/ttyACM0 to /dev/ttyACM15 (USB modem-class devices)
//     COM37 to COM50  none: only a link names them
#pragma once

#include <string>

// The per-user ports folder, as serial/portsfolder.h finds it: "" when the
// environment gives none. The folder may not exist.
std::string ComPortsFolder();

// The device path for port `port` opened under `deviceName`: "" (or null)
// means the port's own device, "COM<n>" (n from 1 to 50) the device of port n,
// whatever `port` says; an absolute path names the device itself. A link in
// the ports folder is returned as the link's own path. Returns "" when no
// device is known: a port or name out of range, another name, or COM37 to
// COM50 without a link.
std::string ComPortDevicePath(int port, const char *deviceName);

// The device behind port `port`, as the operator would name it: the end of
// its link's chain (/dev/pts/3, not the link), or the default device; "" when
// the port has none. A link to nothing gives the path it points to.
std::string ComPortDevice(int port);
