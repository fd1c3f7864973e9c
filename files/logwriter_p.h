// Internal to the log file: the queue of writes not yet on disk.
#pragma once

// Queues `count` bytes for the file `name` (a padded log-file name). An empty
// write still creates the file.
void queueLogWrite(const char *name, const char *bytes, int count);
// Queues the closing line "%10s  %s\n" of the time and date.
void queueClosingLine(const char *name, const char *timeText, const char *dateText);
// Writes the queue in order, stopping at the first write that fails.
bool flushLogWrites();
