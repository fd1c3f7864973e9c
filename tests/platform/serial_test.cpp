// The serial line: exact chunking through the memory device, and the real
// QSerialPort path on pseudo-terminals linked as COM<n> in a temporary
// ports folder.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "serial.h"
#include "serialendpoint_p.h"
#include "temp_folder.h"
#include "testing.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Opens at 19200 baud with parity 0, 8 data bits, 1 stop bit, the given input queue size and 512
// as the last argument. These are the same positions as the fields of the settings cases further
// down.
int openAt19200(int port, const char *name, int inputQueueSize = 512) {
    return OpenComConfig(port, name, 19200, 0, 8, 1, inputQueueSize, 512);
}

// The buffer is sized to the count (negative counts become 0). It is then cut to what ComRd
// returned, so a failed or empty read gives an empty string.
std::string readCom(int port, int count) {
    std::string bytes(static_cast<size_t>(std::max(count, 0)), '\0');
    const int got = ComRd(port, bytes.data(), count);
    bytes.resize(static_cast<size_t>(std::max(got, 0)));
    return bytes;
}

// --- The memory device -------------------------------------------------------

class MemorySerialTest : public testing::Test {
protected:
    // Closes every port from 1 to kMaxComPort and detaches all memory devices, so no port held or
    // device attached in one test reaches the next. Closing a port that is not open just returns a
    // code that is ignored here.
    void TearDown() override {
        for (int port = 1; port <= kMaxComPort; ++port)
            CloseCom(port);
        DetachMemorySerialDevices();
    }
    // The fixture keeps no reference to the device, so the test holds the returned pointer to
    // script chunks and inspect what was written and opened.
    std::shared_ptr<MemorySerialDevice> attach(int port) {
        auto device = std::make_shared<MemorySerialDevice>();
        AttachMemorySerialDevice(port, device);
        return device;
    }
};

// The device hands out "abc", "", "0123456789" as chunks, and the port's input queue size is 4.
// The query results show a half-read chunk keeping its rest in front, and the empty chunk giving
// one query of 0. They also show the queue size capping what GetInQLen reports, while a read of 10
// takes the six bytes left in its chunk.
TEST_F(MemorySerialTest, QueriesAndReadsFollowTheChunksExactly) {
    auto device = attach(7);
    device->chunks = {"abc", "", "0123456789"};
    ASSERT_EQ(openAt19200(7, "", 4), 0);

    // count < 0: a query (GetInQLen); otherwise a read of that many bytes.
    struct Step {
        int count;
        int result;
        std::string bytes;
    } steps[] = {
        {-1, 3, ""}, {2, 2, "ab"},      // a partly read chunk keeps its rest in front
        {-1, 1, ""}, {1, 1, "c"},       //
        {-1, 0, ""},                    // the empty chunk: one quiet query
        {-1, 4, ""}, {4, 4, "0123"},    // the queue size caps the report...
        {-1, 4, ""}, {10, 6, "456789"}, // ...not the read, which stays in its chunk
        {-1, 0, ""}, {5, 0, ""},
    };
    // Negative counts are queries; any other count is a read, checked both for its result and for
    // the bytes it filled.
    for (size_t i = 0; i < std::size(steps); ++i) {
        const Step &step = steps[i];
        if (step.count < 0) {
            EXPECT_EQ(GetInQLen(7), step.result) << "step " << i;
            continue;
        }
        // Only as many bytes as the read returned are compared; the rest of the buffer stays zero.
        std::string bytes(static_cast<size_t>(step.count), '\0');
        EXPECT_EQ(ComRd(7, bytes.data(), step.count), step.result) << "step " << i;
        EXPECT_EQ(bytes.substr(0, static_cast<size_t>(std::max(step.result, 0))), step.bytes)
            << "step " << i;
    }
}

