#pragma once

// Callback of the quit button and of the window's close box: closes the log
// file of the run with a time stamp and ends the event loop.
int QUIT(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);
