// What the benchmarks share: measurement data as the analyser sends it and
// as the program logs it, a private current folder, the real panel.
#pragma once

#include "temp_folder.h"

#include <cstddef>
#include <string>

// One download of `records` records, byte for byte as the simulated analyser
// sends it (its own stream generator, default seed).
std::string AnalyserStream(int records);

// A log file of exactly `bytes` bytes as the program leaves it: downloads of
// `records` records back to back, cut to size, then the closing line.
std::string RealisticLog(std::size_t bytes, int records = 200);

// A log file as a long run leaves it: whole downloads of `records` records
// back to back until it holds at least `bytes` bytes, then the closing line.
std::string LogOfDownloads(std::size_t bytes, int records = 200);

// A temporary folder that is the current folder while the object lives (log
// files and workbooks land there).
class BenchFolder {
public:
    BenchFolder();
    ~BenchFolder();
    BenchFolder(const BenchFolder &) = delete;
    BenchFolder &operator=(const BenchFolder &) = delete;

    const std::string &path() const { return folder_.path(); }
    // Removes everything in the folder, keeping it.
    void empty() const;

private:
    TempFolder folder_;
    std::string previous_;
};

// Starts the run-time offscreen and loads the real panel file; the handle
// is also stored in mainPanel. Negative when either fails.
int LoadRealPanelOffscreen();

// As LoadRealPanelOffscreen, but in a real window on the X display that
// DISPLAY names (Qt's "xcb" platform), offscreen when none is named. Returns
// the platform used, or null when the panel could not be loaded.
const char *LoadRealPanelOnDisplay();
