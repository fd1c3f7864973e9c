// Queries over the archive. The databases add up whole tenths; means and
// spreads are worked out here, from exact sums, the same way for both.
#include "history.h"
#include "archive.h"
#include "archive_p.h"

#include "programstate.h"
#include "recordtext.h"
#include "text.h"

#include "database.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

namespace {

// A value to bind: a whole number or a text.
struct Value {
    // A Value with a null text is bound as a number and one with a text is bound as text; runOnce
    // chooses by the text alone.
    Value(long long n) : number(n) {}
    Value(const char *t) : text(t) {}
    long long number = 0;
    const char *text = nullptr;
};

// Runs `sql` with `values` bound on the open archive: the statement, its
// rows ready for NextRow, or a negative code with its reason in `reason`.
int runOnce(const char *sql, std::initializer_list<Value> values, std::string &reason) {
    // Binds the values at indexes from 0 in the order given, and once a step fails the rest are
    // skipped. A non-negative run returns the statement handle, which the caller must read to its
    // end or free.
    const int statement = PrepareStatement(Archive_db, sql);
    int status = statement < 0 ? statement : 0;
    int index = 0;
    for (const Value &value : values) {
        if (status == 0)
            status = value.text != nullptr ? BindText(statement, index, value.text)
                                           : BindInt(statement, index, value.number);
        ++index;
    }
    if (status == 0)
        status = RunStatement(statement);
    if (status >= 0)
        return statement;
    reason = GetLastErrorText();
    if (statement > 0)
        FreeStatement(statement);
    return status;
}

// Opens the archive and runs `sql` with `values` bound: the statement, its
// rows ready for NextRow, or a negative code with Archive_problem set.
int runQuery(const char *sql, std::initializer_list<Value> values) {
    // runOnce prepares its statement anew on each call, so OnArchive can run it a second time
    // after a dropped connection.
    return OnArchive("", [&](std::string &reason) { return runOnce(sql, values, reason); });
}

// The next row of `statement`: 1, 0 after the last (the statement is then
// freed), or a negative code with Archive_problem set.
int nextRow(int statement) {
    // The statement is freed here on the last row and on error, so callers free it themselves only
    // when they stop after a row of 1.
    const int status = NextRow(statement);
    if (status < 0) {
        const std::string reason = GetLastErrorText();
        FreeStatement(statement);
        return ArchiveFailed(status, reason, "");
    }
    if (status == 0)
        FreeStatement(statement);
    return status;
}

long long number(int statement, int column) {
    long long value = 0;
    ColumnInt(statement, column, &value);
    return value;
}

char form(int statement, int column) {
    std::string text;
    ColumnText(statement, column, text);
    // An empty or NULL form column is read as 'N', the form for none given.
    return text.empty() ? 'N' : text[0];
}

bool knownForm(char form) {
    return form == 'W' || form == 'G' || form == 'N';
}

// Sort key for the order W, G, N; any other letter ranks with N.
int formRank(char form) {
    return form == 'W' ? 0 : form == 'G' ? 1 : 2;
}

// A refusal touches no database: it only sets Archive_problem and returns KESTO_ERR_ARG.
int refused(const std::string &why) {
    Archive_problem = why;
    return KESTO_ERR_ARG;
}

int unknownForm(char form) {
    return refused(
        Fill(Tr("KestoArchive", "No form '%1': the forms are W, G and N."), std::string(1, form)));
}

// Whole tenths add up exactly in 64 bits (a value has at most four digits);
// the products of the variance are taken in 128, where years of readings
// would overflow 64.
FormStatistics statisticsOf(char form, long long count, long long sum, long long squares,
                            long long least, long long most) {
    // The spread is sqrt((n·Σx² − (Σx)²) / (n(n−1))). For 650 and 660: n = 2, Σx = 1310 and Σx² =
    // 858100, so (1716200 − 1716100) / 2 = 50 and the spread is about 7.07 tenths, with a mean of
    // 655.
    FormStatistics s{form, static_cast<int>(count), 0,
                     0,    static_cast<int>(least), static_cast<int>(most)};
    if (count > 0)
        s.meanTenths = static_cast<double>(sum) / static_cast<double>(count);
    if (count > 1)
        s.spreadTenths = std::sqrt(static_cast<double>(static_cast<long double>(count) * squares -
                                                       static_cast<long double>(sum) * sum) /
                                   static_cast<double>(count * (count - 1)));
    return s;
}

} // namespace

