// What the program remembers from one run to the next: a few named texts
// and numbers, kept in the user's configuration folder
// ($XDG_CONFIG_HOME/kesto/kesto.conf for an absolute XDG_CONFIG_HOME, else
// ~/.config/kesto/kesto.conf), looked up on every call.
//
//   SetSettingInt("connection/lastPort", 7);
//   int port = 0;
//   if (GetSettingInt("connection/lastPort", &port) == 1) ... port is 7
//
// Keys are "group/name". A value is written to the file at once, so a
// second run sees it even when the first one ends abruptly.
#pragma once

#include <cstddef>

// 1 with the value in `text` (capacity `size`, always terminated; a longer
// value is not cut but refused with KESTO_ERR_TOO_LONG), 0 when nothing is
// kept under `key`, negative on failure.
int GetSettingText(const char *key, char *text, std::size_t size);
template <std::size_t N> int GetSettingText(const char *key, char (&text)[N]) {
    return GetSettingText(key, text, N);
}
// 1 with the value in `value`, 0 when no number is kept under `key`.
int GetSettingInt(const char *key, int *value);

// 0 when kept; negative when the configuration folder cannot be written
// (the reason in GetLastErrorText()).
int SetSettingText(const char *key, const char *text);
int SetSettingInt(const char *key, int value);
