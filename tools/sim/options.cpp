#include "options.h"

#include <charconv>
#include <cstdio>
#include <string_view>
#include <vector>

namespace sim {

namespace {

using Apply = bool (*)(Options &, std::string_view value);

struct OptionSpec {
    const char *name;     // without the leading "--"
    const char *argument; // nullptr for a flag
    const char *help;
    Apply apply; // false: the value is not acceptable
};

template <typename T> bool parseNumber(std::string_view text, T lo, T hi, T &value) {
    const char *end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && value >= lo && value <= hi;
}

std::vector<std::string_view> splitList(std::string_view text) {
    std::vector<std::string_view> items;
    for (;;) {
        auto comma = text.find(',');
        items.push_back(text.substr(0, comma));
        if (comma == std::string_view::npos) {
            return items;
        }
        text.remove_prefix(comma + 1);
    }
}

// "65.3", "105", "0.5" -> tenths; the analyser shows 0.0 to 999.9.
bool parseTenths(std::string_view text, int &tenths) {
    auto point = text.find('.');
    int whole = 0;
    int decimal = 0;
    if (!parseNumber(text.substr(0, point), 0, 999, whole)) {
        return false;
    }
    if (point != std::string_view::npos &&
        (text.size() != point + 2 || !parseNumber(text.substr(point + 1), 0, 9, decimal))) {
        return false;
    }
    tenths = whole * 10 + decimal;
    return true;
}

// "2026-12-31T23:59:30"
bool parseStamp(std::string_view text, std::chrono::sys_seconds &stamp) {
    using namespace std::chrono;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    char tail = 0;
    std::string copy(text);
    if (std::sscanf(copy.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &tail) !=
        6) {
        return false;
    }
    year_month_day date{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    if (!date.ok() || y < 1000 || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59) {
        return false;
    }
    stamp = sys_days{date} + hours{h} + minutes{mi} + seconds{s};
    return true;
}

// --reply takes \n, \r, \t and \\ so that line ends fit on a command line.
bool unescape(std::string_view text, std::string &out) {
    out.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        char next = i + 1 < text.size() ? text[++i] : '\0';
        switch (next) {
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        case 't':
            out += '\t';
            break;
        case '\\':
            out += '\\';
            break;
        default:
            return false;
        }
    }
    return true;
}

bool applyChunk(Options &o, std::string_view v) {
    ChunkSpec &c = o.session.chunks;
    if (v.starts_with("random:")) {
        c.random = true;
        return parseNumber<std::uint64_t>(v.substr(7), 0, UINT64_MAX, c.seed);
    }
    c.random = false;
    return parseNumber<std::size_t>(v, 1, 65536, c.size);
}

bool applyForms(Options &o, std::string_view v) {
    auto &forms = o.session.stream.forms;
    forms.clear();
    for (std::string_view item : splitList(v)) {
        Form form;
        if (item.size() != 1 || !formFromLetter(item[0], form)) {
            return false;
        }
        forms.push_back(form);
    }
    return true;
}

bool applyValues(Options &o, std::string_view v) {
    auto &values = o.session.stream.valuesTenths;
    values.clear();
    for (std::string_view item : splitList(v)) {
        int tenths = 0;
        if (!parseTenths(item, tenths)) {
            return false;
        }
        values.push_back(tenths);
    }
    return true;
}

bool applyPieces(Options &o, std::string_view v) {
    auto &pieces = o.session.reply.pieces;
    pieces.clear();
    for (std::string_view item : splitList(v)) {
        std::size_t size = 0;
        if (!parseNumber<std::size_t>(item, 1, 4096, size)) {
            return false;
        }
        pieces.push_back(size);
    }
    return true;
}

bool applyFault(Options &o, std::string_view v) {
    std::string ignored;
    return parseFault(v, o.session.stream.faults, ignored);
}

const OptionSpec kOptions[] = {
    {"port", "N", "link the port as COM<N>, N from 1 to 50 (default 1)",
     [](Options &o, std::string_view v) { return parseNumber(v, 1, 50, o.port); }},
    {"ports-dir", "DIR",
     "folder for the link (default $XDG_DATA_HOME/kesto/ports,\n"
     "or ~/.local/share/kesto/ports); created if missing",
     [](Options &o, std::string_view v) {
         o.portsDir = v;
         return !v.empty();
     }},
    {"count", "N", "records announced and sent per stream, 0 to 999 (default 150)",
     [](Options &o, std::string_view v) { return parseNumber(v, 0, 999, o.session.stream.count); }},
    {"baud", "B",
     "pace output as an 8N1 line at B baud, ten bit times a byte\n"
     "(default 19200); 0 sends as fast as the host reads",
     [](Options &o, std::string_view v) { return parseNumber(v, 0L, 4000000L, o.session.baud); }},
    {"chunk", "N|random:SEED",
     "write N bytes at a time, 1 to 65536 (default 16), or sizes\n"
     "from 1 to 512 drawn by a generator seeded with SEED",
     applyChunk},
    {"forms", "LIST",
     "form words cycled over the records of a stream, from\n"
     "W (Whole Bean), G (Ground), N (No_form) (default W,G)",
     applyForms},
    {"values", "LIST",
     "colour values cycled over the records, 0.0 to 999.9,\n"
     "e.g. 65.3,105.3,6.5 (default: seeded random 40.0 to 120.0)",
     applyValues},
    {"start", "STAMP",
     "date and time of the first record, YYYY-MM-DDTHH:MM:SS\n"
     "(default 2026-12-06T09:05:03); each next record is 20 to 90 s later",
     [](Options &o, std::string_view v) { return parseStamp(v, o.session.stream.start); }},
    {"seed", "S", "seed for values, time steps and garbage (default 1)",
     [](Options &o, std::string_view v) {
         return parseNumber<std::uint64_t>(v, 0, UINT64_MAX, o.session.stream.seed);
     }},
    {"reply", "TEXT", "handshake reply, with \\r \\n \\t \\\\ escapes (default \"Connect\\r\\n\")",
     [](Options &o, std::string_view v) { return unescape(v, o.session.reply.text); }},
    {"reply-pieces", "LIST",
     "send the reply in parts of these sizes, e.g. 2,2,3 sends\n"
     "\"Co\", \"nn\", \"ect\\r\\n\"; the rest of the reply is the last part",
     applyPieces},
    {"piece-gap", "MS", "pause between reply parts, 0 to 60000 ms (default 150)",
     [](Options &o, std::string_view v) {
         return parseNumber(v, 0, 60000, o.session.reply.pieceGapMs);
     }},
    {"silent", nullptr, "never answer the handshake, as a port with no analyser",
     [](Options &o, std::string_view) {
         o.session.reply.silent = true;
         return true;
     }},
    {"fault", "F", "play a fault (repeatable), F one of:", applyFault},
    {"sent", "FILE", "append every stream byte sent (not the handshake reply) to FILE",
     [](Options &o, std::string_view v) {
         o.sentPath = v;
         return !v.empty();
     }},
    {"received", "FILE", "append every byte received to FILE",
     [](Options &o, std::string_view v) {
         o.receivedPath = v;
         return !v.empty();
     }},
    {"exit-after-stream", nullptr, "exit once the host has read the first stream",
     [](Options &o, std::string_view) {
         o.session.exitAfterStream = true;
         return true;
     }},
    {"verbose", nullptr, "tell each handshake, command and stream on stderr",
     [](Options &o, std::string_view) {
         o.session.verbose = true;
         return true;
     }},
    {"help", nullptr, "show this text and exit", nullptr},
};

const OptionSpec *findOption(std::string_view name) {
    for (const OptionSpec &spec : kOptions) {
        if (name == spec.name) {
            return &spec;
        }
    }
    return nullptr;
}

// Checks that need more than one option.
bool checkTogether(const Options &o, std::string &error) {
    const StreamSettings &s = o.session.stream;
    if (s.count + s.faults.extraMarks > 999) {
        error = "--count plus extra-marks must not pass 999 records";
        return false;
    }
    return true;
}

} // namespace

ParseResult parseOptions(int argc, char **argv, Options &options, std::string &error) {
    options.session.stream.start = defaultStart();
    for (int i = 1; i < argc; ++i) {
        std::string_view word = argv[i];
        auto equals = word.find('=');
        const OptionSpec *spec =
            word.starts_with("--") ? findOption(word.substr(2, equals - 2)) : nullptr;
        if (spec == nullptr) {
            error = "unknown option '" + std::string(word) + "'";
            return ParseResult::Error;
        }
        if (spec->apply == nullptr) {
            return ParseResult::Help;
        }
        std::string_view value;
        if (equals != std::string_view::npos) {
            value = word.substr(equals + 1);
        } else if (spec->argument != nullptr) {
            if (++i == argc) {
                error = "--" + std::string(spec->name) + " needs " + spec->argument;
                return ParseResult::Error;
            }
            value = argv[i];
        }
        bool flagWithValue = spec->argument == nullptr && equals != std::string_view::npos;
        if (flagWithValue || !spec->apply(options, value)) {
            error = "bad value for --" + std::string(spec->name) + ": '" + std::string(value) + "'";
            return ParseResult::Error;
        }
    }
    return checkTogether(options, error) ? ParseResult::Run : ParseResult::Error;
}

void printHelp(std::FILE *out) {
    std::fputs("usage: kesto-analyser-sim [OPTION]...\n"
               "Plays the roast-colour analyser on a pseudo-terminal linked as COM<N>.\n"
               "Once ready it prints one line, \"ready COM<N> <device>\", and answers\n"
               "\"\\nM-CON \\n\" with the reply, and each other non-empty line with a\n"
               "measurement stream. SIGINT or SIGTERM ends it and removes the link.\n\n",
               out);
    for (const OptionSpec &spec : kOptions) {
        std::string head = std::string("  --") + spec.name;
        if (spec.argument != nullptr) {
            head += std::string(" ") + spec.argument;
        }
        std::fprintf(out, "%s\n", head.c_str());
        for (std::string_view help = spec.help; !help.empty();) {
            auto newline = help.find('\n');
            std::fprintf(out, "      %.*s\n", static_cast<int>(help.substr(0, newline).size()),
                         help.data());
            help.remove_prefix(newline == std::string_view::npos ? help.size() : newline + 1);
        }
        if (spec.apply == applyFault) {
            std::fputs(faultHelp(), out);
        }
    }
    std::fputs("\nExit status: 0 when stopped or done, 1 when the port cannot be set up\n"
               "or the line fails, 2 for a bad command line.\n",
               out);
}

} // namespace sim
