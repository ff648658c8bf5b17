#include "core/logging/Logger.h"

#include <algorithm>

#include "engine/base/app/Console.h"
#include "engine/base/files/Files.h"
#include "engine/base/strings/Format.h"

namespace orrin {
namespace {

constexpr size_t k_OldFilesKept = 10;

void KeepNewest(const std::vector<std::string>& paths) {
    std::vector<std::pair<WallClock::Instant, std::string>> files;
    for (const std::string& path : paths) {
        files.emplace_back(Files::LastAccessTime(path), path);
    }
    std::ranges::sort(files);
    for (size_t i = 0; i + k_OldFilesKept < files.size(); ++i) {
        Files::Delete(files[i].second);
    }
}

void ClearOldLog(const std::string& dir) {
    std::vector<std::string> mainLogs;
    std::vector<std::string> others;
    for (const std::string& path : Files::ListFiles(dir)) {
        (path.ends_with("_log.log") ? mainLogs : others).push_back(path);
    }
    KeepNewest(mainLogs);
    KeepNewest(others);
}

std::unique_ptr<FileStream> CreateStreamWriter(const std::string& path) {
    return std::make_unique<FileStream>(path, FileStream::Mode::Create);
}

std::string_view LineFormatOf(LogType type) {
    switch (type) {
        case LogType::Warning:
            return "[{0}] [WARNING] [Frame:{1}] {2}";
        case LogType::Error:
            return "[{0}] [ERROR] [Frame:{1}] {2}";
        case LogType::Frame:
            return "[{0}] [FRAME:{1}]  {2}";
        default:
            return "[{0}] [INFO] [Frame:{1}] {2}";
    }
}

struct TimeStamp {
    WallClock::Instant instant;
};

/// Local time in spite of the "Z": that is the form in which these files are known.
void AppendValue(std::string& out, TimeStamp stamp, std::string_view /*format*/) {
    AppendValue(out, WallClock::ToLocal(stamp.instant), "yyyy-MM-dd HH:mm:ssZ");
}

} // namespace

void Logger::Start(const std::string& dir) {
    End();
    Files::CreateFolder(dir);
    // An old file that will not go is no reason to do without a new one.
    RunGuarded([&] { ClearOldLog(dir); });

    const DateTime now = WallClock::ToLocal(WallClock::Now());
    const auto pathOf = [&](std::string_view format) {
        return Format(format, dir, now.month, now.day, now.hour, now.minute, now.second);
    };
    m_sLogFilePath = pathOf("{0}/{1:D2}{2:D2}_{3:D2}{4:D2}{5:D2}_log.log");
    m_sFrameLogFilePath = pathOf("{0}/{1:D2}{2:D2}_{3:D2}{4:D2}{5:D2}_framelog.log");
    m_FrameId = 0;
    // A launch in the same second as the one before has its name, and adds to its log rather than emptying it.
    m_LogWriter = std::make_unique<FileStream>(m_sLogFilePath, FileStream::Mode::Append);

    const std::scoped_lock lock(m_Mutex);
    m_Thread = std::make_unique<AutoSleepThread>("Logger", [this] { Run(); });
}

void Logger::Push(LogType type, std::string_view message, int32_t frameId) {
    const WallClock::Instant date = WallClock::Now();
    const std::scoped_lock lock(m_Mutex);
    if (!m_Thread) {
        return;
    }
    m_LogQueue.messages += message;
    m_LogQueue.entries.push_back({type, message.size(), date, frameId});
    // Behind other entries it goes with the run that the first of them asked for.
    if (m_LogQueue.entries.size() == 1) {
        m_Thread->Active();
    }
}

void Logger::End() {
    std::unique_lock lock(m_Mutex);
    const std::unique_ptr<AutoSleepThread> thread = std::move(m_Thread);
    lock.unlock();
    if (thread) {
        thread->Dispose();
    }
    m_LogWriter.reset();
    m_FrameLogWriter.reset();
}

void Logger::Run() {
    m_Writing.entries.clear();
    m_Writing.messages.clear();
    {
        const std::scoped_lock lock(m_Mutex);
        std::swap(m_LogQueue, m_Writing);
    }

    std::string_view messages = m_Writing.messages;
    for (const LogData& entry : m_Writing.entries) {
        TryWrite([&] { WriteEntry(entry, messages.substr(0, entry.messageLength)); });
        messages.remove_prefix(entry.messageLength);
    }
    TryWrite([this] { m_LogWriter->Flush(); });
    if (m_FrameLogWriter) {
        TryWrite([this] { m_FrameLogWriter->Flush(); });
    }
}

void Logger::TryWrite(const auto& write) {
    try {
        write();
    } catch (const IoError& error) {
        // Once, and only to the console: an entry about it would fail in turn, and so on for ever.
        if (!std::exchange(m_HasReportedFailure, true)) {
            Console::Error(error.what());
        }
    }
}

void Logger::WriteEntry(const LogData& entry, std::string_view message) {
    m_Line.clear();
    AppendFormat(m_Line, LineFormatOf(entry.type), TimeStamp{entry.date}, entry.frameId, message);
    m_Line += '\n';
    FileStream& file = entry.type == LogType::Frame ? FrameLogFor(entry.frameId) : *m_LogWriter;
    file.Write(AsBytes(m_Line));
}

FileStream& Logger::FrameLogFor(int32_t frameId) {
    if (!m_FrameLogWriter || frameId != m_FrameId) {
        m_FrameId = frameId;
        // Closed first, or what it still buffers would land in the emptied file.
        m_FrameLogWriter.reset();
        m_FrameLogWriter = CreateStreamWriter(m_sFrameLogFilePath);
    }
    return *m_FrameLogWriter;
}

} // namespace orrin