// FlushInQ drops every chunk still queued, the empty one included. The afterWrite chunks then
// become the queue as soon as the first write reaches the device.
TEST_F(MemorySerialTest, FlushDropsWhatWaitsAndAWriteBringsTheAnswer) {
    auto device = attach(7);
    device->chunks = {"stale", "", "tail"};
    device->afterWrite = {"Conn", "ect"};
    ASSERT_EQ(openAt19200(7, ""), 0);
    EXPECT_EQ(FlushInQ(7), 0);
    EXPECT_EQ(GetInQLen(7), 0);
    EXPECT_EQ(FlushInQ(7), 0) << "an empty queue flushes too";

    // After this one-byte write afterWrite is already empty, so the later seven-byte write adds
    // nothing to the queue.
    EXPECT_EQ(ComWrtByte(7, '\n'), 1);
    EXPECT_TRUE(device->afterWrite.empty()) << "the first write brings the whole answer";
    EXPECT_EQ(ComWrt(7, "M-CON \n", 7), 7);
    EXPECT_EQ(GetInQLen(7), 4);
    EXPECT_EQ(readCom(7, 4), "Conn");
    EXPECT_EQ(GetInQLen(7), 3);
    EXPECT_EQ(readCom(7, 3), "ect");
    EXPECT_EQ(GetInQLen(7), 0);
}

// Writes append to the device's written text. Each successful open, including one of a port
// already held, increments opens, while closing does not.
TEST_F(MemorySerialTest, OpensCountAndWritesAppend) {
    auto device = attach(7);
    ASSERT_EQ(openAt19200(7, "COM3"), 0) << "an attached device is used whatever the name";
    // 0x10A keeps only its low byte 0x0A, the newline that begins written below.
    EXPECT_EQ(ComWrtByte(7, 0x10A), 1) << "only the low byte is sent";
    EXPECT_EQ(ComWrt(7, "M-CON \n", 7), 7);
    // A count of 0 writes nothing and returns 0, so the "xyz" never reaches written.
    EXPECT_EQ(ComWrt(7, "xyz", 0), 0);
    EXPECT_EQ(device->written, "\nM-CON \n");

    ASSERT_EQ(openAt19200(7, ""), 0) << "reopening a held port";
    EXPECT_EQ(device->opens, 2);
    EXPECT_EQ(CloseCom(7), 0);
    EXPECT_EQ(GetInQLen(7), KESTO_ERR_NOT_OPEN);
    EXPECT_EQ(device->opens, 2);
}

// A refused open still counts as an attempt on the device. It returns KESTO_ERR_CANNOT_OPEN with
// the device's own reason as the last error text, and the port stays closed.
TEST_F(MemorySerialTest, RefusedOpenLeavesThePortClosedWithAReason) {
    auto device = attach(9);
    device->refuseOpen = true;
    EXPECT_EQ(openAt19200(9, ""), KESTO_ERR_CANNOT_OPEN);
    EXPECT_EQ(device->opens, 1);
    EXPECT_STREQ(GetLastErrorText(), "the memory device refuses to open");
    EXPECT_EQ(GetInQLen(9), KESTO_ERR_NOT_OPEN);
}

// The settings are checked before the device is touched: every rejected case leaves opens at 1 and
// the held port open with its four queued bytes. Ports 0 and 51, baud 12345 and 0, parity 5 and
// -1, data bits 4 and 9, stop bits 0 and 3, and an input queue of 0 are all refused.
TEST_F(MemorySerialTest, BadSettingsFailBeforeTheDeviceAndKeepTheHeldPort) {
    auto device = attach(5);
    device->chunks = {"held"};
    ASSERT_EQ(openAt19200(5, ""), 0);

    struct Case {
        int port;
        long baud;
        int parity, dataBits, stopBits, inputQueue;
        int result;
    } cases[] = {
        {0, 19200, 0, 8, 1, 512, KESTO_ERR_BAD_PORT}, {51, 19200, 0, 8, 1, 512, KESTO_ERR_BAD_PORT},
        {5, 12345, 0, 8, 1, 512, KESTO_ERR_ARG},      {5, 0, 0, 8, 1, 512, KESTO_ERR_ARG},
        {5, 19200, 5, 8, 1, 512, KESTO_ERR_ARG},      {5, 19200, -1, 8, 1, 512, KESTO_ERR_ARG},
        {5, 19200, 0, 4, 1, 512, KESTO_ERR_ARG},      {5, 19200, 0, 9, 1, 512, KESTO_ERR_ARG},
        {5, 19200, 0, 8, 0, 512, KESTO_ERR_ARG},      {5, 19200, 0, 8, 3, 512, KESTO_ERR_ARG},
        {5, 19200, 0, 8, 1, 0, KESTO_ERR_ARG},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(
            OpenComConfig(c.port, "", c.baud, c.parity, c.dataBits, c.stopBits, c.inputQueue, 512),
            c.result)
            << "port " << c.port << " baud " << c.baud << " parity " << c.parity << " data "
            << c.dataBits << " stop " << c.stopBits << " queue " << c.inputQueue;
    }
    EXPECT_EQ(device->opens, 1);
    EXPECT_EQ(GetInQLen(5), 4) << "the held port is still open";

    // The settings the line can take all reach the device.
    EXPECT_EQ(OpenComConfig(5, "", 115200, 2, 7, 2, 16, 16), 0);
    EXPECT_EQ(OpenComConfig(5, "", 300, 4, 5, 1, 1, 0), 0);
    EXPECT_EQ(device->opens, 3);
}

