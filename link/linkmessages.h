// What the status line says about the link, one function per event, so that
// the texts the operator reads are found in one place.
#pragma once

// "COM7 (/dev/pts/3)", or "COM40" for a port without a device.
const char *PortAndDevice(int port);

void ShowTrying(int port);
void ShowConnected(int port);
// `status` is what OpenComConfig returned for `port`.
void ShowOpenFailure(int port, int status);
void ShowSilentPort(int port);
// The typed port number `typed` is none of 1 to 50.
void ShowBadPortEntry(const char *typed);
// The automatic search: stopped by the operator after trying `lastTried`, or
// over with no answer; `refusedPort` is a port this user may not open, 0 for
// none.
void ShowSearchStopped(int lastTried);
void ShowNoneAnswered(int refusedPort);
// A download stopped: `arrived` of `announced` records (0 when no count came).
void ShowStalledDownload(int arrived, int announced);
