// The callbacks that the panel file may name, by the names it uses.
#include "panel.h"

#include "connection.h"
#include "cuppingsheet.h"
#include "exportframe.h"
#include "quit.h"
#include "reader.h"
#include "receive.h"
#include "send.h"

const CallbackBinding kProgramCallbacks[] = {
    {"COM_PORT", COM_PORT},   {"COM_PORT_Set", COM_PORT_Set}, {"SEND", SEND}, {"TIMER", TIMER},
    {"Read_File", Read_File}, {"SAVE_DATA", SAVE_DATA},       {"QUIT", QUIT},
};
const int kProgramCallbackCount = sizeof kProgramCallbacks / sizeof kProgramCallbacks[0];
