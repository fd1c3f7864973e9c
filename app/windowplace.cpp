/*
 * Keeps the panel's left, top, width and height under the four kKeys settings and puts them back
 * at the next start.
 */
#include "windowplace.h"

#include "panel.h"
#include "settings.h"

namespace {

constexpr const char *kKeys[] = {"window/left", "window/top", "window/width", "window/height"};

} // namespace

void RestoreWindowPlace(int panel) {
    int place[4] = {};
    if (GetPanelPlace(panel, &place[0], &place[1], &place[2], &place[3]) < 0)
        return;
    int kept[4] = {};
    bool haveAll = true;
    // All four values must read back with status 1, else the panel keeps the place it has now;
    // after the first miss the && skips the remaining reads.
    for (int i = 0; i < 4; ++i)
        haveAll = haveAll && GetSettingInt(kKeys[i], &kept[i]) == 1;
    const int *use = haveAll ? kept : place;
    SetPanelPlace(panel, use[0], use[1], use[2], use[3]);
}

void KeepWindowPlace(int panel) {
    int place[4] = {};
    if (GetPanelPlace(panel, &place[0], &place[1], &place[2], &place[3]) < 0)
        return;
    for (int i = 0; i < 4; ++i)
        SetSettingInt(kKeys[i], place[i]);
}
