// The program's texts in the operator's language.
//
//   SetCtrlVal(panel, PANEL_MESSAGE, Tr("export", "No workbook was saved."));
//   show(Fill(Tr("connection", "Connected to %1"), PortAndDevice(port)));
//
// `context` groups the texts for the translators (the part of the program
// that says them); `text` is the English text, which is also what is shown
// when the operator's language has no translation, and in the command-line
// tools. Translations are Qt's (.qm files made from .ts files by lrelease);
// the panel loads the one for the system's locale when it starts. The
// result is UTF-8 and stays valid for the whole run.
//
// A text that names values takes them as %1 to %9, which a translation may
// put in another order; Fill puts them in. Keeping the placeholders out of
// printf's hands means a translation with a placeholder too many or too few
// shows a wrong text, never reads a wrong argument.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

const char *Tr(const char *context, const char *text);

// `text` with each %n (n from 1 to 9) replaced by the n-th of `values`; a
// %n with no value, and any other %, stays as it is.
std::string FillText(std::string_view text, std::initializer_list<std::string_view> values);

// `one` when `count` is 1, else `many`: a text that counts things, in the
// singular and the plural (English and Spanish need no other forms). Either
// may name the count as %1 for Fill.
//   Fill(OneOrMany(n, Tr("archive", "1 log file"), Tr("archive", "%1 log files")), n)
inline const char *OneOrMany(int count, const char *one, const char *many) {
    return count == 1 ? one : many;
}

// `first` and `second` as one text, a space between them when both have
// words: the sentences of a message that says more than one thing.
std::string Sentences(std::string_view first, std::string_view second);

namespace kesto::text {
inline std::string valueText(int value) {
    return std::to_string(value);
}
inline std::string valueText(long value) {
    return std::to_string(value);
}
inline std::string_view valueText(std::string_view value) {
    return value;
}
} // namespace kesto::text

// FillText for values that are texts or whole numbers (written in digits).
template <typename... Values> std::string Fill(std::string_view text, const Values &...values) {
    using kesto::text::valueText;
    // The temporaries made for numbers live until the end of this statement.
    return FillText(text, {std::string_view(valueText(values))...});
}
