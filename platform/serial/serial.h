// The serial line, by COM port number.
//
// Ports are numbered 1 to 50 as on the analyser's original host. portdevice.h
// maps a number (and the names "COM1" to "COM50") to a device of this system.
//
// Every call returns a negative code of status.h on failure, with the reason
// (mostly the operating system's message) in GetLastErrorText(); reads and
// writes return byte counts. No call blocks longer than the port's time-out.
#pragma once

#include "portsfolder.h"
#include "status.h"

enum {
    kMaxComPort = kesto::ports::kLastPort,
};

// Opens port `port` on the device that `deviceName` names ("" for the port's
// default device, or "COM<n>"). A port this process already holds is closed
// first; settings that cannot be used leave it as it was. Baud rates are the
// standard ones from 110 to 921600; parity 0 none, 1 odd, 2 even, 3 mark,
// 4 space; 5 to 8 data bits; 1 or 2 stop bits; an input queue of at least one
// byte. No flow control until SetCTSMode, and a time-out of 10 seconds until
// SetComTime. The output queue size is accepted but unused: every write waits
// until its bytes are with the operating system. Returns 0 when the port is
// open.
int OpenComConfig(int port, const char *deviceName, long baudRate, int parity, int dataBits,
                  int stopBits, int inputQueueSize, int outputQueueSize);
int CloseCom(int port);

// Time-out for reads and writes, in seconds; 0 means do not wait.
int SetComTime(int port, double timeoutSeconds);
// Hardware (CTS) handshaking: 0 off, 1 on.
int SetCTSMode(int port, int mode);

// Writes `count` bytes (or one byte); returns the number written.
int ComWrt(int port, const char *buffer, int count);
int ComWrtByte(int port, int byte);

// Number of bytes waiting, never more than the input queue size given to
// OpenComConfig: bytes beyond it stay queued for a later call.
int GetInQLen(int port);
// Discards every byte that has arrived and not been read, those beyond the
// input queue size too; bytes arriving afterwards are kept. Returns 0.
int FlushInQ(int port);
// Reads up to `count` bytes, waiting up to the time-out for those that have
// not arrived yet; returns the number read, fewer when the time-out ran out.
// After the device has hung up, bytes that arrived before are still read;
// then the call fails.
int ComRd(int port, char *buffer, int count);
