/*
 * Checks the text forms of types, named by template argument or by typeid, and of enum values,
 * with the way back from text.
 */
#include "engine/base/Names.h"

#include <gmock/gmock.h>

namespace orrin::test {
namespace {

enum class Stage { None = -1, First, Last = 128 };

template <class T>
struct Outer {
    struct Inner {};
};

TEST(Names, TypesLoseTheirNamespacesAndArguments) {
    EXPECT_EQ(TypeName<Outer<std::string>>(), "Outer");
    EXPECT_EQ(TypeName<Outer<Stage>::Inner>(), "Inner");
    EXPECT_EQ(TypeName(typeid(Outer<std::string>)), "Outer");
    EXPECT_EQ(TypeName(typeid(Outer<Stage>::Inner)), "Inner");
}

TEST(Names, AValueWithoutAnEnumeratorIsDigits) {
    EXPECT_EQ(EnumName(Stage::None), "None");
    EXPECT_EQ(EnumName(Stage::Last), "Last");
    // 7 lies between First (0) and Last (128) but belongs to no enumerator, so the number itself
    // comes back.
    EXPECT_EQ(EnumName(static_cast<Stage>(7)), "7");
    EXPECT_EQ(EnumName(static_cast<Stage>(-900)), "-900");
    EXPECT_EQ(ParseEnum<Stage>("First"), Stage::First);
    EXPECT_EQ(ParseEnum<Stage>(""), std::nullopt);
}

} // namespace
} // namespace orrin::test
