// The forms as the panel names them, in the operator's language. The
// cupping sheet keeps its own words for them (FormCellText), whatever the
// language of the panel.
#pragma once

// "Whole Bean" for 'W', "Ground" for 'G', "N/A" for anything else.
const char *ShownFormName(char form);

// The statistics row of every record, whatever its form.
const char *AllFormsName();
