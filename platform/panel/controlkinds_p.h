// Internal to the platform layer: controls a panel file can only sketch.
//
// Qt Designer knows no chart of ours and cannot give a table view a model,
// so the panel file marks such controls with "kind" and the loader
// completes them before the program sees them.
#pragma once

class QWidget;

namespace kesto::platform {

// Puts a chart into a "chart" placeholder and a model under a "table" view,
// and gives a "tone" = "warning" label its theme-aware colour
// (themecolours_p.h); leaves every other widget alone.
void completeControl(QWidget *widget);

} // namespace kesto::platform
