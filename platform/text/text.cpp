#include "text.h"

#include <QCoreApplication>

#include <map>
#include <string>
#include <utility>

const char *Tr(const char *context, const char *text) {
    if (context == nullptr || text == nullptr)
        return text == nullptr ? "" : text;
    // Each text is translated once; its UTF-8 bytes stay here for the run,
    // so callers can hold the pointer as they would a literal.
    static std::map<std::pair<std::string, std::string>, std::string> translated;
    const auto key = std::make_pair(std::string(context), std::string(text));
    auto found = translated.find(key);
    if (found == translated.end()) {
        const QString shown = QCoreApplication::translate(context, text);
        found = translated.emplace(key, shown.toUtf8().toStdString()).first;
    }
    return found->second.c_str();
}
