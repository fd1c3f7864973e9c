// A download that stopped: the analyser announced records and then fell
// silent. Nothing on the line says so; only the time since the last byte
// does. After 5 s of silence the operator is told what arrived and what to
// do; bytes that still come afterwards are received as ever.
#pragma once

// A command went out or bytes arrived: the silence starts again now.
void NoteLinkActivity();

// Called on a tick that received nothing, while an answer is awaited and not
// complete: tells the operator once the line has been silent for 5 s.
// `arrived` records of `announced` (0 when no count came) are in.
void CheckForStall(int arrived, int announced);

// Seconds on the program's clock (DateStr and TimeStr), counted from a fixed
// day: differences are durations.
long long ClockSeconds();
