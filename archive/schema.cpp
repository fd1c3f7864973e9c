// The archive's tables. SQL both SQLite and PostgreSQL take as it stands:
// INTEGER, BIGINT, CHAR and VARCHAR, no automatic keys.
#include "schema_p.h"

#include <iterator>

namespace {

// Version 1: the readings. Day and time are whole numbers (20261206,
// 90503) so that a range of days is a range of numbers in both databases,
// and the key's first column serves queries by day.
const char *const kReadings[] = {"CREATE TABLE readings ("
                                 " taken_day INTEGER NOT NULL,"
                                 " taken_time INTEGER NOT NULL,"
                                 " tenths INTEGER NOT NULL,"
                                 " form CHAR(1) NOT NULL,"
                                 " record_no INTEGER NOT NULL,"
                                 " log_file VARCHAR(260) NOT NULL,"
                                 " download_no INTEGER NOT NULL,"
                                 " download_start BIGINT NOT NULL,"
                                 " PRIMARY KEY (taken_day, taken_time, tenths, form, record_no))",
                                 nullptr};

// Version 2: each form's target value and tolerance, kept with the
// readings they judge.
const char *const kFormTargets[] = {"CREATE TABLE form_targets ("
                                    " form CHAR(1) NOT NULL PRIMARY KEY,"
                                    " target_tenths INTEGER NOT NULL,"
                                    " tolerance_tenths INTEGER NOT NULL)",
                                    nullptr};

} // namespace

const SchemaStep kArchiveSchema[] = {{kReadings}, {kFormTargets}};
const int kArchiveSchemaVersion = static_cast<int>(std::size(kArchiveSchema));
