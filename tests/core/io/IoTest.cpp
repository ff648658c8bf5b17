/*
 * Exercises the file, JSON, digest and HTTP helpers, with real files in the cache folder and a
 * loopback server. The file calls give their result at once, and relative names are resolved
 * inside the cache folder. The callback requests are answered in later frames, so their tests go
 * through `AnswerTo`, which keeps frames running until the callback arrives. Failures come back as
 * an empty optional or an empty string, and the tests also check whether an error was logged.
 */
#include "core/io/HttpUtil.h"
#include "core/io/JsonFiles.h"
#include "core/loop/CoroutineTool.h"
#include "engine/base/files/Files.h"
#include "loopback/HttpServer.h"
#include "support/FrameworkTest.h"

namespace orrin::test {
namespace {

using namespace testing;
using namespace FileUtils;

struct Account {
    static void Describe(TypeBuilder<Account>& type) { type.Field("id", &Account::id); }

    int64_t id = 0;
};

using LocalFiles = FrameworkTest;

TEST_F(LocalFiles, AMissingFileDiffersFromAnEmptyOne) {
    EXPECT_EQ(ReadTextLocal("a/b"), std::nullopt);
    EXPECT_EQ(ReadTextLocalLines("a/b"), std::nullopt);
    SaveTextLocal("a/b", "");
    // An empty file gives an empty string, while a missing one gives nothing at all.
    EXPECT_EQ(ReadTextLocal("a/b"), "");
    WriteBytesLocal(GetCachePath("a/b"), AsBytes("1\r\n2\n"));
    // Both line endings are accepted, and the final newline does not add an empty line.
    EXPECT_THAT(ReadTextLocalLines("a/b"), Optional(ElementsAre("1", "2")));

    WriteBytesLocal("a", {});
    EXPECT_TRUE(CheckHasFile("a/b")) << "no bytes must not delete a folder";
    // Writing no bytes deletes an existing file, so reading it gives nothing afterwards.
    WriteBytesLocal("a/b", {});
    EXPECT_EQ(ReadBytesLocal("a/b"), std::nullopt);
}

TEST_F(LocalFiles, PackagedFilesAreReadAtOnce) {
    Files::WriteText(GetStreamingAssetsPath("list.txt"), "世界");
    EXPECT_EQ(ReadTextFromStreamingAssets("list.txt"), "世界");
    // Unlike the local reads, a missing packaged file gives an empty string, and the error log is
    // what tells it from an empty file.
    EXPECT_EQ(ReadTextFromStreamingAssets("none.txt"), "");
    EXPECT_THAT(console.TakeErrors(), ElementsAre(HasSubstr("[" + GetStreamingAssetsPath("none.txt") + "]")));
}

TEST_F(LocalFiles, JsonThatDoesNotParseIsReportedAndGivesNothing) {
    // A missing file gives nothing and logs nothing; the single error expected at the end comes
    // from the broken text.
    EXPECT_FALSE(ReadJsonLocal<Account>("account.json"));
    SaveTextLocal("account.json", R"({"id": 7})");
    EXPECT_EQ(Deref(ReadJsonLocal<Account>("account.json")).id, 7);
    SaveTextLocal("account.json", "{");
    EXPECT_FALSE(ReadJsonLocal<Account>("account.json"));
    EXPECT_THAT(console.TakeErrors(), ElementsAre(StartsWith("解析Json失败Path:" + GetCachePath("account.json"))));
}

TEST_F(LocalFiles, Digests) {
    SaveTextLocal("abc", "abc");
    // The expected digest is in capitals, so the comparison must ignore case.
    EXPECT_TRUE(CheckHasFile("abc", "900150983CD24FB0D6963F7D28E17F72"));
    EXPECT_FALSE(CheckHasFile("abc", "00"));
    // The short form is the middle 16 of the 32 digits.
    EXPECT_EQ(StrToMD5("abc", true), "3cd24fb0d6963f7d");
    // ASCII has no such character and puts a question mark in its place. In little-endian UTF-16
    // it becomes the bytes 16 and 4E.
    EXPECT_EQ(StrToMD5("a世", false, TextEncoding::Ascii), StrToMD5("a?"));
    EXPECT_EQ(StrToMD5("世", false, TextEncoding::Utf16LittleEndian), StrToMD5("\x16\x4e"));

    // A file that not even the superuser can read.
    EXPECT_FALSE(CheckHasFile("/proc/self/mem", "00"));
    EXPECT_EQ(GetMD5HashFromFile("none"), "");
    EXPECT_THAT(console.TakeErrors(), SizeIs(2));
}

TEST_F(LocalFiles, FoldersAreRenamedAndEmptied) {
    SaveTextLocal("old/a", "a");
    SaveTextLocal("old/inner/b", "b");
    RenameDirectories(GetCachePath(), "old", "new");
    EXPECT_EQ(ReadTextLocal("new/inner/b"), "b");
    // Removes the inner folder along with the files but keeps the named folder itself.
    DeleteDirFiles(GetCachePath("new"));
    EXPECT_TRUE(std::filesystem::is_empty(GetCachePath("new")));
}

class HttpHelpers : public FrameworkTest {
protected:
    /// Runs frames until the request that `send` makes has called back.
    template <class T>
    std::optional<T> AnswerTo(const std::function<void(HttpUtil::Callback<T>)>& send) {
        std::vector<std::optional<T>> answers;
        send([&](std::optional<T> answer) { answers.push_back(answer); });
        // The callback must not run inside `send`; callers may rely on getting it in a later
        // frame.
        EXPECT_TRUE(answers.empty());
        EXPECT_TRUE(RunUntil([&] { return !answers.empty(); }));
        // If nothing arrived in time, `at` throws here instead of reading past the end.
        return answers.at(0);
    }

