// Program-wide state: every variable a callback leaves for a later one.
//
// There is one thread and callbacks never overlap, so these are plain
// variables with no locks. They live in one struct, so that one assignment
// returns all of them to their values at load (ResetProgramState); the
// program's code uses each by its own name, a reference into that struct.
// Nothing is allocated at start-up.
#pragma once

#include "spreadsheet.h"

#include <cstdio>
#include <deque>
#include <string>
#include <vector>

enum {
    kReadBufferSize = 15000, // one serial read; a chunk never exceeds the input queue
    kSendBufferSize = 500,   // command text, its line feed and the terminating zero
    kPathSize = 260,         // every path the program holds
    kMaxRecords = 200        // slots of the measurement series
};

// Bytes received but not yet written to their log file, in order.
struct KeptLogWrite {
    std::string name; // the padded log-file name
    std::string bytes;
};

// When a record was taken, as the analyser wrote it.
struct RecordStamp {
    int year, month, day, hour, minute, second;
    bool operator==(const RecordStamp &) const = default;
};

// One download in a log file: a count header and what follows it up to the
// next header or the end. A file without a count header is one download.
struct DownloadSummary {
    long start;        // offset of its count header ("Data:"), 0 without one
    long size;         // its bytes, up to the next download or the end
    int announced;     // the count its header announced, 0 without one
    int records;       // records found in it, numbered 1 to 200
    RecordStamp first; // the lowest-numbered record found; all 0 without one
    RecordStamp last;  // the highest-numbered record found
    bool operator==(const DownloadSummary &) const = default;
};

struct ProgramState {
    // --- The shell -----------------------------------------------------------
    int mainPanel = 0; // main: handle of the main panel

    // --- The analyser link ---------------------------------------------------
    int com_port = 0;                     // connection: the port in use (1 to 50)
    int Connected_flag = 0;               // connection: 1 after a handshake; TIMER reads only then
    int open_status = 0;                  // connection: status of the last port open, 0 = opened
    int inputq = 0;                       // connection: input queue size for every open
    int outputq = 0;                      // connection: output queue size for every open
    char read_data[kReadBufferSize] = {}; // connection and TIMER: every serial read fills it
    char send_data[kSendBufferSize] = {}; // SEND: the command and its line feed
    int Receive_Line = 0;                 // SEND resets, TIMER counts the record marks received
    char read_Size_data[kReadBufferSize] = {}; // TIMER: the first bytes of an answer, for its count
    int size_CNT = 0;                          // TIMER: bytes collected into read_Size_data
    long Answer_start = 0;     // TIMER: where the answer being received began in the log file
    int Log_problem_shown = 0; // TIMER: 1 while the status line tells of a failed log write
    int Answer_completed = 0;  // TIMER: 1 once the answer being received came whole and is logged
    int Command_sent = 0;      // SEND sets, a connection attempt clears: an answer is awaited
    long long Quiet_since = 0; // SEND and TIMER: when the last byte (or the command) went, in s
    int Stall_shown = 0;       // TIMER: 1 while the status line tells of a stalled download

    // --- The log file --------------------------------------------------------
    int New_file = 1;                   // TIMER clears it when it first chooses a log file
    char Log_file_path[kPathSize] = {}; // TIMER: name of the log file in use; QUIT appends to it
    FILE *Log_file = nullptr;           // log writer: open only within one write
    char TodayStr[12] = {};             // TIMER: the date text of the log file in use, and a zero
    std::deque<KeptLogWrite> Log_writes_kept; // log writer: writes that failed, to try again
    std::string Log_write_problem;            // log writer: why the last write failed, or ""

    // --- The measurement series: what the reader last read ------------------
    // Slot n - 1 holds record number n (1 to 200), wherever it stood in the
    // file; a slot no record filled holds 0 everywhere.
    char Read_file_path[kPathSize] = {}; // reader: the file last read; names the export
    int Year_file_ARRAY[kMaxRecords] = {};
    int Month_file_ARRAY[kMaxRecords] = {};
    int Day_file_ARRAY[kMaxRecords] = {};
    int Hour_file_ARRAY[kMaxRecords] = {};
    int Min_file_ARRAY[kMaxRecords] = {};
    int Sec_file_ARRAY[kMaxRecords] = {};
    int T10CORVAN_file_ARRAY[kMaxRecords] = {}; // roast colour in tenths: 65.3 is 653
    char Bean_file_ARRAY[kMaxRecords] = {};     // 'W' whole bean, 'G' ground, 'N' none, 0 unread
    int No_Size = 0;                            // records announced by the file, 0 to 200
    int Series_reads = 0; // reader: counts the reads, so the shell knows when to show them
    std::vector<DownloadSummary> Read_file_downloads; // reader: the downloads of that file
    int Read_download = 0; // reader: which of them (from 1) the series hold, 0 for none

