// The ports-folder rule that the program and the simulated analyser share.
#include "portsfolder.h"

#include "scoped_env.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// Each case sets or unsets HOME and XDG_DATA_HOME and checks the folder. An absolute XDG_DATA_HOME
// wins. An empty or relative one falls back to HOME's .local/share. An empty HOME counts as none,
// and with no usable HOME and no absolute data home the result is empty.
TEST(PortsFolder, FollowsAnAbsoluteXdgDataHomeThenHome) {
    const std::string home = "/home/operator";
    const std::string data = "/srv/data";
    struct Case {
        std::optional<std::string> home;
        std::optional<std::string> dataHome;
        std::string folder;
    } cases[] = {
        {home, data, data + "/kesto/ports"},
        {home, "", home + "/.local/share/kesto/ports"},
        {home, std::nullopt, home + "/.local/share/kesto/ports"},
        {home, "relative/data", home + "/.local/share/kesto/ports"},
        {std::nullopt, data, data + "/kesto/ports"},
        {std::nullopt, "relative/data", ""},
        {std::nullopt, std::nullopt, ""},
        {"", "", ""},
    };
    for (const Case &c : cases) {
        ScopedEnv homeEnv("HOME", c.home);
        ScopedEnv dataEnv("XDG_DATA_HOME", c.dataHome);
        // The expected folder changes from case to case, so portsFolder must read the environment
        // anew on every call rather than keep a first result.
        EXPECT_EQ(kesto::ports::portsFolder(), c.folder)
            << "HOME=" << c.home.value_or("(unset)")
            << " XDG_DATA_HOME=" << c.dataHome.value_or("(unset)");
    }
}

} // namespace
