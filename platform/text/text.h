// The program's texts in the operator's language.
//
//   SetCtrlVal(panel, PANEL_MESSAGE, Tr("export", "No records in %s"));
//
// `context` groups the texts for the translators (the layer that says
// them); `text` is the English text, which is also what is shown when the
// operator's language has no translation, and in the command-line tools.
// Translations are Qt's (.qm files made from .ts files by lrelease); the
// panel loads the one for the system's locale when it starts. The result
// is UTF-8 and stays valid for the whole run. Formats keep their
// conversions in the same order, so a translated format takes the same
// arguments.
#pragma once

const char *Tr(const char *context, const char *text);
