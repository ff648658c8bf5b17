#include "content/TypeReference.h"

#include <gmock/gmock.h>

#include "support/EngineTest.h"
#include "ui/forms/UIFormMono.h"
#include "ui/widgets/UIProgressProfiled.h"

namespace orrin::test {
namespace {

using testing::HasSubstr;

TEST(TypeReference, ListsEachFieldWithItsKindAndItsBasesFirst) {
    TypeRegistry::Register<UIFormMono>();
    const std::string names[] = {"UIFormMono"};
    const std::string reference = content::TypeReference(names);
    EXPECT_THAT(reference, testing::StartsWith("UIFormMono: component, based on UIItem\n"));
    EXPECT_THAT(reference,
                testing::ContainsRegex("    uiType +one of FullScreen, FullScreen_Alpha, Window, Standalone"));
    EXPECT_THAT(reference, testing::ContainsRegex(R"(    components +\[path to a SceneElement, \.\.\.\])"));
    EXPECT_THAT(content::TypeReference({}), HasSubstr("UIFormMono: component"));

    TypeRegistry::Register<UIProgressProfiled>();
    const std::string progress[] = {"UIProgressProfiled"};
    EXPECT_THAT(content::TypeReference(progress), testing::ContainsRegex(R"(    fillImage +path to an Image)"));

    const std::string unknown[] = {"UIFromMono"};
    EXPECT_THAT([&] { content::TypeReference(unknown); }, testing::ThrowsMessage<KeyError>(HasSubstr("UIFromMono")));
}

} // namespace
} // namespace orrin::test
