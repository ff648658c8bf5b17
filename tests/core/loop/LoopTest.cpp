/*
 * Drives frames and sweeps by hand and lets each task or object append its own letter to a trace
 * string. The expected string thus fixes the order, the number of calls and the pass in which a
 * change made during another pass takes effect.
 */
#include "core/loop/CoroutineTool.h"
#include "core/loop/GCObjectManager.h"
#include "core/loop/Looper.h"
#include "support/FrameworkTest.h"

namespace orrin::test {
namespace {

using Loop = FrameworkTest;

Task Tick(std::string* trace, char mark) {
    for (;;) {
        co_await CoroutineTool::EndOfFrame;
        *trace += mark;
    }
}

struct Member : ILoopObject, IGCObject {
    explicit Member(std::function<void()> call, LoopUpdateType when = LoopUpdateType::Update)
        : action(std::move(call)), type(when) {}

    LoopUpdateType loopType() const override { return type; }
    void OnLoopUpdate() override { action(); }

    bool GC() override {
        action();
        return stays;
    }

    std::function<void()> action;
    LoopUpdateType type;
    bool stays = true;
};

TEST_F(Loop, ChannelsAndHandlesStopOnlyTheirOwnTasks) {
    CoroutineTool& tool = CoroutineTool::Instance();
    std::string trace;
    CoroutineHandle handle = tool.StartCoroutine(CoroutineID::Default, Tick(&trace, 'a'));
    tool.StartCoroutine(CoroutineID::Default, Tick(&trace, 'b'));
    tool.StartCoroutine(CoroutineID::UI, Tick(&trace, 'u'));
    EXPECT_THROW(tool.StartCoroutine(CoroutineID::Max, Tick(&trace, '!')), IndexOutOfRangeError);
    RunFrames();
    tool.StopAllCoroutines(CoroutineID::UI);
    RunFrames();

    CoroutineHandle copy = handle;
    // Stop clears only the handle it is called on. The copy still answers as valid for the stopped
    // task, and stopping again through it leaves task b running.
    handle.Stop();
    EXPECT_FALSE(handle.IsVaild());
    EXPECT_TRUE(copy.IsVaild());
    copy.Stop();
    RunFrames();
    // Max is refused as a channel for starting, but given to StopAllCoroutines it stops task b of
    // the Default channel.
    tool.StopAllCoroutines(CoroutineID::Max);
    RunFrames();
    EXPECT_EQ(trace, "abuabb");
}

TEST_F(Loop, ObjectsMayComeGoAndFailDuringAPass) {
    const Ref<Looper> looper = Looper::Instance();
    std::string trace;
    Member late([&] { trace += "L "; }, LoopUpdateType::LateUpdate);
    Member added([&] { trace += 'n'; });
    auto doomed = std::make_unique<Member>([&] { trace += '!'; });
    Member stays([&] { trace += 's'; });
    Member first([&] {
        looper->UnregistLoopObj(&first);
        looper->RegistLoopObj(&added);
        doomed.reset();
        throw Error("first");
    });
    for (Member* member : {&late, &first, doomed.get(), &stays, &stays}) {
        looper->RegistLoopObj(member);
    }

    RunFrames(2);
    // Frame 1 gives sL: first throws, doomed is gone before its turn, stays runs once though
    // registered twice, and added waits. Frame 2 gives snL. L comes last because LateUpdate
    // follows Update, whatever the order of registration.
    EXPECT_EQ(trace, "sL snL ");
    EXPECT_THAT(console.TakeErrors(), testing::ElementsAre("Error: first"));
    EXPECT_THROW(looper->RegistLoopObj(nullptr), Error);
}

TEST_F(Loop, TheSweepKeepsTheCachesThatAskForIt) {
    std::string trace;
    Member added([&] { trace += 'n'; });
    Member kept([&] { trace += 'k'; });
    auto doomed = std::make_unique<Member>([&] { trace += '!'; });
    Member once([&] {
        trace += 'o';
        GCObjectManager::AddGCObject(&added);
        doomed.reset();
    });
    once.stays = false;
    Member back([&] {
        trace += 'b';
        GCObjectManager::AddGCObject(&back);
    });
    back.stays = false;
    for (Member* cache : {&once, doomed.get(), &back, &kept}) {
        GCObjectManager::AddGCObject(cache);
    }

    GCObjectManager::DoFullGC();
    GCObjectManager::DoFullGC();
    // The first sweep gives obk, the second knb. Objects added during a sweep wait for the next
    // one, and back stays listed because it added itself again, although its GC returned false.
    EXPECT_EQ(trace, "obkknb");
}

} // namespace
} // namespace orrin::test
