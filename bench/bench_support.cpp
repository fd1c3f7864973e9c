/*
 * Builds the benchmarks' shared inputs: downloads from the simulated analyser, log files made of
 * them, a temporary folder that is the current folder while the object lives, and the real panel
 * loaded on a chosen Qt platform.
 */
#include "bench_support.h"

#include "callbacks.h"

#include "programstate.h"
#include "stream.h"

#include "panel.h"
#include "panel_ids.h"
#include "testing.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <unistd.h>

std::string AnalyserStream(int records) {
    sim::StreamSettings settings;
    settings.count = records;
    return sim::StreamGenerator(settings).next().bytes;
}

std::string RealisticLog(std::size_t bytes, int records) {
    const std::string closing = "  17:42:10  12-06-2026\n";
    sim::StreamSettings settings;
    settings.count = records;
    sim::StreamGenerator generator(settings);
    std::string log;
    // Whole downloads are appended until the closing line would fit, then the last one is cut: for
    // bytes 30000 and the 23-byte closing line, the log is cut to 29977, giving exactly 30000.
    while (log.size() + closing.size() < bytes)
        log += generator.next().bytes;
    log.resize(bytes - closing.size());
    return log + closing;
}

std::string LogOfDownloads(std::size_t bytes, int records) {
    sim::StreamSettings settings;
    settings.count = records;
    sim::StreamGenerator generator(settings);
    std::string log;
    // Nothing is cut here, so the file ends on a whole download and can pass `bytes` by up to one
    // download.
    while (log.size() < bytes)
        log += generator.next().bytes;
    return log + "  17:42:10  12-06-2026\n";
}

BenchFolder::BenchFolder() {
    char here[4096];
    // The starting folder is saved so the destructor can return to it.
    if (getcwd(here, sizeof here) == nullptr || chdir(folder_.path().c_str()) != 0)
        throw std::runtime_error("cannot enter a temporary folder");
    previous_ = here;
}

BenchFolder::~BenchFolder() {
    if (chdir(previous_.c_str()) != 0)
        std::perror("cannot return to the folder the benchmark started in");
}

void BenchFolder::empty() const {
    for (const auto &entry : std::filesystem::directory_iterator(folder_.path()))
        std::filesystem::remove_all(entry.path());
}

namespace {

int loadRealPanel(const char *platform) {
    setenv("QT_QPA_PLATFORM", platform, 1);
    static char name[] = "kesto-bench";
    static char *argv[] = {name, nullptr};
    if (InitCVIRTE(nullptr, argv, nullptr) != 1)
        return -1;
    SetSpreadsheetHandOffForTesting(false);
    RegisterProgramCallbacks();
    mainPanel = LoadPanel(0, KESTO_PANEL_FILE, PANEL);
    // Only a positive handle is displayed; a failed load's value is still returned.
    if (mainPanel > 0)
        DisplayPanel(mainPanel);
    return mainPanel;
}

} // namespace

int LoadRealPanelOffscreen() {
    return loadRealPanel("offscreen");
}

const char *LoadRealPanelOnDisplay() {
    const char *display = std::getenv("DISPLAY");
    // An unset or empty DISPLAY falls back to offscreen.
    const char *platform = display != nullptr && *display != '\0' ? "xcb" : "offscreen";
    return loadRealPanel(platform) > 0 ? platform : nullptr;
}
