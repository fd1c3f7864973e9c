// The forms as the panel names them, in the operator's language. The
// cupping sheet keeps its own words for them (FormCellText), whatever the
// language of the panel.
#pragma once

// "Whole Bean" for 'W', "Ground" for 'G', "N/A" for anything else.
const char *ShownFormName(char form);

// How a chart draws the points of a form: each form has its marker as well
// as its colour, so the two stay apart for an operator who does not see the
// colours. 'N' and forms not read share one.
struct FormLook {
    int style;
    int colour;
};
FormLook FormPointLook(char form);

// The statistics row of every record, whatever its form.
const char *AllFormsName();
