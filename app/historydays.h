// The days of the History page: today by the program clock, and the page's
// date entries, as yyyymmdd (20261206).
#pragma once

// The program clock's day.
int Today();

// Shows `day` in the date entry `control` of the main panel ("2026-12-06"),
// and reads the day it shows.
void ShowDay(int control, int day);
int DayOf(int control);