int ArchivedReadings(int fromDay, int toDay, std::vector<ArchivedReading> &readings) {
    readings.clear();
    const int statement =
        runQuery("SELECT taken_day, taken_time, tenths, form, record_no, log_file, download_no,"
                 " download_start FROM readings WHERE taken_day BETWEEN ? AND ?"
                 " ORDER BY taken_day, taken_time, record_no, form, tenths",
                 {fromDay, toDay});
    int status = statement;
    // status starts as the statement handle, so a failed query skips the loop. It then holds each
    // nextRow result and ends at 0 after the last row, with the statement freed, or at a negative
    // code.
    while (status > 0 && (status = nextRow(statement)) == 1) {
        ArchivedReading r{};
        r.day = static_cast<int>(number(statement, 0));
        r.time = static_cast<int>(number(statement, 1));
        r.tenths = static_cast<int>(number(statement, 2));
        r.form = form(statement, 3);
        r.record = static_cast<int>(number(statement, 4));
        ColumnText(statement, 5, r.logFile);
        r.download = static_cast<int>(number(statement, 6));
        r.start = static_cast<long>(number(statement, 7));
        readings.push_back(std::move(r));
    }
    return status < 0 ? status : 0;
}

int ArchivedFormStatistics(int fromDay, int toDay, std::vector<FormStatistics> &statistics) {
    statistics.clear();
    const int statement = runQuery("SELECT form, COUNT(*), SUM(tenths), SUM(tenths * tenths),"
                                   " MIN(tenths), MAX(tenths) FROM readings"
                                   " WHERE taken_day BETWEEN ? AND ? GROUP BY form",
                                   {fromDay, toDay});
    int status = statement;
    while (status > 0 && (status = nextRow(statement)) == 1)
        statistics.push_back(statisticsOf(form(statement, 0), number(statement, 1),
                                          number(statement, 2), number(statement, 3),
                                          number(statement, 4), number(statement, 5)));
    // GROUP BY sets no order, so the rows are sorted by form rank afterwards.
    std::sort(statistics.begin(), statistics.end(),
              [](const FormStatistics &a, const FormStatistics &b) {
                  return formRank(a.form) < formRank(b.form);
              });
    return status < 0 ? status : 0;
}

int ArchivedDailyMeans(int fromDay, int toDay, std::vector<DailyMean> &means) {
    means.clear();
    const int statement = runQuery("SELECT taken_day, form, COUNT(*), SUM(tenths) FROM readings"
                                   " WHERE taken_day BETWEEN ? AND ? GROUP BY taken_day, form",
                                   {fromDay, toDay});
    int status = statement;
    while (status > 0 && (status = nextRow(statement)) == 1) {
        const long long count = number(statement, 2);
        // Each group holds at least one reading, so count is never 0 in the division.
        means.push_back({static_cast<int>(number(statement, 0)), form(statement, 1),
                         static_cast<int>(count),
                         static_cast<double>(number(statement, 3)) / static_cast<double>(count)});
    }
    std::sort(means.begin(), means.end(), [](const DailyMean &a, const DailyMean &b) {
        return a.day != b.day ? a.day < b.day : formRank(a.form) < formRank(b.form);
    });
    return status < 0 ? status : 0;
}

int ControlLimitsOf(const std::vector<FormStatistics> &statistics, char form,
                    ControlLimits *limits) {
    const auto found = std::find_if(statistics.begin(), statistics.end(),
                                    [form](const FormStatistics &s) { return s.form == form; });
    // A form with no readings in the range gets zeroed statistics, so limits is still filled, with
    // count 0 and all limits at 0.
    const FormStatistics s =
        found == statistics.end() ? FormStatistics{form, 0, 0, 0, 0, 0} : *found;
    // The limits are the mean ± 3 spreads: a mean of 653 with a spread of 7 gives 632 to 674.
    if (limits != nullptr)
        *limits = {s.count, s.meanTenths, s.meanTenths - 3 * s.spreadTenths,
                   s.meanTenths + 3 * s.spreadTenths};
    // At least two readings are needed, because the spread is 0 below that.
    return s.count > 1 ? 1 : 0;
}

int ArchivedControlLimits(char form, int fromDay, int toDay, ControlLimits *limits) {
    if (!knownForm(form))
        return unknownForm(form);
    std::vector<FormStatistics> statistics;
    if (const int status = ArchivedFormStatistics(fromDay, toDay, statistics); status < 0)
        return status;
    return ControlLimitsOf(statistics, form, limits);
}

