/*
 * Checks that weak pointers notice the end of their target, however they were copied, moved or
 * assigned, and in whatever order targets and pointers end.
 */
#include "engine/base/WeakPointer.h"

#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

namespace orrin::test {
namespace {

struct Target : WeakTarget {
    int value = 7;
};

TEST(WeakPointer, EveryCopyTestsFalseOnceTheTargetIsGone) {
    auto target = std::make_unique<Target>();
    WeakPointer<Target> first(target.get());
    WeakPointer<Target> copied(first);
    WeakPointer<Target> assigned;
    assigned = copied;
    WeakPointer<Target> moved(std::move(copied));
    EXPECT_EQ(moved->value, 7);
    EXPECT_EQ(assigned.get(), target.get());

    target.reset();
    // The pointer named copied is left out because it was moved from.
    for (const WeakPointer<Target>* pointer : {&first, &assigned, &moved}) {
        EXPECT_FALSE(*pointer);
        EXPECT_EQ(pointer->get(), nullptr);
        EXPECT_THROW(**pointer, Error);
    }
}

TEST(WeakPointer, TargetsAndPointersMayEndInAnyOrder) {
    // What ended targets leave may be reused by new ones, which must not look alive to the old pointers.
    std::vector<std::optional<Target>> targets(300);
    std::vector<WeakPointer<Target>> pointers;
    for (auto& target : targets) {
        pointers.emplace_back(&target.emplace());
    }
    // Even targets end before their pointers; odd pointers are cleared while their targets live
    // on. Both kinds must test false below.
    for (size_t i = 0; i < targets.size(); i += 2) {
        targets[i].reset();
        pointers[i + 1] = nullptr;
    }
    // The vector is sized up front and not changed again, so the addresses given to the pointers
    // stay valid.
    std::vector<Target> later(300);
    std::vector<WeakPointer<Target>> laterPointers;
    for (Target& target : later) {
        laterPointers.emplace_back(&target);
    }
    for (size_t i = 0; i < targets.size(); ++i) {
        EXPECT_FALSE(pointers[i]) << i;
        EXPECT_TRUE(laterPointers[i]);
    }
    WeakPointer<Target> self = pointers[0];
    self = self;
    EXPECT_FALSE(self);
}

} // namespace
} // namespace orrin::test
