/*
 * Reads the command line against one table of option specifications, each with a name, an optional
 * argument label, help text and a function that stores the value into Options. parseOptions and
 * printHelp both walk this table, so a new row adds both the option and its help. Options are
 * applied in the order given, so a later value overwrites an earlier one unless the stored field
 * accumulates. The check that involves two options runs only after every argument has been
 * applied.
 */
#include "options.h"

#include "option_values.h"
#include "portsfolder.h"

#include <cstdint>
#include <cstdio>
#include <string_view>

namespace sim {

namespace {

using Apply = bool (*)(Options &, std::string_view value);

struct OptionSpec {
    const char *name;     // without the leading "--"
    const char *argument; // nullptr for a flag
    const char *help;
    // A null apply marks help and version, which parseOptions answers at once instead of storing
    // anything.
    Apply apply; // false: the value is not acceptable
};

// "random:SEED" switches to random chunk sizes and stores the seed, and any other text sets a
// fixed size. The mode is set before the number is checked, but a refused value ends the parse
// with an error.
bool applyChunk(Options &o, std::string_view v) {
    ChunkSpec &c = o.session.chunks;
    if (v.starts_with("random:")) {
        c.random = true;
        // The 7 characters skipped are "random:", so "random:42" gives the seed 42; any 64-bit
        // value is accepted.
        return parseNumber<std::uint64_t>(v.substr(7), 0, UINT64_MAX, c.seed);
    }
    c.random = false;
    return parseNumber<std::size_t>(v, 1, 65536, c.size);
}

bool applyFault(Options &o, std::string_view v) {
    // The message from parseFault is dropped because parseOptions reports every refused value the
    // same way, naming the option and the text.
    std::string ignored;
    return parseFault(v, o.session.stream.faults, ignored);
}

const OptionSpec kOptions[] = {
    {"port", "N", "link the port as COM<N>, N from 1 to 50 (default 1)",
     [](Options &o, std::string_view v) {
         // The bounds come from the kesto::ports constants, while the help text states 1 to 50, so
         // the two must be kept in step by hand.
         return parseNumber(v, kesto::ports::kFirstPort, kesto::ports::kLastPort, o.port);
     }},
    {"ports-dir", "DIR",
     "folder for the link (default the program's: $XDG_DATA_HOME/kesto/ports\n"
     "for an absolute XDG_DATA_HOME, else ~/.local/share/kesto/ports);\n"
     "created if missing",
     [](Options &o, std::string_view v) {
         // "--ports-dir=" with nothing after it is refused, so an empty portsDir always means the
         // default folder.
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
     [](Options &o, std::string_view v) {
         // Each item must be a single letter that formFromLetter accepts: "W,G" gives two forms,
         // while "WG" or "W,,G" is refused.
         return parseList(v, o.session.stream.forms, [](std::string_view item, Form &form) {
             return item.size() == 1 && formFromLetter(item[0], form);
         });
     }},
    {"values", "LIST",
     "colour values cycled over the records, 0.0 to 999.9,\n"
     "e.g. 65.3,105.3,6.5 (default: seeded random 40.0 to 120.0)",
     [](Options &o, std::string_view v) {
         // parseTenths serves directly as the item reader, so "65.3,105.3" fills the list with 653
         // and 1053.
         return parseList(v, o.session.stream.valuesTenths, parseTenths);
     }},
    {"start", "STAMP",
     "date and time of the first record, YYYY-MM-DDTHH:MM:SS\n"
     "(default 2026-12-06T09:05:03); each next record is 20 to 90 s later",
     [](Options &o, std::string_view v) { return parseStamp(v, o.session.stream.start); }},
    {"seed", "S", "seed for values, time steps and garbage (default 1)",
     [](Options &o, std::string_view v) {
         // from_chars refuses a sign, so a negative seed fails rather than wrapping round.
         return parseNumber<std::uint64_t>(v, 0, UINT64_MAX, o.session.stream.seed);
     }},
    {"reply", "TEXT", "handshake reply, with \\r \\n \\t \\\\ escapes (default \"Connect\\r\\n\")",
     [](Options &o, std::string_view v) { return unescape(v, o.session.reply.text); }},
    {"reply-pieces", "LIST",
     "send the reply in parts of these sizes, e.g. 2,2,3 sends\n"
     "\"Co\", \"nn\", \"ect\\r\\n\"; the rest of the reply is the last part",
     [](Options &o, std::string_view v) {
         // Each part size runs from 1 to 4096 bytes, and "2,2,3" gives {2, 2, 3}.
         return parseList(v, o.session.reply.pieces, [](std::string_view item, std::size_t &size) {
             return parseNumber<std::size_t>(item, 1, 4096, size);
         });
     }},
    {"piece-gap", "MS", "pause between reply parts, 0 to 60000 ms (default 150)",
     [](Options &o, std::string_view v) {
         return parseNumber(v, 0, 60000, o.session.reply.pieceGapMs);
     }},
    {"reply-delay", "MS",
     "pause before the reply, 0 to 60000 ms (default 0); a greeting\n"
     "that comes during a stream is answered only after the stream",
     [](Options &o, std::string_view v) {
         return parseNumber(v, 0, 60000, o.session.reply.delayMs);
     }},
    {"silent", nullptr, "never answer the handshake, as a port with no analyser",
     [](Options &o, std::string_view) {
         // The value is ignored because "--silent=x" is refused in parseOptions before apply runs.
         o.session.reply.silent = true;
         return true;
     }},
    {"fault", "F", "play a fault (repeatable), F one of:", applyFault},
    {"sent", "FILE", "append every stream byte sent (not the handshake reply) to FILE",
     [](Options &o, std::string_view v) {
         // An empty FILE is refused, so an empty path in Options always means the ByteLog stays
         // off.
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
    {"version", nullptr, "show the version and exit", nullptr},
};

// A linear search for an exact name, with no prefix matching, so "cou" finds nothing.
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
    // --count 998 with --fault extra-marks:2 would send 1000 records, more than three-digit record
    // numbers can hold, so the pair is refused even though each is in range alone.
    if (s.count + s.faults.extraMarks > 999) {
        error = "--count plus extra-marks must not pass 999 records";
        return false;
    }
    return true;
}

} // namespace

ParseResult parseOptions(int argc, char **argv, Options &options, std::string &error) {
    for (int i = 1; i < argc; ++i) {
        std::string_view word = argv[i];
        // For "--count=5", equals is 7 and the name is word.substr(2, 5) = "count". Without '=',
        // equals is npos, so the length npos - 2 takes the rest of the word.
        auto equals = word.find('=');
        const OptionSpec *spec =
            word.starts_with("--") ? findOption(word.substr(2, equals - 2)) : nullptr;
        // Anything that does not start with "--", including a bare file name or "-h", is reported
        // as unknown, since the simulator takes no positional arguments.
        if (spec == nullptr) {
            error = "unknown option '" + std::string(word) + "'";
            return ParseResult::Error;
        }
        // Help and version return at once, so any arguments after them, even bad ones, are never
        // looked at.
        if (spec->apply == nullptr) {
            return std::string_view(spec->name) == "version" ? ParseResult::Version
                                                             : ParseResult::Help;
        }
        std::string_view value;
        if (equals != std::string_view::npos) {
            value = word.substr(equals + 1);
        } else if (spec->argument != nullptr) {
            // The next argument is taken as the value even if it starts with "--", so "--count
            // --verbose" reads "--verbose" as the count and fails there.
            if (++i == argc) {
                error = "--" + std::string(spec->name) + " needs " + spec->argument;
                return ParseResult::Error;
            }
            value = argv[i];
        }
        // A flag given with '=', such as "--silent=1", is refused, and the || keeps apply from
        // running for it.
        bool flagWithValue = spec->argument == nullptr && equals != std::string_view::npos;
        if (flagWithValue || !spec->apply(options, value)) {
            error = "bad value for --" + std::string(spec->name) + ": '" + std::string(value) + "'";
            return ParseResult::Error;
        }
    }
    // The cross check runs only after every argument, so the order of --count and --fault does not
    // affect it.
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
        // A help text may hold several lines separated by '\n'. Each line, including the piece
        // after the last newline, is printed indented on its own line, and %.*s prints just that
        // line's length from help.data().
        for (std::string_view help = spec.help; !help.empty();) {
            auto newline = help.find('\n');
            std::fprintf(out, "      %.*s\n", static_cast<int>(help.substr(0, newline).size()),
                         help.data());
            help.remove_prefix(newline == std::string_view::npos ? help.size() : newline + 1);
        }
        // The fault row is found by its apply pointer, and the list of faults is printed right
        // after its own help lines.
        if (spec.apply == applyFault) {
            std::fputs(faultHelp(), out);
        }
    }
    std::fputs("\nExit status: 0 when stopped or done, 1 when the port cannot be set up\n"
               "or the line fails, 2 for a bad command line.\n",
               out);
}

} // namespace sim
