// Connecting to the analyser: opening a COM port and the handshake.
//
// The handshake, as it goes over the line:
//   to the analyser    "\n"  then  "M-CON \n"
//   from the analyser  "Connect\r\n"   (only the first seven characters count)
#pragma once

// Callback of the automatic-connection button: scans the ports 2 to 50.
int COM_PORT(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);
// Callback of the chosen-port button: the port typed into the port number.
int COM_PORT_Set(int panel, int control, int event, void *callbackData, int eventData1,
                 int eventData2);

// The automatic connection: ports 2 to 50, stopping at the first that answers.
void configRS232();
// The connection on the port in com_port.
void setRS232();
