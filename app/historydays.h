// The days of the History page: today by the program clock, days counted
// back from it, and the page's date entries, all as yyyymmdd (20261206).
#pragma once

// The program clock's day.
int Today();

// The day `days` before `day`, by the civil calendar.
int DaysBefore(int day, int days);

// Shows `day` in the date entry `control` of the main panel ("2026-12-06"),
// and reads the day it shows.
void ShowDay(int control, int day);
int DayOf(int control);
