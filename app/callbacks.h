// The one place that binds the panel file's callback names to the program's
// functions, and that has the view show the series after every read.
#pragma once

// Makes the program's callbacks the ones panel files may name; before the
// main panel is loaded.
void RegisterProgramCallbacks();
