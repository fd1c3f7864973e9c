// What `kesto` answers on its command line before any window exists.
#pragma once

// Handles --help and --version, and refuses anything else: the program takes
// no arguments. Reads nothing but `argv` and needs no display, so it must run
// before InitCVIRTE. Returns -1 when the program is to start, else the exit
// status (0 after the text was printed on standard output; 2 after a usage
// line on standard error).
int HandleCommandLine(int argc, char *argv[]);
