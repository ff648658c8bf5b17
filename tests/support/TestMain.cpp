// Runs each test in a process of its own, so that no production code needs a way to reset its state.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/Sandbox.h"

namespace orrin::test {
namespace {

// The program plays both parts: with several tests selected it only starts copies of itself, and a
// copy, whose filter leaves one test, gets a sandbox and runs it.
class OneTestPerProcess : public testing::Environment {
public:
    void SetUp() override {
        if (const std::vector<std::string> names = SelectedTests(); names.size() > 1) {
            // Leaves before a test has run here, so only the children run them.
            std::exit(RunApart(names));
        }
        m_Sandbox.emplace();
    }

    void TearDown() override { m_Sandbox.reset(); }

private:
    static std::vector<std::string> SelectedTests() {
        std::vector<std::string> names;
        const testing::UnitTest& program = *testing::UnitTest::GetInstance();
        for (int s = 0; s < program.total_test_suite_count(); ++s) {
            const testing::TestSuite& suite = *program.GetTestSuite(s);
            for (int t = 0; t < suite.total_test_count(); ++t) {
                if (const testing::TestInfo& test = *suite.GetTestInfo(t); test.should_run()) {
                    names.push_back(fmt::format("{}.{}", suite.name(), test.name()));
                }
            }
        }
        return names;
    }

    static bool PassesInOwnProcess(const std::string& name) {
        std::string program = std::filesystem::read_symlink("/proc/self/exe");
        std::string filter = "--gtest_filter=" + name;
        std::string brief = "--gtest_brief=1";
        char* const arguments[] = {program.data(), filter.data(), brief.data(), nullptr};
        pid_t child = 0;
        int status = 0;
        // A status of 0 means that the child exited with code 0. A failed test, a death by a
        // signal and a program that did not start all count as failures.
        return posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environ) == 0 &&
               waitpid(child, &status, 0) == child && status == 0;
    }

    static int RunApart(const std::vector<std::string>& names) {
        // The children write to the same output, so what is buffered here must go out before
        // theirs.
        std::fflush(stdout);
        std::vector<std::string> failed = names;
        // The predicate waits for its child, so the tests run one after another. Of 3 names with 1
        // failure 2 are erased, which gives "2 passed, 1 failed".
        std::erase_if(failed, PassesInOwnProcess);
        for (const std::string& name : failed) {
            fmt::print("FAILED {}\n", name);
        }
        fmt::print("{} passed, {} failed\n", names.size() - failed.size(), failed.size());
        return failed.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
    }

    std::optional<Sandbox> m_Sandbox;
};

} // namespace
} // namespace orrin::test

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::AddGlobalTestEnvironment(new orrin::test::OneTestPerProcess);
    return RUN_ALL_TESTS();
}
