// kesto-analyser-sim: the roast-colour analyser, played on a pseudo-terminal.
//
//   $ kesto-analyser-sim --port 1 --count 3
//   ready COM1 /dev/pts/4
//   (host writes "\nM-CON \n", reads "Connect\r\n";
//    host writes "\nMEASURE\n", reads "Data:003\r\nNO001 Date:2026/12/06 ...")
//
// Sets up the port and its link, prints the ready line tests wait for, plays
// the analyser until stopped, and always removes the link on the way out.
#include "options.h"
#include "port_link.h"
#include "protocol.h"
#include "pty_port.h"
#include "signals.h"

#include "kesto_version.h"

#include <cstdio>

namespace {

int fail(const std::string &message) {
    std::fprintf(stderr, "kesto-analyser-sim: %s\n", message.c_str());
    return 1;
}

int play(const sim::Options &options) {
    std::string error;
    sim::ByteLog sent;
    sim::ByteLog received;
    if (!sent.open(options.sentPath, error) || !received.open(options.receivedPath, error)) {
        return fail(error);
    }
    sim::PtyPort port;
    if (!sim::openPty(port, error)) {
        return fail(error);
    }
    std::string dir = options.portsDir.empty() ? sim::defaultPortsDir() : options.portsDir;
    if (dir.empty()) {
        sim::closePty(port);
        return fail("no ports folder: neither XDG_DATA_HOME nor HOME names one; use --ports-dir");
    }
    std::string link = sim::createPortLink(dir, options.port, port.slavePath, error);
    if (link.empty()) {
        sim::closePty(port);
        return fail(error);
    }
    std::printf("ready COM%d %s\n", options.port, port.slavePath.c_str());
    std::fflush(stdout);

    int status = sim::runSession(options.session, port, sent, received);
    sim::removePortLink(link, port.slavePath);
    sim::closePty(port);
    return status;
}

} // namespace

int main(int argc, char **argv) {
    sim::Options options;
    std::string error;
    switch (sim::parseOptions(argc, argv, options, error)) {
    case sim::ParseResult::Help:
        sim::printHelp(stdout);
        return 0;
    case sim::ParseResult::Version:
        std::printf("kesto-analyser-sim %s\n", KESTO_VERSION);
        return 0;
    case sim::ParseResult::Error:
        std::fprintf(stderr, "kesto-analyser-sim: %s\nTry 'kesto-analyser-sim --help'.\n",
                     error.c_str());
        return 2;
    case sim::ParseResult::Run:
        break;
    }
    sim::installStopHandlers();
    return play(options);
}