// Every call checks the port number before whether the port is open. So 0 and 51 give
// KESTO_ERR_BAD_PORT, and 6, which was never opened, gives KESTO_ERR_NOT_OPEN. After that come the
// argument checks on the open port 4.
TEST_F(MemorySerialTest, CallsCheckTheirPortAndArguments) {
    attach(4);
    ASSERT_EQ(openAt19200(4, ""), 0);
    char byte = 0;
    // Wrapping each call in a function of the port number lets one loop try the same three ports
    // on all of them.
    const std::function<int(int)> calls[] = {
        [](int port) { return CloseCom(port); },
        [](int port) { return SetComTime(port, 1.0); },
        [](int port) { return SetCTSMode(port, 0); },
        [](int port) { return ComWrt(port, "a", 1); },
        [](int port) { return ComWrtByte(port, 'a'); },
        [](int port) { return GetInQLen(port); },
        [](int port) { return FlushInQ(port); },
        [&byte](int port) { return ComRd(port, &byte, 1); },
    };
    for (size_t i = 0; i < std::size(calls); ++i) {
        EXPECT_EQ(calls[i](0), KESTO_ERR_BAD_PORT) << "call " << i;
        EXPECT_EQ(calls[i](51), KESTO_ERR_BAD_PORT) << "call " << i;
        EXPECT_EQ(calls[i](6), KESTO_ERR_NOT_OPEN) << "call " << i;
    }
    EXPECT_EQ(ComRd(4, nullptr, 1), KESTO_ERR_ARG);
    EXPECT_EQ(ComRd(4, &byte, -1), KESTO_ERR_ARG);
    EXPECT_EQ(ComWrt(4, nullptr, 1), KESTO_ERR_ARG);
    EXPECT_EQ(ComWrt(4, "a", -1), KESTO_ERR_ARG);
    // A negative time-out is refused; CTS mode takes only 0 or 1.
    EXPECT_EQ(SetComTime(4, -0.5), KESTO_ERR_ARG);
    EXPECT_EQ(SetCTSMode(4, 2), KESTO_ERR_ARG);
    EXPECT_EQ(SetComTime(4, 0.9), 0);
    EXPECT_EQ(SetCTSMode(4, 1), 0);
    // A queue length of 0 rather than KESTO_ERR_NOT_OPEN shows that the rejected calls left port 4
    // open.
    EXPECT_EQ(GetInQLen(4), 0) << "no failure above closed the port";
}

// --- Pseudo-terminals --------------------------------------------------------

