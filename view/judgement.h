// Whether a reading lies where its form should: inside the form's target
// band (target ± tolerance, both ends inside) and inside its control limits
// (the mean ± 3 SD of a reference range of days). Either may be missing.
//
// The History page and the measurement view judge by the same rules, from
// one copy of the bands and limits that is read from the archive when they
// change, not at every refresh of a download.
#pragma once

#include "formnames.h"

#include "history.h"

enum class Verdict { Inside, Above, Below };

struct FormJudgement {
    bool hasBand = false;
    FormTarget band = {};
    bool hasLimits = false;
    ControlLimits limits = {};
};

// The band and limits of the forms 'W' and 'G'; 'N' has neither.
const FormJudgement &JudgementOf(char form);

// Reads the targets and the control limits of the reference range
// `fromDay` to `toDay` (yyyymmdd) from the archive. 0, or the archive's
// negative code, leaving nothing to judge by.
int LoadJudgement(int fromDay, int toDay);

// Nothing to judge by: no band, no limits (another archive, not read yet).
void ForgetJudgement();

// Above or below when outside the band or the limits (the band judged
// first), else Inside.
Verdict Judge(char form, int tenths);
// Against the band alone: what "outside 55.0 ± 3.0" counts.
Verdict JudgeByBand(char form, int tenths);
// Against the control limits alone: what "outside them" counts.
Verdict JudgeByLimits(char form, int tenths);

// "above" or "below" in the operator's language, "" inside.
const char *VerdictText(Verdict verdict);

// How charts mark the readings outside: red crosses over their points.
FormLook OutsidePointLook();
const char *OutsideSeriesName();