    HttpUtil& http = HttpUtil::Instance();
    loopback::HttpServer server;
};

TEST_F(HttpHelpers, AnswersComeAsTextOrAsRecords) {
    server.Serve("/empty", "");
    server.Serve("/account", R"({"id": 5000000000})");
    // An empty body is a valid answer and differs from the empty optional of a failed request.
    EXPECT_EQ(AnswerTo<std::string>([&](auto done) { http.Get(server.Url("/empty"), done); }), "");
    const auto account = AnswerTo<Account>([&](auto done) { http.Post<Account>(server.Url("/account"), done, "a b"); });
    // The number does not fit in 32 bits, so a narrower conversion on the way would show.
    EXPECT_EQ(Deref(account).id, 5'000'000'000);
    EXPECT_EQ(server.requests().back().body, "a%20b");
    EXPECT_EQ(ReadTextRemote(server.Url("/empty")), "");
}

TEST_F(HttpHelpers, EveryFailureIsLoggedAndCallsBackWithNothing) {
    const std::string url = server.Url("/a");
    // Nothing is served at this path yet, so the request itself fails. Below, the reply arrives
    // but does not parse, and finally the server stalls until the request times out.
    EXPECT_FALSE(AnswerTo<std::string>([&](auto done) { http.Post(url, done, ""); }));
    EXPECT_THAT(console.TakeErrors(), ElementsAre(HasSubstr("Http post error! url:" + url + "  errorInfo:")));

    server.Serve("/a", "<html>");
    EXPECT_FALSE(AnswerTo<Account>([&](auto done) { http.Get<Account>(url, done); }));
    EXPECT_THAT(console.TakeErrors(), ElementsAre(HasSubstr(url)));

    server.AddFault("/a", {.kind = loopback::Fault::Kind::Stall});
    EXPECT_FALSE(AnswerTo<Account>([&](auto done) { http.Get<Account>(url, done); }));
    EXPECT_THAT(console.TakeErrors(), ElementsAre(AllOf(HasSubstr("Http get error! url:"), HasSubstr("timed out"))));
}

TEST_F(HttpHelpers, StoppingTheChannelCancelsARequest) {
    server.Serve("/a", "a");
    http.Get(server.Url("/a"), [](const auto&) { ADD_FAILURE(); });
    CoroutineTool::Instance().StopAllCoroutines(CoroutineID::Http);
    // The second request shows that the channel still works after being stopped, and its frames
    // give the cancelled one time to call back wrongly.
    EXPECT_EQ(AnswerTo<std::string>([&](auto done) { http.Get(server.Url("/a"), done); }), "a");
}

} // namespace
} // namespace orrin::test
