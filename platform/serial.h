// The serial line, by COM port number.
//
// Ports are numbered 1 to 50 as on the analyser's original host. portdevice.h
// maps a number (and the names "COM1" to "COM50") to a device of this system.
//
// Every call returns a negative code on failure; reads and writes return byte
// counts. No call blocks longer than the port's time-out.
#pragma once

enum {
    kMaxComPort = 50,
};

// Failure codes.
enum {
    SER_BAD_PORT_NUMBER = -2,  // outside 1 to 50
    SER_PORT_NOT_OPEN = -3,    // no open port with this number
    SER_CANNOT_OPEN = -4,      // the device is missing, busy or not permitted
    SER_BAD_ARGUMENT = -5,     // a null buffer, a negative count or an unsupported setting
    SER_IO_ERROR = -6,         // the device failed during a read or a write
    SER_TIMEOUT = -7           // not all bytes could be written within the time-out
};

// Opens port `port` on the device that `deviceName` names ("" for the port's
// default device, or "COM<n>"). A port this process already holds is closed
// first. Returns 0 when the port is open.
int OpenComConfig(int port, const char *deviceName, long baudRate, int parity, int dataBits,
                  int stopBits, int inputQueueSize, int outputQueueSize);
int CloseCom(int port);

// Time-out for reads and writes, in seconds.
int SetComTime(int port, double timeoutSeconds);
// Hardware (CTS) handshaking: 0 off, 1 on.
int SetCTSMode(int port, int mode);

// Writes `count` bytes (or one byte); returns the number written.
int ComWrt(int port, const char *buffer, int count);
int ComWrtByte(int port, int byte);

// Number of bytes waiting, never more than the input queue size given to
// OpenComConfig: bytes beyond it stay queued for a later call.
int GetInQLen(int port);
// Reads up to `count` waiting bytes; returns the number read.
int ComRd(int port, char *buffer, int count);

// The last failure's message from the operating system, or "".
const char *GetComErrorText(int port);
