/*
 * Runs the logger against real files in a cache folder and reads back what reached the main log,
 * the frame log and the captured console. The fixture freezes the wall clock, so file names and
 * line stamps are known in advance. A test logs around Create and Release and reads the files only
 * after Release. The last test drives AutoSleepThread by itself, with events that hold its first
 * run open.
 */
#include "core/logging/LOG.h"

#include <filesystem>

#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "core/io/FileUtils.h"
#include "core/logging/AutoSleepThread.h"
#include "engine/base/files/Files.h"
#include "engine/base/threads/ManualResetEvent.h"
#include "support/ConsoleCapture.h"

namespace orrin::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::SizeIs;
using testing::StartsWith;

class Log : public testing::Test {
protected:
    Log() {
        // The offset of eight hours turns 01:06:07 UTC into 09:06:07, so a change here must be
        // carried into m_MainLog, m_FrameLog and the expected line stamps.
        WallClock::SetNow(WallClock::FromUtc({2031, 3, 4, 1, 6, 7}));
        WallClock::SetLocalOffset(8h);
        Console::SetPrinting(false);
    }

    const std::string m_Folder = FileUtils::GetCachePath("Log");
    const std::string m_MainLog = m_Folder + "/0304_090607_log.log";
    const std::string m_FrameLog = m_Folder + "/0304_090607_framelog.log";
    ConsoleCapture m_Console;
};

TEST_F(Log, EachLevelGoesToItsPlaces) {
    LOG::WARN("before");
    LOG::Create();
    LOG::INFO("{0} 城");
    // Frame 0 is over once NextFrame runs, and its line is expected nowhere in the frame log. Both
    // lines of frame 1, the frame at Release, are.
    LOG::FRAME_LOG("old");
    LOG::NextFrame();
    LOG::DEBUG_WARN("warned");
    LOG::FRAME_LOG("a");
    LOG::ERROR("failed");
    LOG::FRAME_LOG("b");
    // A plain console error stays out of the main log, but an exception given to the console is
    // written there too.
    Console::Error("not ours");
    Console::Exception(std::range_error("thrown"));
    LOG::Release();
    LOG::INFO("after");

    EXPECT_EQ(Files::ReadText(m_MainLog),
              "[2031-03-04 09:06:07Z] [INFO] [Frame:0] {0} 城\n"
              "[2031-03-04 09:06:07Z] [WARNING] [Frame:1] warned\n"
              "[2031-03-04 09:06:07Z] [ERROR] [Frame:1] failed\n"
              "[2031-03-04 09:06:07Z] [ERROR] [Frame:1] System Handle Exception, range_error: thrown\n\n");
    EXPECT_THAT(Files::ReadLines(m_FrameLog),
                ElementsAre("[2031-03-04 09:06:07Z] [FRAME:1]  a", "[2031-03-04 09:06:07Z] [FRAME:1]  b"));
    EXPECT_THAT(m_Console.TakeWarnings(), ElementsAre("before", "warned"));
    EXPECT_THAT(m_Console.TakeErrors(), ElementsAre("failed", "not ours", "range_error: thrown"));
}

TEST_F(Log, AnExceptionReachesTheHookTheFileAndTheConsoleOnce) {
    std::vector<std::string> heard;
    LOG::SetExceptionHook([&](std::string_view text) { heard.emplace_back(text); });
    LOG::EXCEPTION(KeyError("lost"));
    LOG::Create();
    LOG::EXCEPTION(std::range_error("far"), "Timer Error!");
    LOG::Release();

    EXPECT_THAT(heard, ElementsAre(StartsWith("LOG Exception, lost\n  at "), "Timer Error!, far\n"));
    EXPECT_EQ(m_Console.TakeErrors(), heard);
    // The text ends in a newline of its own and the log line adds another, so the file reads as
    // two lines, the second one blank.
    EXPECT_THAT(Files::ReadLines(m_MainLog), ElementsAre(EndsWith("[ERROR] [Frame:0] Timer Error!, far"), ""));
}

TEST_F(Log, ALaunchInTheSameSecondAddsToTheLogOfTheOneBefore) {
    for (const char* launch : {"first", "second"}) {
        // The clock stands still, so both rounds open the same file name; opening must append, or
        // the first line would be lost.
        LOG::Create();
        LOG::INFO(launch);
        LOG::Release();
    }
    EXPECT_THAT(Files::ReadLines(m_MainLog), ElementsAre(EndsWith("] first"), EndsWith("] second")));
}

