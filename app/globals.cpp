#include "globals.h"

int mainPanel;
int com_port = 0;
int Connected_flag = 0;
int open_status = 0;
int inputq = 0;
int outputq = 0;
char read_data[kReadBufferSize];
char send_data[kSendBufferSize];
int Receive_Line = 0;
int New_file = 1;
char Log_file_path[kPathSize];
FILE *Log_file = nullptr;