// The far end of a pseudo-terminal: what the analyser would be. It also
// holds a handle on the port's side, opened before the port is (QSerialPort
// then opens it for itself alone), to look into that side's input queue.
class PseudoTerminal {
public:
    // On any failure in setting up the master, hangUp leaves master_ at -1, so the port side is
    // never opened and ok() reports false. The port side is opened without blocking so that the
    // queue checks never wait on it.
    PseudoTerminal() {
        master_ = posix_openpt(O_RDWR | O_NOCTTY);
        if (master_ >= 0 && (grantpt(master_) != 0 || unlockpt(master_) != 0))
            hangUp();
        if (master_ >= 0)
            portSide_ = ::open(ptsname(master_), O_RDWR | O_NOCTTY | O_NONBLOCK);
        // Raw, as the port will be: a terminal left cooked would count only
        // whole lines as queued, and echo what is sent.
        termios raw{};
        if (portSide_ >= 0 && ::tcgetattr(portSide_, &raw) == 0) {
            // cfmakeraw turns off line editing, echo and character translation on the port's side.
            cfmakeraw(&raw);
            ::tcsetattr(portSide_, TCSANOW, &raw);
        }
    }
    ~PseudoTerminal() { hangUp(); }
    PseudoTerminal(const PseudoTerminal &) = delete;
    PseudoTerminal &operator=(const PseudoTerminal &) = delete;

