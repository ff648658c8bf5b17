#include "analytics/services/CallRecord.h"

#include "core/io/FileUtils.h"
#include "engine/base/app/Console.h"
#include "engine/base/files/Files.h"

namespace orrin {
namespace {

constexpr ptrdiff_t k_KeptLines = 1000;

} // namespace

CallRecord::CallRecord(std::string_view name) {
    RunGuarded([&] {
        const std::string folder = FileUtils::GetCachePath("LocalServices");
        Files::CreateFolder(folder);
        m_File = std::make_unique<FileStream>(Paths::Join(folder, name) + ".jsonl", FileStream::Mode::Create);
    });
}

void CallRecord::AddLine(const std::string& line) {
    if (std::ssize(m_Lines) == 2 * k_KeptLines) {
        m_Lines.erase(m_Lines.begin(), m_Lines.begin() + k_KeptLines);
    }
    m_Lines.push_back(line);

    const auto write = [&] {
        m_File->Write(AsBytes(line + '\n'));
        m_File->Flush();
    };
    if (m_File && !RunGuarded(write)) {
        m_File = nullptr;
    }
}

} // namespace orrin
