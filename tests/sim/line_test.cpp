// The simulator as the program meets it: the real executable on a real
// pseudo-terminal, read by a raw POSIX client.
#include "live_sim.h"
#include "stream_check.h"

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

TEST(SimHandshake, AnswersWithTheChosenReply) {
    struct Case {
        std::vector<std::string> args;
        std::string reply;
        double atLeastSeconds; // the pauses asked for, less a margin
    } cases[] = {
        {{}, "Connect\r\n", 0},
        {{"--reply", "\\nConnect"}, "\nConnect", 0},
        {{"--reply-pieces", "2,2,3"}, "Connect\r\n", 0.24}, // two gaps of 150 ms
        {{"--reply-delay", "300"}, "Connect\r\n", 0.28},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.reply);
        LiveSim sim(c.args);
        ASSERT_TRUE(sim.ok()) << sim.process.error;
        auto start = Clock::now();
        EXPECT_EQ(sim.handshake(c.reply.size()), c.reply);
        EXPECT_GE(secondsSince(start), c.atLeastSeconds);
        // The simulator reads the next greeting only once its reply is out,
        // so a second reply, alike, shows nothing followed the first.
        EXPECT_EQ(sim.handshake(c.reply.size()), c.reply);
    }
}

TEST(SimHandshake, SilentPortNeverAnswers) {
    LiveSim sim({"--silent"});
    ASSERT_TRUE(sim.ok()) << sim.process.error;
    EXPECT_EQ(sim.handshake(1, 500), "");
}

// The host reads exactly the bytes the simulator says it sent and in the
// layout the program's reader relies on; the simulator heard every byte.
TEST(SimStream, HostReadsTheLoggedStreamInLayout) {
    TempFolder logs;
    LiveSim sim({"--count=3", "--baud", "0", "--forms", "W,G,N", "--values", "6.5,65.3,105.3",
                 "--sent", logs.file("sent"), "--received", logs.file("received")});
    ASSERT_TRUE(sim.ok()) << sim.process.error;
    ASSERT_EQ(sim.handshake(), "Connect\r\n");
    ReadResult got = sim.measure(3);
    ASSERT_EQ(got.end, ReadEnd::Done) << got.bytes;

    CheckedStream stream = CheckStream(got.bytes);
    ASSERT_TRUE(stream.problems.empty()) << Describe(stream);
    EXPECT_TRUE(got.bytes.starts_with("Data:003\r\nNO001 "));
    ASSERT_EQ(stream.records.size(), 3u);
    const char *colours[] = {"6.5", "65.3", "105.3"};
    const char *forms[] = {"Whole Bean", "Ground", "No_form"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(stream.records[i].number, i + 1);
        EXPECT_EQ(stream.records[i].colour, colours[i]);
        EXPECT_EQ(stream.records[i].form, forms[i]);
        EXPECT_GE(stream.records[i].bytes, 64u);
    }
    // A reply read only after the stream is out: nothing followed the stream.
    EXPECT_EQ(sim.handshake(), "Connect\r\n");
    EXPECT_EQ(ReadWholeFile(logs.file("sent")), got.bytes);
    EXPECT_EQ(ReadWholeFile(logs.file("received")), "\nM-CON \n\nMEASURE\n\nM-CON \n");
}

// Garbage holds control bytes (^C, XON, CR, LF, NUL...) that a terminal not
// in raw mode would act on or rewrite; they must arrive as sent, however the
// writes are cut.
TEST(SimStream, ControlBytesPassTheLineUntouched) {
    for (const char *chunk : {"1", "random:7", "4096"}) {
        SCOPED_TRACE(chunk);
        TempFolder logs;
        LiveSim sim({"--count", "60", "--baud", "0", "--fault", "garbage", "--chunk", chunk,
                     "--sent", logs.file("sent")});
        ASSERT_TRUE(sim.ok()) << sim.process.error;
        ReadResult got = sim.measure(60);
        ASSERT_EQ(got.end, ReadEnd::Done);
        CheckedStream stream = CheckStream(got.bytes);
        EXPECT_TRUE(stream.problems.empty()) << Describe(stream);
        EXPECT_GT(stream.gapBytes, 0u);
        EXPECT_EQ(ReadWholeFile(logs.file("sent")), got.bytes);
    }
}

TEST(SimStream, EachCommandStartsAStreamFromRecordOne) {
    LiveSim sim({"--count", "4", "--baud", "0"});
    ASSERT_TRUE(sim.ok()) << sim.process.error;
    WriteBytes(sim.fd, "\n\n  \n");
    EXPECT_EQ(sim.handshake(), "Connect\r\n") << "an empty command started a stream";

    ReadResult first = sim.measure(4, "MEASURE");
    ReadResult second = sim.measure(4, "X");
    CheckedStream a = CheckStream(first.bytes);
    CheckedStream b = CheckStream(second.bytes);
    ASSERT_TRUE(a.problems.empty() && b.problems.empty()) << Describe(a) << Describe(b);
    ASSERT_EQ(a.records.size(), 4u);
    ASSERT_EQ(b.records.size(), 4u);
    EXPECT_EQ(b.records[0].number, 1);
    EXPECT_NE(first.bytes, second.bytes);
}

TEST(SimFaults, StoppedStreamLeavesTheLineOpen) {
    LiveSim sim({"--count", "5", "--baud", "0", "--fault", "stop-after:2"});
    ASSERT_TRUE(sim.ok()) << sim.process.error;
    ReadResult got = sim.measure(2);
    CheckedStream stream = CheckStream(got.bytes);
    EXPECT_TRUE(stream.problems.empty()) << Describe(stream);
    EXPECT_EQ(stream.announced, 5);
    EXPECT_EQ(stream.records.size(), 2u);
    // A third record would come before this reply.
    EXPECT_EQ(sim.handshake(), "Connect\r\n");
}

// The host reads every record sent before the line ends, then sees the
// device go; the simulator exits and takes its link with it.
TEST(SimFaults, LineEndsOnlyAfterTheHostReadItsRecords) {
    struct Case {
        std::vector<std::string> args;
        std::size_t records;
    } cases[] = {
        {{"--count", "5", "--fault", "hangup-after:2"}, 2},
        {{"--count", "3", "--exit-after-stream"}, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.args.back());
        LiveSim sim(c.args);
        ASSERT_TRUE(sim.ok()) << sim.process.error;
        WriteBytes(sim.fd, "\nMEASURE\n");
        ReadResult got = ReadUntil(
            sim.fd, [](const std::string &) { return false; }, 10000);
        EXPECT_EQ(got.end, ReadEnd::HungUp);
        EXPECT_EQ(CheckStream(got.bytes).records.size(), c.records);
        EXPECT_EQ(WaitSimExit(sim.process, 5000), 0);
        EXPECT_FALSE(fs::exists(fs::symlink_status(sim.process.linkPath)));
    }
}

// Only a lower bound: a loaded machine may be slower, never faster.
TEST(SimPacing, NoFasterThanTheLineRate) {
    LiveSim sim({"--count", "40"});
    ASSERT_TRUE(sim.ok()) << sim.process.error;
    auto start = Clock::now();
    ReadResult got = sim.measure(40);
    double elapsed = secondsSince(start);
    ASSERT_EQ(got.end, ReadEnd::Done);
    double lineSeconds = static_cast<double>(got.bytes.size()) * 10 / 19200;
    EXPECT_GE(elapsed, 0.8 * lineSeconds);
}

} // namespace