    // Both handles are needed: the master to send and receive, the port side to count its queue.
    bool ok() const { return master_ >= 0 && portSide_ >= 0; }
    // The /dev/pts path of the port's side, which tests link into the ports folder as COM<n>.
    std::string devicePath() const { return ptsname(master_); }
    void send(const std::string &bytes) {
        // A short write fails the test at once, since the scripted exchanges depend on every byte
        // being sent.
        ASSERT_EQ(::write(master_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }
    // Up to `count` bytes, waiting at most two seconds for them.
    std::string receive(size_t count) {
        // Polls in 50 ms slices until count bytes have come or two seconds have passed. A read
        // that returns nothing or fails ends the wait early, so the result can be short.
        std::string bytes;
        const auto deadline = Clock::now() + std::chrono::seconds(2);
        while (bytes.size() < count && Clock::now() < deadline) {
            pollfd far{master_, POLLIN, 0};
            if (::poll(&far, 1, 50) != 1)
                continue;
            char chunk[256];
            // The read is capped at what is still missing, so no more than count bytes are ever
            // taken.
            const ssize_t got =
                ::read(master_, chunk, std::min(sizeof chunk, count - bytes.size()));
            if (got <= 0)
                break;
            bytes.append(chunk, static_cast<size_t>(got));
        }
        return bytes;
    }
    // The bytes sent that wait unread in the port's input queue, -1 when
    // that cannot be told. Bytes sent reach the queue a moment later, from a
    // kernel worker; polling the port's side first lets that worker finish
    // (Linux), so the count holds every byte sent so far.
    int queued() const {
        pollfd side{portSide_, POLLIN, 0};
        ::poll(&side, 1, 0);
        int count = -1;
        // TIOCINQ gives the number of unread bytes in the port side's input queue; a failing ioctl
        // is reported as -1.
        return ::ioctl(portSide_, TIOCINQ, &count) == 0 ? count : -1;
    }
    // Waits until exactly `count` bytes wait unread there.
    bool waitUntilQueued(int count) const {
        // Checks every millisecond for up to two seconds; false means the count never matched
        // exactly.
        const auto deadline = Clock::now() + std::chrono::seconds(2);
        while (queued() != count) {
            if (Clock::now() >= deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Closing the master hangs up the port's side. Both handles are reset to -1, so a second call,
    // such as the destructor's after an explicit hangUp, closes nothing twice.
    void hangUp() {
        if (master_ >= 0)
            ::close(master_);
        if (portSide_ >= 0)
            ::close(portSide_);
        master_ = portSide_ = -1;
    }

private:
    int master_ = -1;
    int portSide_ = -1;
};

class SerialPtyTest : public testing::Test {
protected:
    // Points XDG_DATA_HOME at the temporary root, after saving its old value, so that the ports
    // folder becomes root_/kesto/ports. far_ is built with the fixture, before SetUp, so its
    // port-side handle exists before any port opens the device.
    void SetUp() override {
        fs::create_directories(root_ / "kesto" / "ports");
        if (const char *old = std::getenv("XDG_DATA_HOME"))
            oldDataHome_ = old;
        // The ports folder is looked up on every open.
        setenv("XDG_DATA_HOME", root_.c_str(), 1);
        ASSERT_TRUE(far_.ok()) << "no pseudo-terminal";
    }
    // Ports are closed before the fixture's members, far_ and temp_ among them, are destroyed. The
    // old XDG_DATA_HOME is then put back, or removed if there was none.
    void TearDown() override {
        for (int port = 1; port <= kMaxComPort; ++port)
            CloseCom(port);
        if (oldDataHome_)
            setenv("XDG_DATA_HOME", oldDataHome_->c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
    }

    void link(int port, const std::string &device) {
        fs::create_symlink(device, root_ / "kesto" / "ports" / ("COM" + std::to_string(port)));
    }
    // GetInQLen until it reports `count`; what it reported last.
    static int waitForQueue(int port, int count) {
        const auto deadline = Clock::now() + std::chrono::seconds(2);
        int waiting = GetInQLen(port);
        while (waiting != count && waiting >= 0 && Clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1)); // the pty's own delivery
            waiting = GetInQLen(port);
        }
        return waiting;
    }

    // temp_ must be declared before root_, since root_ is initialized from it and members are
    // built in declaration order.
    TempFolder temp_;
    const fs::path root_{temp_.path()};
    std::optional<std::string> oldDataHome_;
    PseudoTerminal far_;
};

TEST_F(SerialPtyTest, BytesCrossTheLinkedDeviceBothWays) {
    // Port 45 has no default device, so only the link can name it; port 3
    // would otherwise be /dev/ttyS2.
    struct Case {
        int port;
        const char *name;
    } cases[] = {{45, ""}, {3, "COM3"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string("COM") + std::to_string(c.port) + " named \"" + c.name + "\"");
        // Each case gets its own pseudo-terminal, so the two ports never share a device.
        PseudoTerminal far;
        ASSERT_TRUE(far.ok());
        link(c.port, far.devicePath());
        ASSERT_EQ(openAt19200(c.port, c.name), 0) << GetLastErrorText();
        ASSERT_EQ(SetComTime(c.port, 2.0), 0);
        EXPECT_EQ(SetCTSMode(c.port, 0), 0) << GetLastErrorText();

        // Byte 10 is a newline, so the far end must receive the eight bytes "\nM-CON \n".
        EXPECT_EQ(ComWrtByte(c.port, 10), 1);
        EXPECT_EQ(ComWrt(c.port, "M-CON \n", 7), 7);
        EXPECT_EQ(far.receive(8), "\nM-CON \n");

        far.send("Connected\r\n");
        // "Connected\r\n" is 11 bytes; they reach the port's queue a moment after being sent,
        // hence the wait.
        ASSERT_EQ(waitForQueue(c.port, 11), 11);
        EXPECT_EQ(readCom(c.port, 11), "Connected\r\n");
        EXPECT_EQ(GetInQLen(c.port), 0);
    }
}

// A memory device takes only its own port: the others keep their linked
// devices, and its port gets its own back once the device is detached.
TEST_F(SerialPtyTest, AMemoryDeviceTakesOnlyItsPortUntilDetached) {
    link(5, far_.devicePath());
    PseudoTerminal other;
    ASSERT_TRUE(other.ok());
    link(6, other.devicePath());
    // The memory device is attached to port 6 only, after port 6 was linked to the other
    // pseudo-terminal.
    auto device = std::make_shared<MemorySerialDevice>();
    AttachMemorySerialDevice(6, device);

    ASSERT_EQ(openAt19200(5, ""), 0) << GetLastErrorText();
    ASSERT_EQ(openAt19200(6, ""), 0) << GetLastErrorText();
    EXPECT_EQ(ComWrt(5, "to5", 3), 3);
    EXPECT_EQ(ComWrt(6, "to6", 3), 3);
    EXPECT_EQ(far_.receive(3), "to5");
    EXPECT_EQ(device->written, "to6");
    EXPECT_EQ(device->opens, 1);

    // Once detached, port 6 opens its linked pseudo-terminal again, and the old device's written
    // text no longer grows.
    DetachMemorySerialDevices();
    ASSERT_EQ(openAt19200(6, ""), 0) << GetLastErrorText();
    EXPECT_EQ(ComWrt(6, "back", 4), 4);
    EXPECT_EQ(other.receive(4), "back");
    EXPECT_EQ(device->written, "to6") << "a detached device receives nothing more";
}

TEST_F(SerialPtyTest, ABurstIsReportedInQueueSizedPiecesAndNothingIsDropped) {
    link(12, far_.devicePath());
    ASSERT_EQ(openAt19200(12, "COM12", 512), 0) << GetLastErrorText();
    ASSERT_EQ(SetComTime(12, 2.0), 0);
    std::string burst;
    // 2000 printable bytes from '!' onward with a repeating pattern. Any lost, doubled or
    // reordered piece would make received differ from burst.
    for (int i = 0; i < 2000; ++i)
        burst += static_cast<char>('!' + (i * 7) % 90);
    far_.send(burst);

    // With 2000 bytes sent and a queue size of 512, the report is capped at 512, showing more than
    // one queue's worth has arrived.
    ASSERT_EQ(waitForQueue(12, 512), 512) << "more than one queue's worth is waiting";
    std::string received;
    // Each round reads exactly what GetInQLen reported, never more than 512. The 1000-round bound
    // ends the loop if bytes stop coming.
    for (int polls = 0; received.size() < burst.size() && polls < 1000; ++polls) {
        const int waiting = GetInQLen(12);
        ASSERT_GE(waiting, 0);
        ASSERT_LE(waiting, 512);
        const std::string piece = readCom(12, waiting);
        ASSERT_EQ(static_cast<int>(piece.size()), waiting);
        received += piece;
    }
    EXPECT_EQ(received, burst);
}

TEST_F(SerialPtyTest, ReadWaitsUpToTheTimeOutForTheRest) {
    link(8, far_.devicePath());
    ASSERT_EQ(openAt19200(8, ""), 0) << GetLastErrorText();

    // A five-second time-out: the read of six bytes finds only "abc" and must wait for "def", sent
    // 30 ms later from another thread.
    ASSERT_EQ(SetComTime(8, 5.0), 0);
    far_.send("abc");
    std::thread later([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        far_.send("def");
    });
    EXPECT_EQ(readCom(8, 6), "abcdef") << "bytes arriving during the wait are read";
    later.join();

    // With a 0.05 s time-out only two of five bytes ever come, so the read returns "xy" once the
    // time-out runs out. The 40 ms lower bound leaves slack for timer rounding.
    ASSERT_EQ(SetComTime(8, 0.05), 0);
    far_.send("xy");
    const auto start = Clock::now();
    EXPECT_EQ(readCom(8, 5), "xy") << "a short read after the time-out";
    const auto waited = Clock::now() - start;
    EXPECT_GE(waited, std::chrono::milliseconds(40));
    EXPECT_LT(waited, std::chrono::seconds(2));
}

TEST_F(SerialPtyTest, FlushDropsWhatArrivedAndKeepsWhatFollows) {
    link(16, far_.devicePath());
    ASSERT_EQ(openAt19200(16, ""), 0) << GetLastErrorText();
    ASSERT_EQ(SetComTime(16, 2.0), 0);
    // The first eight bytes are pulled into the port's own buffer, as GetInQLen's 8 shows. The
    // next thirteen are left in the kernel queue, as the far end's count shows. FlushInQ must drop
    // both.
    far_.send("taken in");
    ASSERT_EQ(waitForQueue(16, 8), 8) << "these now wait in the port's own buffer";
    far_.send("not yet taken");
    ASSERT_TRUE(far_.waitUntilQueued(13)) << "...these in the device's";
    EXPECT_EQ(FlushInQ(16), 0) << GetLastErrorText();
    EXPECT_EQ(GetInQLen(16), 0);

    // Bytes sent after the flush are kept and read whole.
    far_.send("after");
    ASSERT_EQ(waitForQueue(16, 5), 5);
    EXPECT_EQ(readCom(16, 5), "after");
}

// Whatever the device sent before the port was opened, such as an answer
// nobody read, is no reply to what the program sends next.
TEST_F(SerialPtyTest, OpeningEmptiesTheInputQueue) {
    link(17, far_.devicePath());
    // The eleven stale bytes are already in the kernel queue before the port opens, and the open
    // must drop them.
    far_.send("stale bytes");
    ASSERT_TRUE(far_.waitUntilQueued(11));
    ASSERT_EQ(openAt19200(17, ""), 0) << GetLastErrorText();
    ASSERT_EQ(SetComTime(17, 2.0), 0);
    EXPECT_EQ(GetInQLen(17), 0);
    far_.send("fresh");
    ASSERT_EQ(waitForQueue(17, 5), 5);
    EXPECT_EQ(readCom(17, 5), "fresh");
}

TEST_F(SerialPtyTest, AWriteThatCannotFinishTimesOut) {
    link(9, far_.devicePath());
    ASSERT_EQ(openAt19200(9, ""), 0) << GetLastErrorText();
    ASSERT_EQ(SetComTime(9, 0.1), 0);
    // 1 << 20 bytes with nobody reading on the far end fill the pty. With a 0.1 s time-out the
    // write gives up with KESTO_ERR_TIMEOUT well within two seconds.
    const std::string flood(1 << 20, 'x'); // far more than a pty holds unread
    const auto start = Clock::now();
    EXPECT_EQ(ComWrt(9, flood.data(), static_cast<int>(flood.size())), KESTO_ERR_TIMEOUT);
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(2));
    EXPECT_NE(std::string(GetLastErrorText()).find("time-out"), std::string::npos)
        << GetLastErrorText();
}

TEST_F(SerialPtyTest, ReopeningAHeldPortLetsGoOfTheOldHandle) {
    link(10, far_.devicePath());
    ASSERT_EQ(openAt19200(10, ""), 0) << GetLastErrorText();
    // The second open of port 10, this time by name, replaces the first. Reading and writing
    // afterwards both work through the new handle.
    ASSERT_EQ(openAt19200(10, "COM10"), 0) << GetLastErrorText();
    ASSERT_EQ(SetComTime(10, 2.0), 0);
    far_.send("again");
    EXPECT_EQ(readCom(10, 5), "again");
    EXPECT_EQ(ComWrt(10, "ok", 2), 2);
    EXPECT_EQ(far_.receive(2), "ok");
}

TEST_F(SerialPtyTest, AMissingDeviceDoesNotOpen) {
    // A link to a path that does not exist gives KESTO_ERR_NO_DEVICE, and the reason names the
    // port.
    link(11, (root_ / "no-such-device").string());
    EXPECT_EQ(openAt19200(11, ""), KESTO_ERR_NO_DEVICE);
    EXPECT_NE(std::string(GetLastErrorText()).find("COM11"), std::string::npos)
        << GetLastErrorText();
    EXPECT_EQ(GetInQLen(11), KESTO_ERR_NOT_OPEN);

    // Port 40 has neither a link nor a default device. The reason names the ports folder, which
    // lies inside root_.
    EXPECT_EQ(openAt19200(40, ""), KESTO_ERR_NO_DEVICE) << "COM40 has no default device";
    EXPECT_NE(std::string(GetLastErrorText()).find(root_.string()), std::string::npos)
        << "the reason names the ports folder: " << GetLastErrorText();
}

// Each reason a device does not open has its own remedy for the operator.
TEST(SerialOpenFailure, TheSystemsReasonGivesTheCode) {
    // Maps the open call's errno to the program's code: missing device errors, permission errors,
    // a busy device and other failures each get their own code.
    const struct {
        int error;
        int code;
    } cases[] = {
        {ENOENT, KESTO_ERR_NO_DEVICE},     {ENXIO, KESTO_ERR_NO_DEVICE},
        {ENODEV, KESTO_ERR_NO_DEVICE},     {ENOTDIR, KESTO_ERR_NO_DEVICE},
        {EACCES, KESTO_ERR_NOT_PERMITTED}, {EPERM, KESTO_ERR_NOT_PERMITTED},
        {EROFS, KESTO_ERR_NOT_PERMITTED},  {EBUSY, KESTO_ERR_IN_USE},
        {EIO, KESTO_ERR_CANNOT_OPEN},      {EMFILE, KESTO_ERR_CANNOT_OPEN},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.error);
        EXPECT_EQ(kesto::platform::openFailureCode(c.error), c.code);
    }
}

TEST_F(SerialPtyTest, ADeviceThisUserMayNotOpenIsToldApart) {
    // Root opens a file whatever its mode, so the permission case cannot be produced there.
    if (geteuid() == 0)
        GTEST_SKIP() << "root opens a device whatever its mode; the code for the system's "
                        "reason is checked by TheSystemsReasonGivesTheCode";
    // An empty file with no permissions at all stands as the device. Opening it fails for lack of
    // permission, which gives KESTO_ERR_NOT_PERMITTED and a reason naming the path.
    const fs::path device = root_ / "locked-device";
    { std::ofstream{device} << ""; }
    fs::permissions(device, fs::perms::none);
    link(12, device.string());
    EXPECT_EQ(openAt19200(12, ""), KESTO_ERR_NOT_PERMITTED);
    EXPECT_NE(std::string(GetLastErrorText()).find(device.string()), std::string::npos)
        << GetLastErrorText();
    EXPECT_EQ(GetInQLen(12), KESTO_ERR_NOT_OPEN);
}

// After reading "abc", the far end hangs up. Every call must then fail with a negative code at
// once, not after the five-second time-out, and keep failing, with "hung up" in the reason.
TEST_F(SerialPtyTest, AHungUpDeviceFailsPromptly) {
    link(14, far_.devicePath());
    ASSERT_EQ(openAt19200(14, ""), 0) << GetLastErrorText();
    ASSERT_EQ(SetComTime(14, 5.0), 0);
    far_.send("abc");
    ASSERT_EQ(readCom(14, 3), "abc");

    far_.hangUp();
    const auto start = Clock::now();
    char buffer[16];
    EXPECT_LT(GetInQLen(14), 0);
    EXPECT_LT(ComRd(14, buffer, 16), 0);
    EXPECT_LT(ComWrt(14, "x", 1), 0);
    EXPECT_LT(FlushInQ(14), 0);
    EXPECT_LT(GetInQLen(14), 0) << "and stays failed";
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(2)) << "no call waited out its time-out";
    EXPECT_NE(std::string(GetLastErrorText()).find("hung up"), std::string::npos)
        << GetLastErrorText();
}

// The program runs an event loop between its polls; QSerialPort's notifier
// then reads ahead into its buffer and sees a hang-up first.
TEST_F(SerialPtyTest, UnderAnEventLoopAHangUpKeepsWhatArrivedAndDoesNotSpin) {
    // QCoreApplication keeps a reference to argc and uses argv for its whole life, so both live in
    // static storage.
    static int argc = 1;
    static char name[] = "serial_test";
    static char *argv[] = {name, nullptr};
    QCoreApplication application(argc, argv);
    // Runs a nested event loop that a single-shot timer ends after the given milliseconds.
    const auto runEventLoop = [](int ms) {
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
    };

    link(15, far_.devicePath());
    ASSERT_EQ(openAt19200(15, ""), 0) << GetLastErrorText();
    ASSERT_EQ(SetComTime(15, 5.0), 0);
    far_.send("hello");
    // The event loop is run until the pty's queue is empty, which means QSerialPort has read all
    // of "hello" into its own buffer before the hang-up.
    const auto readAhead = Clock::now() + std::chrono::seconds(2);
    while (far_.queued() != 0 && Clock::now() < readAhead)
        runEventLoop(1);
    ASSERT_EQ(far_.queued(), 0) << "QSerialPort's notifier read nothing ahead";
    far_.hangUp();

    // std::clock measures the process's CPU time. A loop spinning on the hung-up device would use
    // close to all of the 200 ms, well over the 100 ms allowed.
    const std::clock_t cpuBefore = std::clock();
    runEventLoop(200);
    const double cpuMs = 1000.0 * double(std::clock() - cpuBefore) / CLOCKS_PER_SEC;
    EXPECT_LT(cpuMs, 100.0) << "the event loop spun on the hung-up device";

    // The five bytes read ahead are still reported and read. Only after them do the calls fail.
    EXPECT_EQ(GetInQLen(15), 5) << "bytes read ahead before the hang-up are kept";
    EXPECT_EQ(readCom(15, 5), "hello");
    EXPECT_LT(GetInQLen(15), 0);
    char byte;
    EXPECT_LT(ComRd(15, &byte, 1), 0);
}

} // namespace
