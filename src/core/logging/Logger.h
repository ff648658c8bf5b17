#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "core/logging/AutoSleepThread.h"
#include "engine/base/files/ByteStream.h"
#include "engine/base/time/WallClock.h"

namespace orrin {

enum class LogType : int32_t { Normal, Warning, Error, Frame };

/// One launch's main log and frame log, and the thread that writes them. Code logs through `LOG`.
class Logger : NonCopyable {
public:
    ~Logger() { End(); }

    /// Thins out the old logs in `dir` and opens this second's main log there, adding to it when a launch of the same
    /// second made it already; throws `IoError` when it cannot.
    void Start(const std::string& dir);

    /// Any thread. Outside `Start` and `End` the entry is dropped.
    void Push(LogType type, std::string_view message, int32_t frameId);

    /// Writes what is queued and closes the files.
    void End();

private:
    struct LogData {
        LogType type;
        size_t messageLength;
        WallClock::Instant date;
        int32_t frameId;
    };

    /// The messages stand end to end in one text, so that queueing one allocates nothing.
    struct Batch {
        std::vector<LogData> entries;
        std::string messages;
    };

    void Run();
    void TryWrite(const auto& write);
    void WriteEntry(const LogData& entry, std::string_view message);
    FileStream& FrameLogFor(int32_t frameId);

    std::string m_sLogFilePath;
    std::string m_sFrameLogFilePath;

    /// Guards the queue and the pointer to the thread.
    std::mutex m_Mutex;
    Batch m_LogQueue;
    std::unique_ptr<AutoSleepThread> m_Thread;

    // From here on, the writer thread's own while it lives.
    Batch m_Writing;
    std::string m_Line;
    std::unique_ptr<FileStream> m_LogWriter;
    std::unique_ptr<FileStream> m_FrameLogWriter;
    /// The frame whose lines the frame log holds.
    int32_t m_FrameId = 0;
    bool m_HasReportedFailure = false;
};

} // namespace orrin
