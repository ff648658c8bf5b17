/*
 * Runs the preferences against a file in the persistent folder: read on first use, changed in
 * memory and written back when the frame ends.
 */
#include "engine/base/files/Preferences.h"

#include "engine/base/app/Application.h"
#include "engine/base/files/Files.h"
#include "support/EngineTest.h"

namespace orrin::test {
namespace {

class StoredPreferences : public EngineTest {
protected:
    const std::string path = Paths::Join(Application::folders().persistent, "Preferences.json");
};

TEST_F(StoredPreferences, KeepTheirTypesAndAreWrittenAtTheEndOfTheFrame) {
    Files::WriteText(path, R"({"count":{"int":-3},"volume":{"float":0.1}})");
    EXPECT_EQ(Preferences::GetInt("count"), -3);
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.1f);
    // The entry holds an int, so asking for a text counts as missing.
    EXPECT_EQ(Preferences::GetText("count", "fallback"), "fallback");

    Preferences::Delete("count");
    Preferences::SetText("name", "\"Orrin\"");
    RunFrames();
    // The deleted count is gone, and name stands before volume although it was set later.
    EXPECT_EQ(Files::ReadText(path), R"({"name":{"text":"\"Orrin\""},"volume":{"float":0.1}})");
}

TEST_F(StoredPreferences, ADamagedFileIsReportedAndStartsEmpty) {
    Files::WriteText(path, R"({"count":{"in)");
    EXPECT_FALSE(Preferences::Has("count"));
    EXPECT_THAT(console.TakeErrors(), testing::ElementsAre(testing::HasSubstr("Preferences.json")));
}

} // namespace
} // namespace orrin::test