int SetFormTarget(char form, int targetTenths, int toleranceTenths) {
    if (!knownForm(form))
        return unknownForm(form);
    if (targetTenths < 0 || toleranceTenths < 0)
        return refused(Tr("KestoArchive", "A target and its tolerance are not below 0."));
    // The form is bound as a one-letter text.
    const char text[] = {form, '\0'};
    // ON CONFLICT … DO UPDATE, which both SQLite and PostgreSQL understand, replaces the target
    // and tolerance of a form that already has a row.
    const int statement =
        runQuery("INSERT INTO form_targets (form, target_tenths, tolerance_tenths) VALUES (?, ?, ?)"
                 " ON CONFLICT (form) DO UPDATE SET target_tenths = excluded.target_tenths,"
                 " tolerance_tenths = excluded.tolerance_tenths",
                 {text, targetTenths, toleranceTenths});
    if (statement < 0)
        return statement;
    // No rows are read, so the statement is freed at once.
    FreeStatement(statement);
    return 0;
}

int ClearFormTarget(char form) {
    if (!knownForm(form))
        return unknownForm(form);
    const char text[] = {form, '\0'};
    // Deleting a form that has no row matches nothing and still returns 0.
    const int statement = runQuery("DELETE FROM form_targets WHERE form = ?", {text});
    if (statement < 0)
        return statement;
    FreeStatement(statement);
    return 0;
}

int GetFormTarget(char form, FormTarget *target) {
    if (!knownForm(form))
        return unknownForm(form);
    const char text[] = {form, '\0'};
    const int statement =
        runQuery("SELECT target_tenths, tolerance_tenths FROM form_targets WHERE form = ?", {text});
    // 1 means a row was found; 0 means none, and nextRow has already freed the statement; a
    // negative code is passed on.
    const int status = statement < 0 ? statement : nextRow(statement);
    if (status == 1) {
        if (target != nullptr)
            *target = {static_cast<int>(number(statement, 0)),
                       static_cast<int>(number(statement, 1))};
        // Only the first row is read, so the statement is freed here.
        FreeStatement(statement);
    }
    return status;
}

int CountOutsideBand(char form, int fromDay, int toDay, FormTarget band, BandCount *count) {
    if (!knownForm(form))
        return unknownForm(form);
    const char text[] = {form, '\0'};
    // Both ends of the band lie inside it: a target of 550 with a tolerance of 30 counts 519 and
    // 581 as outside, and 520 and 580 as inside.
    const int statement =
        runQuery("SELECT COUNT(*), SUM(CASE WHEN tenths < ? OR tenths > ? THEN 1 ELSE 0 END)"
                 " FROM readings WHERE form = ? AND taken_day BETWEEN ? AND ?",
                 {band.targetTenths - band.toleranceTenths,
                  band.targetTenths + band.toleranceTenths, text, fromDay, toDay});
    const int status = statement < 0 ? statement : nextRow(statement);
    if (status < 0)
        return status;
    // Column 1 holds the outside count and column 0 the total, the reverse of the struct's field
    // order.
    if (count != nullptr)
        *count = {status == 1 ? static_cast<int>(number(statement, 1)) : 0,
                  status == 1 ? static_cast<int>(number(statement, 0)) : 0, band};
    // When status is 0, nextRow has already freed the statement.
    if (status == 1)
        FreeStatement(statement);
    return 0;
}

int CountOutsideTarget(char form, int fromDay, int toDay, BandCount *count) {
    FormTarget band{};
    const int found = GetFormTarget(form, &band);
    // 0 (no target) and negative codes are returned as they are.
    if (found != 1)
        return found;
    const int status = CountOutsideBand(form, fromDay, toDay, band, count);
    // A counted band is reported as 1, which leaves 0 to mean no target.
    return status < 0 ? status : 1;
}

std::string BandText(const BandCount &count) {
    char target[30];
    char tolerance[30];
    FormatValueCell(target, count.band.targetTenths);
    FormatValueCell(tolerance, count.band.toleranceTenths);
    // The singular text is chosen when the total is 1. %1 is the outside count, %2 the total, and
    // %3 and %4 the formatted target and tolerance.
    return Fill(count.total == 1 ? Tr("KestoArchive", "%1 of 1 reading outside %3 ± %4")
                                 : Tr("KestoArchive", "%1 of %2 readings outside %3 ± %4"),
                count.outside, count.total, target, tolerance);
}
