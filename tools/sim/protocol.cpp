/*
 * Plays the analyser over the pty master. run() waits for input, and readInput() logs every byte
 * it receives and passes it to a LineSplitter. handleLine() answers "M-CON" with the reply parts
 * and any other non-empty line with a fresh stream from the StreamGenerator. Replies and streams
 * both go out through the one PacedWriter, so they share its pacing. Each step returns a Next
 * value; the first one that is not Continue ends the session, Finish giving status 0 and Fail 1.
 */
#include "protocol.h"

#include <cerrno>
#include <cstdio>
#include <poll.h>
#include <unistd.h>

namespace sim {

namespace {

// A host that never sends "\n" must not make the line grow without end.
constexpr std::size_t kMaxLine = 256;

// Bytes the host has not read when the line is to end get this long to go.
constexpr auto kReadByHostTimeout = std::chrono::seconds(5);

// Strips spaces, tabs and "\r" from both ends, so " M-CON\r" becomes "M-CON"; text made only of
// blanks gives "".
std::string trimmed(std::string_view text) {
    const char *blanks = " \t\r";
    auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) {
        return "";
    }
    auto last = text.find_last_not_of(blanks);
    return std::string(text.substr(first, last - first + 1));
}

enum class Next { Continue, Finish, Fail };

class Session {
public:
    Session(const SessionSettings &settings, PtyPort &port, ByteLog &sent, ByteLog &received)
        : settings_(settings), port_(port), sent_(sent), received_(received),
          writer_(port.master, settings.baud, settings.chunks), streams_(settings.stream) {}

    int run();

private:
    Next readInput();
    Next handleLine(const std::string &line);
    Next sendReply();
    Next sendStream();
    // A write cut short by a stop ends the session with status 0; any other write failure gives
    // status 1.
    Next failedWrite() const { return stopRequested() ? Next::Finish : Next::Fail; }
    void note(const char *what, const std::string &detail) const;

    const SessionSettings &settings_;
    PtyPort &port_;
    ByteLog &sent_;
    ByteLog &received_;
    PacedWriter writer_;
    StreamGenerator streams_;
    LineSplitter lines_;
};

int Session::run() {
    for (;;) {
        // With no deadline, only Ready, Stopped or Failed can come back; Failed ends the session
        // with status 1.
        WaitResult wait = waitFor(port_.master, POLLIN, std::nullopt);
        if (wait == WaitResult::Stopped) {
            return 0;
        }
        Next next = wait == WaitResult::Ready ? readInput() : Next::Fail;
        if (next != Next::Continue) {
            return next == Next::Finish ? 0 : 1;
        }
    }
}

Next Session::readInput() {
    char buffer[512];
    ssize_t n = read(port_.master, buffer, sizeof buffer);
    if (n < 0) {
        return errno == EAGAIN || errno == EINTR ? Next::Continue : Next::Fail;
    }
    std::string_view bytes(buffer, static_cast<std::size_t>(n));
    // The bytes are logged before any line is handled, so the received copy holds them even when
    // one of those lines ends the session.
    received_.append(bytes);
    for (const std::string &line : lines_.feed(bytes)) {
        Next next = handleLine(line);
        if (next != Next::Continue) {
            return next;
        }
    }
    return Next::Continue;
}

Next Session::handleLine(const std::string &line) {
    if (line.empty()) {
        return Next::Continue;
    }
    if (line == "M-CON") {
        return sendReply();
    }
    note("command", line);
    return sendStream();
}

Next Session::sendReply() {
    if (settings_.reply.silent) {
        note("handshake", "not answered (--silent)");
        return Next::Continue;
    }
    note("handshake", "answered");
    auto parts = replyParts(settings_.reply);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // The first part waits delayMs and each later one pieceGapMs: pieces {3,2} with the
        // default text and gap send "Con" at once, "ne" 150 ms later, then "ct\r\n" 150 ms after
        // that.
        const int pauseMs = i > 0 ? settings_.reply.pieceGapMs : settings_.reply.delayMs;
        if (pauseMs > 0 && !sleepUntil(Clock::now() + std::chrono::milliseconds(pauseMs))) {
            return Next::Finish;
        }
        // Reply bytes are not copied to the sent log, which therefore holds the streams alone.
        if (!writer_.write(parts[i], nullptr)) {
            return failedWrite();
        }
    }
    return Next::Continue;
}

Next Session::sendStream() {
    Stream stream = streams_.next();
    if (!writer_.write(stream.bytes, &sent_)) {
        return failedWrite();
    }
    note("stream sent, records", std::to_string(stream.records));
    // Before a hang-up or an exit, the host gets up to five seconds to read what was sent.
    if (stream.end == StreamEnd::HangUp || settings_.exitAfterStream) {
        waitUntilReadByHost(port_, Clock::now() + kReadByHostTimeout);
    }
    if (stream.end == StreamEnd::HangUp) {
        note("hang-up", port_.slavePath);
        closePty(port_);
        return Next::Finish;
    }
    return settings_.exitAfterStream ? Next::Finish : Next::Continue;
}

void Session::note(const char *what, const std::string &detail) const {
    if (settings_.verbose) {
        std::fprintf(stderr, "kesto-analyser-sim: %s: %s\n", what, detail.c_str());
    }
}

} // namespace

std::vector<std::string> LineSplitter::feed(std::string_view bytes) {
    std::vector<std::string> lines;
    for (char c : bytes) {
        if (c == '\n') {
            lines.push_back(trimmed(partial_));
            partial_.clear();
        } else if (partial_.size() < kMaxLine) {
            partial_ += c;
        }
    }
    return lines;
}

std::vector<std::string> replyParts(const ReplySettings &reply) {
    std::vector<std::string> parts;
    std::string_view rest = reply.text;
    for (std::size_t size : reply.pieces) {
        if (rest.empty()) {
            break;
        }
        // substr clamps a size that runs past the end, and only the part's real length is removed
        // from the rest.
        parts.emplace_back(rest.substr(0, size));
        rest.remove_prefix(parts.back().size());
    }
    // Whatever the listed sizes did not cover goes out as one last part; with no pieces listed,
    // that is the whole text.
    if (!rest.empty()) {
        parts.emplace_back(rest);
    }
    return parts;
}

int runSession(const SessionSettings &settings, PtyPort &port, ByteLog &sent, ByteLog &received) {
    Session session(settings, port, sent, received);
    return session.run();
}

} // namespace sim
