/*
 * Exercises file access, path handling and the memory stream, with real files below the
 * application's persistent folder, which In puts in front of a name. The file tests share that
 * folder, so one that lists its top relies on the others leaving no file there. One test forks a
 * process that dies in the middle of a write, to show that the old content survives and the
 * leftover can be cleared.
 */
#include "engine/base/files/Files.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/app/Application.h"

namespace orrin::test {
namespace {

using namespace std::literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

std::string In(std::string_view name) {
    return Paths::Join(Application::folders().persistent, name);
}

TEST(Files, WritesReadsListsAndDeletes) {
    Files::WriteText(In("a/b/deep.txt"), "");
    Files::WriteText(In("a/top.txt"), "a much longer first version");
    // Shorter than the text it replaces, so a leftover tail would show. Reading lines drops the
    // byte order mark and the carriage return, and the final line break adds no empty line.
    Files::WriteText(In("a/top.txt"), "\xEF\xBB\xBFone\r\ntwo\n");
    EXPECT_THAT(Files::ReadLines(In("a/top.txt")), ElementsAre("one", "two"));
    EXPECT_THAT(Files::ReadBytes(In("a/b/deep.txt")), IsEmpty());
    // Files under /proc report a size of 0, so the reader must go on to the end rather than rely
    // on the size.
    EXPECT_THAT(Files::ReadText("/proc/self/status"), HasSubstr("Threads"));

    EXPECT_THAT(Files::ListFiles(In("a")), ElementsAre(In("a/top.txt")));
    EXPECT_THAT(Files::ListFiles(In("a"), Files::Depth::Recursive), ElementsAre(In("a/b/deep.txt"), In("a/top.txt")));
    EXPECT_THAT(Files::ListFolders(In("a")), ElementsAre(In("a/b")));
    EXPECT_FALSE(Files::Exists(In("a")));

    Files::Delete(In("a"));
    Files::Delete(In("a"));
    EXPECT_FALSE(Files::FolderExists(In("a")));
}

TEST(Files, FailuresNameTheFileAndLeaveNothingBehind) {
    Files::CreateFolder(In("folder"));
    EXPECT_THAT([] { Files::ReadText(In("missing")); }, ThrowsMessage<IoError>(HasSubstr(In("missing"))));
    EXPECT_THROW(Files::ListFiles(In("missing")), IoError);
    EXPECT_THROW(Files::ReadBytes(In("folder")), IoError);
    EXPECT_THROW(Files::WriteText(In("folder"), "text"), IoError);
    // No file at the top means that the failed write onto the folder left no temporary file.
    EXPECT_THAT(Files::ListFiles(In("")), IsEmpty());
}

/// Writing past the size limit stops the process inside the write, as a kill would.
void WriteInAProcessThatDiesInTheWrite(const std::string& path) {
    constexpr rlim_t k_SizeLimit = 1000;
    if (const pid_t writer = fork(); writer != 0) {
        int status = 0;
        waitpid(writer, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        return;
    }
    const rlimit noCoreFile{0, 0};
    const rlimit sizeLimit{k_SizeLimit, k_SizeLimit};
    // The signal for passing the size limit dumps core by default; a limit of 0 prevents that
    // file.
    setrlimit(RLIMIT_CORE, &noCoreFile);
    setrlimit(RLIMIT_FSIZE, &sizeLimit);
    Files::WriteText(path, std::string(2 * k_SizeLimit, 'x'));
    // Reached only if the write ends normally; the parent then finds no signal and fails. _exit
    // skips the exit handlers inherited from the parent.
    _exit(EXIT_SUCCESS);
}

TEST(Files, TemporaryFilesOfWritesCutShortGoAtTheNextStartAndNoOthers) {
    Files::WriteText(In("a/settings.json"), "old");
    WriteInAProcessThatDiesInTheWrite(In("a/settings.json"));
    // A write under way in this process, and a file of someone else's.
    const std::string writing = In(fmt::format("a/b/c.json.{}-7.tmp", getpid()));
    Files::WriteText(writing, "");
    Files::WriteText(In("a/b/notes.tmp"), "");
    // The four are settings.json, the dead writer's temporary file, writing and notes.tmp.
    EXPECT_EQ(Files::ListFiles(In("a"), Files::Depth::Recursive).size(), 4);

    Files::DeleteStaleTemporaryFiles(In(""));
    EXPECT_THAT(Files::ListFiles(In("a"), Files::Depth::Recursive),
                ElementsAre(writing, In("a/b/notes.tmp"), In("a/settings.json")));
    EXPECT_EQ(Files::ReadText(In("a/settings.json")), "old");
}

TEST(Paths, JoinAndSplit) {
    EXPECT_EQ(Paths::Join("http://host/a", "b"), "http://host/a/b");
    EXPECT_EQ(Paths::Join("a/", "b"), "a/b");
    EXPECT_EQ(Paths::Join("a", "/b"), "/b");
    EXPECT_EQ(Paths::Join("a", ""), "a");
    EXPECT_EQ(Paths::Stem("http://host/a/b.tar.gz"), "b.tar");
    EXPECT_EQ(Paths::Extension("a.d/b"), "");
    EXPECT_EQ(Paths::Folder("/a"), "/");
}

TEST(Paths, KnowWhichNamesLeaveTheirFolder) {
    for (const auto name : {"a"sv, "./a/b/"sv, "..a/b.."sv}) {
        EXPECT_TRUE(Paths::StaysInside(name)) << name;
    }
    // An empty name and "./" mean the folder itself, and a/../../b climbs one level above it. The
    // sv suffix keeps the zero byte and what follows it, which a plain C string would cut off.
    for (const auto name : {""sv, "./"sv, ".."sv, "/a"sv, "a/../../b"sv, "..\0a"sv, "..\\a"sv}) {
        EXPECT_FALSE(Paths::StaysInside(name)) << name;
        EXPECT_THAT([&] { Paths::JoinInside("/out", name); }, ThrowsMessage<FormatError>(HasSubstr("would leave")));
    }
    EXPECT_EQ(Paths::JoinInside("/out", "a/b"), "/out/a/b");
}

TEST(MemoryStream, ReadsShortAtItsEnd) {
    MemoryStream stream({1, 2});
    stream.Write(Bytes{3});
    Bytes buffer(2);
    EXPECT_EQ(stream.Read(buffer), 2u);
    EXPECT_EQ(stream.Read(buffer), 1u);
    EXPECT_EQ(stream.Read(buffer), 0u);
    // Written bytes go to the end without moving the read position. The second read replaces only
    // the first byte, so the 2 from the first read stays.
    EXPECT_THAT(buffer, ElementsAre(3, 2));
}

} // namespace
} // namespace orrin::test
