#include "text.h"

#include "text_p.h"

#include <QCoreApplication>

#include <map>
#include <string>
#include <tuple>

namespace {

// Bumped whenever the translations change, so a text is translated again in
// the new language while the pointers handed out before stay valid.
int translationRound = 0;

} // namespace

void kesto::text::translationsChanged() {
    ++translationRound;
}

const char *Tr(const char *context, const char *text) {
    if (context == nullptr || text == nullptr)
        return text == nullptr ? "" : text;
    // Each text is translated once per round; its UTF-8 bytes stay here for
    // the run, so callers can hold the pointer as they would a literal.
    static std::map<std::tuple<int, std::string, std::string>, std::string> translated;
    const auto key = std::make_tuple(translationRound, std::string(context), std::string(text));
    auto found = translated.find(key);
    if (found == translated.end()) {
        const QString shown = QCoreApplication::translate(context, text);
        found = translated.emplace(key, shown.toUtf8().toStdString()).first;
    }
    return found->second.c_str();
}

std::string Sentences(std::string_view first, std::string_view second) {
    std::string joined(first);
    if (!joined.empty() && !second.empty())
        joined += ' ';
    joined.append(second);
    return joined;
}

std::string FillText(std::string_view text, std::initializer_list<std::string_view> values) {
    std::string filled;
    filled.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool marker =
            text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9';
        const std::size_t n = marker ? static_cast<std::size_t>(text[i + 1] - '1') : 0;
        if (!marker || n >= values.size()) {
            filled += text[i];
            continue;
        }
        filled += values.begin()[n];
        ++i;
    }
    return filled;
}
