#pragma once

// Callback of the send button: sends the command text to the analyser as
// "\n", the text, "\n", and starts counting a new measurement.
int SEND(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);
