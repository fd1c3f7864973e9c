/*
 * Holds one band and one set of control limits for each of the forms 'W' and 'G', and judges
 * readings in tenths against them. LoadJudgement fills both forms from the archive, and the Judge
 * functions only read that state. Any other form gets a judgement with neither band nor limits, so
 * all its readings are inside.
 */
#include "judgement.h"

#include "panel.h"
#include "text.h"

#include <cmath>
#include <vector>

namespace {

FormJudgement judgements[2];
const FormJudgement kNothing;

int slotOf(char form) {
    return form == 'W' ? 0 : form == 'G' ? 1 : -1;
}

// Both ends lie inside: with a target of 550 and a tolerance of 30, readings from 520 to 580 are
// inside, 519 is below and 581 above.
Verdict againstBand(const FormTarget &band, int tenths) {
    if (tenths < band.targetTenths - band.toleranceTenths)
        return Verdict::Below;
    if (tenths > band.targetTenths + band.toleranceTenths)
        return Verdict::Above;
    return Verdict::Inside;
}

Verdict againstLimits(const ControlLimits &limits, int tenths) {
    if (tenths < limits.lowerTenths)
        return Verdict::Below;
    if (tenths > limits.upperTenths)
        return Verdict::Above;
    return Verdict::Inside;
}

// Readings are whole tenths and the operator reads the limits to a tenth:
// judged, drawn and told alike, a reading that equals a limit as shown lies
// inside it.
void toShownTenths(ControlLimits &limits) {
    // Limits of 518.4 and 581.6 become 518 and 582, so a reading of 582 is inside.
    limits.lowerTenths = std::round(limits.lowerTenths);
    limits.upperTenths = std::round(limits.upperTenths);
}

} // namespace

const FormJudgement &JudgementOf(char form) {
    const int slot = slotOf(form);
    return slot < 0 ? kNothing : judgements[slot];
}

void ForgetJudgement() {
    for (FormJudgement &judgement : judgements)
        judgement = FormJudgement();
}

int LoadJudgement(int fromDay, int toDay) {
    // Forgetting first leaves nothing to judge by whenever a step below fails.
    ForgetJudgement();
    // One statistics query serves the limits of both forms.
    std::vector<FormStatistics> reference; // both forms' limits from one query
    if (const int status = ArchivedFormStatistics(fromDay, toDay, reference); status < 0)
        return status;
    for (const char form : {'W', 'G'}) {
        FormJudgement &judgement = judgements[slotOf(form)];
        const int banded = GetFormTarget(form, &judgement.band);
        if (banded < 0)
            return banded;
        // A status of 1 means the form has a target; any other non-negative status means it has
        // none.
        judgement.hasBand = banded == 1;
        judgement.hasLimits = ControlLimitsOf(reference, form, &judgement.limits) == 1;
        toShownTenths(judgement.limits);
    }
    return 0;
}

Verdict JudgeByBand(char form, int tenths) {
    const FormJudgement &judgement = JudgementOf(form);
    return judgement.hasBand ? againstBand(judgement.band, tenths) : Verdict::Inside;
}

Verdict JudgeByLimits(char form, int tenths) {
    const FormJudgement &judgement = JudgementOf(form);
    return judgement.hasLimits ? againstLimits(judgement.limits, tenths) : Verdict::Inside;
}

Verdict Judge(char form, int tenths) {
    const Verdict byBand = JudgeByBand(form, tenths);
    // The band decides first: a reading outside both is reported by its side of the band.
    return byBand != Verdict::Inside ? byBand : JudgeByLimits(form, tenths);
}

const char *VerdictText(Verdict verdict) {
    switch (verdict) {
    case Verdict::Above:
        return Tr("KestoView", "above");
    case Verdict::Below:
        return Tr("KestoView", "below");
    default:
        return "";
    }
}

FormLook OutsidePointLook() {
    return {VAL_CROSS, 0xc62828};
}

const char *OutsideSeriesName() {
    return Tr("KestoView", "Outside target or limits");
}
