// Looking back over the archive: the readings of a range of days, their
// statistics per form, daily means, control limits, and the readings outside
// a form's target band.
//
//   std::vector<FormStatistics> forms;
//   ArchivedFormStatistics(20261101, 20261130, forms);     // November
//   BandCount band{};
//   if (CountOutsideTarget('W', 20261101, 20261130, &band) == 1)
//       show(BandText(band));            // "4 of 150 readings outside 55.0 ± 3.0"
//
// Days are whole numbers written yyyymmdd (20261206) and times hhmmss
// (90503 for 09:05:03); a range of days includes both ends. Values are in
// tenths, as the reader keeps them (653 is 65.3). Forms are 'W' (whole
// bean), 'G' (ground) and 'N' (none given, or none read).
//
// Each call opens the archive when it is not open; a failing call returns a
// negative code with the reason in Archive_problem.
#pragma once

#include <string>
#include <vector>

// --- Days and times as the archive keeps them ----------------------------------

// "2026-12-06" and "09:05:03", as the panel and the exports show them.
std::string DayText(int day);
std::string TimeText(int time);
// The day as a spreadsheet counts it (days since 1899-12-30), and the time
// as the fraction of a day it is: what a date cell and a time cell hold.
double DaySerial(int day);
double DayFraction(int time);
// The day `count` days before `day`, by the civil calendar.
int DaysBefore(int day, int count);

struct ArchivedReading {
    int day;    // when it was taken, yyyymmdd
    int time;   // hhmmss
    int tenths; // roast colour
    char form;
    int record; // its number in its download
    // Where it was first found:
    std::string logFile; // the log file's name
    int download;        // the download's number in that file, from 1
    long start;          // the byte of the file where that download begins
    bool operator==(const ArchivedReading &) const = default;
};

// The readings of the days `fromDay` to `toDay`, in the order they were
// taken (by day, time, then record number).
int ArchivedReadings(int fromDay, int toDay, std::vector<ArchivedReading> &readings);

struct FormStatistics {
    char form;
    int count;
    double meanTenths;
    double spreadTenths; // the sample standard deviation; 0 for fewer than 2 readings
    int leastTenths;
    int mostTenths;
};

// One entry per form that has readings in the range, in the order W, G, N.
int ArchivedFormStatistics(int fromDay, int toDay, std::vector<FormStatistics> &statistics);

struct DailyMean {
    int day;
    char form;
    int count;
    double meanTenths;
};

// The mean of each form on each day of the range that has readings of it,
// by day, then in the order W, G, N.
int ArchivedDailyMeans(int fromDay, int toDay, std::vector<DailyMean> &means);

struct ControlLimits {
    int count; // readings of the reference range
    double centreTenths;
    double lowerTenths; // the mean less three standard deviations
    double upperTenths; // the mean and three standard deviations
};

// The control limits that the readings of `form` in the reference range
// `fromDay` to `toDay` set: 1 with them in `limits`, 0 when fewer than two
// readings leave no spread to set them by (the count is still given).
int ArchivedControlLimits(char form, int fromDay, int toDay, ControlLimits *limits);
// The same from the statistics of the reference range, read already.
int ControlLimitsOf(const std::vector<FormStatistics> &statistics, char form,
                    ControlLimits *limits);

// --- Targets -----------------------------------------------------------------
// A form's target value and tolerance are kept in the archive, beside the
// readings they judge: every program that shares an archive judges by the
// same band, and a band comes back with the archive that a rebuild or a
// copy brings, which settings of one user on one computer would not.

struct FormTarget {
    int targetTenths;
    int toleranceTenths; // the band is target ± tolerance, both ends inside
};

// Sets the target of `form` (replacing the one it had). 0, or negative.
int SetFormTarget(char form, int targetTenths, int toleranceTenths);
// Takes the target of `form` away: its readings are judged by none. 0 (also
// when it had none), or negative.
int ClearFormTarget(char form);
// 1 with the target of `form`, 0 when it has none.
int GetFormTarget(char form, FormTarget *target);

struct BandCount {
    int outside; // readings below target - tolerance or above target + tolerance
    int total;   // readings of the form in the range
    FormTarget band;
};

// Counts the readings of `form` in the range that lie outside `band`.
int CountOutsideBand(char form, int fromDay, int toDay, FormTarget band, BandCount *count);
// The same against the form's own target: 1 with the count, 0 when the form
// has no target.
int CountOutsideTarget(char form, int fromDay, int toDay, BandCount *count);

// "4 of 150 readings outside 55.0 ± 3.0" (UTF-8); "of 1 reading" for one.
std::string BandText(const BandCount &count);