TEST_F(Log, KeepsTheTenLastReadOfEachKind) {
    for (int age = 0; age < 12; ++age) {
        const std::string path = fmt::format("{}/{:02}_log.log", m_Folder, age);
        Files::WriteText(path, "");
        // The first time is the last access, the second the last change, and they run in opposite
        // directions: file 00 has 100 and 0, file 11 has 89 and 11. Sorting by change would drop
        // 00 and 01 instead.
        const timespec accessedAndModified[] = {{.tv_sec = 100 - age}, {.tv_sec = age}};
        utimensat(AT_FDCWD, path.c_str(), accessedAndModified, 0);
    }
    Files::WriteText(m_Folder + "/00_framelog.log", "");
    LOG::Create();
    LOG::Release();

    EXPECT_THAT(Files::ListFiles(m_Folder), SizeIs(12));
    EXPECT_FALSE(Files::Exists(m_Folder + "/10_log.log") || Files::Exists(m_Folder + "/11_log.log"));
}

TEST_F(Log, ThreadsMayLogThroughARelease) {
    constexpr int k_Threads = 4;
    constexpr int k_Lines = 300;
    std::atomic<int> doneCount = 0;
    std::atomic<bool> isReleased = false;
    std::vector<Thread> threads;
    LOG::Create();
    for (int t = 0; t < k_Threads; ++t) {
        threads.emplace_back("Logging", [&, t] {
            for (int line = 0; line < k_Lines; ++line) {
                LOG::INFO(fmt::format("{} {}", t, line));
            }
            ++doneCount;
            while (!isReleased) {
                LOG::FRAME_LOG("racing");
                std::this_thread::yield();
            }
        });
    }
    while (doneCount < k_Threads) {
        std::this_thread::yield();
    }
    // The numbered lines are written by now, but the threads still call FRAME_LOG, so Release runs
    // against live callers.
    LOG::Release();
    isReleased = true;

    std::array<int, k_Threads> counts{};
    for (const std::string& line : Files::ReadLines(m_MainLog)) {
        // In a line ending in "] 3 299" the last space stands before 299 and the character before
        // it is 3. This reads a single digit, so k_Threads must not exceed 10. The running count
        // is the number expected next, which checks order and loss together.
        const int t = line[line.rfind(' ') - 1] - '0';
        ASSERT_THAT(line, EndsWith(fmt::format("] {} {}", t, At(counts, t)++)));
    }
    EXPECT_THAT(counts, testing::Each(k_Lines));
}

TEST_F(Log, AFullDiskIsReportedOnceAndSparesTheOtherFile) {
    Files::CreateFolder(m_Folder);
    // Linux lets /dev/full be opened but fails writes to it for lack of space.
    std::filesystem::create_symlink("/dev/full", m_MainLog);
    LOG::Create();
    for (int i = 0; i < 500; ++i) {
        LOG::INFO("lost");
    }
    LOG::FRAME_LOG("kept");
    LOG::Release();
    EXPECT_THAT(m_Console.TakeErrors(), ElementsAre(HasSubstr(m_MainLog)));
    EXPECT_THAT(Files::ReadText(m_FrameLog), EndsWith("kept\n"));
}

TEST_F(Log, WithoutAFolderOnlyTheConsoleIsWritten) {
    Files::WriteText(m_Folder, "in the way");
    LOG::Create();
    LOG::ERROR("still heard");
    LOG::Release();
    EXPECT_THAT(m_Console.TakeErrors(), ElementsAre(HasSubstr(m_Folder), "still heard"));
}

TEST(AutoSleepThread, ServesActivationsDuringARunAndSurvivesAFailure) {
    ConsoleCapture console;
    ManualResetEvent started;
    ManualResetEvent gate;
    int runs = 0;
    AutoSleepThread thread("Saver", [&] {
        started.Set();
        gate.Wait();
        if (++runs == 1) {
            throw std::range_error("far");
        }
    });
    thread.WaitForEnd();
    thread.Active();
    // The first run is now under way and held at the gate, so the next two activations fall inside
    // it. One more run serves both, passing straight through because the events stay set.
    started.Wait();
    thread.Active();
    thread.Active();
    gate.Set();
    // runs is a plain int, so it is read only after Dispose, which must let the pending run finish
    // first.
    thread.Dispose();
    EXPECT_EQ(runs, 2);

    thread.Active();
    thread.Dispose();
    EXPECT_FALSE(thread.IsVaild());
    EXPECT_EQ(runs, 2);
    EXPECT_THAT(console.TakeErrors(), ElementsAre("WaitEventThread [Saver] Catch Exception!, far\n"));
}

} // namespace
} // namespace orrin::test
