// What others fill in or read is only replaced when the operator says so.
#pragma once

// True when nothing is at `path`, or the operator answers Yes to `question`
// (titled `title`); No is the default answer.
bool MayReplace(const char *path, const char *title, const char *question);