    // --- The export: handles live within one export, 0 between exports ----
    CAObjHandle EXCEL_App = 0;           // the application object
    CAObjHandle EXCEL_Workbooks = 0;     // its workbook collection
    CAObjHandle EXCEL_Workbook = 0;      // the workbook added for this export
    CAObjHandle EXCEL_Sheets = 0;        // the sheets of that workbook
    CAObjHandle EXCEL_Worksheet = 0;     // its first worksheet
    CAObjHandle EXCEL_Range = 0;         // the writing range
    VARIANT EXCEL_RangeAddress = {};     // the writing range's address
    VARIANT EXCEL_SaveName = {};         // the workbook's file name
    ERRORINFO EXCEL_ErrorInfo = {};      // filled by the cell writes; nothing reads it
    char Saved_workbook[kPathSize] = {}; // SAVE_DATA: full path of the last workbook saved

    // --- The archive: the run's connection, kept by a reset like the panel ---
    int Archive_db = 0;          // archive: handle of the open archive's database, 0 while closed
    std::string Archive_where;   // archive: the file or server it was opened on
    std::string Archive_problem; // archive: why its last call failed, for the operator, or ""

    // --- The History page --------------------------------------------------
    int History_from = 0; // the first day shown, yyyymmdd
    int History_to = 0;   // the last day shown
    int Limits_from = 0;  // the control limits' reference range, 0 for none
    int Limits_to = 0;
    int History_days_chosen =
        0; // 1 once the operator chose the days shown: they stop following today
};

extern ProgramState Program;

// Returns every program-wide variable to its value at load, but for the
// handle of the main panel, which main holds for the whole run, and the
// open archive, which stays open for the run (CloseArchive closes it).
void ResetProgramState();

// The names the program's code uses.
inline int &mainPanel = Program.mainPanel;
inline int &com_port = Program.com_port;
inline int &Connected_flag = Program.Connected_flag;
inline int &open_status = Program.open_status;
inline int &inputq = Program.inputq;
inline int &outputq = Program.outputq;
inline char (&read_data)[kReadBufferSize] = Program.read_data;
inline char (&send_data)[kSendBufferSize] = Program.send_data;
inline int &Receive_Line = Program.Receive_Line;
inline char (&read_Size_data)[kReadBufferSize] = Program.read_Size_data;
inline int &size_CNT = Program.size_CNT;
inline long &Answer_start = Program.Answer_start;
inline int &Log_problem_shown = Program.Log_problem_shown;
inline int &Answer_completed = Program.Answer_completed;
inline int &Command_sent = Program.Command_sent;
inline long long &Quiet_since = Program.Quiet_since;
inline int &Stall_shown = Program.Stall_shown;
inline int &New_file = Program.New_file;
inline char (&Log_file_path)[kPathSize] = Program.Log_file_path;
inline FILE *&Log_file = Program.Log_file;
inline char (&TodayStr)[12] = Program.TodayStr;
inline std::deque<KeptLogWrite> &Log_writes_kept = Program.Log_writes_kept;
inline std::string &Log_write_problem = Program.Log_write_problem;
inline char (&Read_file_path)[kPathSize] = Program.Read_file_path;
inline int (&Year_file_ARRAY)[kMaxRecords] = Program.Year_file_ARRAY;
inline int (&Month_file_ARRAY)[kMaxRecords] = Program.Month_file_ARRAY;
inline int (&Day_file_ARRAY)[kMaxRecords] = Program.Day_file_ARRAY;
inline int (&Hour_file_ARRAY)[kMaxRecords] = Program.Hour_file_ARRAY;
inline int (&Min_file_ARRAY)[kMaxRecords] = Program.Min_file_ARRAY;
inline int (&Sec_file_ARRAY)[kMaxRecords] = Program.Sec_file_ARRAY;
inline int (&T10CORVAN_file_ARRAY)[kMaxRecords] = Program.T10CORVAN_file_ARRAY;
inline char (&Bean_file_ARRAY)[kMaxRecords] = Program.Bean_file_ARRAY;
inline int &No_Size = Program.No_Size;
inline int &Series_reads = Program.Series_reads;
inline int &History_from = Program.History_from;
inline int &History_to = Program.History_to;
inline int &Limits_from = Program.Limits_from;
inline int &Limits_to = Program.Limits_to;
inline int &History_days_chosen = Program.History_days_chosen;
inline std::vector<DownloadSummary> &Read_file_downloads = Program.Read_file_downloads;
inline int &Read_download = Program.Read_download;
inline CAObjHandle &EXCEL_App = Program.EXCEL_App;
inline CAObjHandle &EXCEL_Workbooks = Program.EXCEL_Workbooks;
inline CAObjHandle &EXCEL_Workbook = Program.EXCEL_Workbook;
inline CAObjHandle &EXCEL_Sheets = Program.EXCEL_Sheets;
inline CAObjHandle &EXCEL_Worksheet = Program.EXCEL_Worksheet;
inline CAObjHandle &EXCEL_Range = Program.EXCEL_Range;
inline VARIANT &EXCEL_RangeAddress = Program.EXCEL_RangeAddress;
inline VARIANT &EXCEL_SaveName = Program.EXCEL_SaveName;
inline ERRORINFO &EXCEL_ErrorInfo = Program.EXCEL_ErrorInfo;
inline char (&Saved_workbook)[kPathSize] = Program.Saved_workbook;
inline int &Archive_db = Program.Archive_db;
inline std::string &Archive_where = Program.Archive_where;
inline std::string &Archive_problem = Program.Archive_problem;
