/*
 * Checks the text that describes registered types to people who write content files. Each part
 * registers a type, asks for it by name and looks for its heading and for the wording of some
 * fields; an unregistered name has to throw.
 */
#include "content/TypeReference.h"

#include <gmock/gmock.h>

#include "fx/audio/SonraAudioPlayer.h"
#include "support/EngineTest.h"
#include "ui/forms/UIFormMono.h"
#include "ui/widgets/UIProgressProfiled.h"

namespace orrin::test {
namespace {

using testing::HasSubstr;

TEST(TypeReference, ListsEachFieldWithItsKindItsBasesFirstAndTheRecordsItHoldsAfter) {
    TypeRegistry::Register<UIFormMono>();
    const std::string names[] = {"UIFormMono"};
    const std::string reference = content::TypeReference(names);
    EXPECT_THAT(reference, testing::StartsWith("UIFormMono: component, based on UIItem\n"));
    EXPECT_THAT(reference,
                testing::ContainsRegex("    uiType +one of FullScreen, FullScreen_Alpha, Window, Standalone"));
    EXPECT_THAT(reference, testing::ContainsRegex(R"(    components +\[path to a SceneElement, \.\.\.\])"));
    // An empty list of names asks for every registered type, not for none.
    EXPECT_THAT(content::TypeReference({}), HasSubstr("UIFormMono: component"));

    TypeRegistry::Register<UIProgressProfiled>();
    const std::string progress[] = {"UIProgressProfiled"};
    EXPECT_THAT(content::TypeReference(progress), testing::ContainsRegex(R"(    fillImage +path to an Image)"));

    // A record that a field holds comes after the type that names it, once, and can be named itself.
    TypeRegistry::Register<SonraAudioPlayer>();
    // AudioObject is asked for by name and is also held by a field of the player, so it has two
    // reasons to be listed.
    const std::string player[] = {"SonraAudioPlayer", "AudioObject"};
    const std::string records = content::TypeReference(player);
    EXPECT_THAT(records, HasSubstr("[AudioObject, ...]\nAudioObject: record\n"));
    EXPECT_THAT(records, testing::ContainsRegex(R"(    trigger +one of OnEnable, OnDisable, OnUIShow, OnUIHide)"));
    // The first and the last find agree only if the heading stands there once; the check above
    // rules out that both found nothing.
    EXPECT_EQ(records.find("AudioObject:"), records.rfind("AudioObject:"));
    EXPECT_THAT(content::TypeReference({}), HasSubstr("AudioObject: record"));

    // Two letters are swapped on purpose, and the error has to repeat the name as it was given.
    const std::string unknown[] = {"UIFromMono"};
    EXPECT_THAT([&] { content::TypeReference(unknown); }, testing::ThrowsMessage<KeyError>(HasSubstr("UIFromMono")));
}

} // namespace
} // namespace orrin::test
