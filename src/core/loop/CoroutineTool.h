#pragma once

#include <array>

#include "core/app/SingletonObj.h"
#include "core/loop/CoroutineHandle.h"

namespace orrin {

/// The channels that tasks run on. To `StopAllCoroutines`, `Max` means all of them.
enum class CoroutineID : int32_t { Default, UI, Resource, Http, AddressableDownload, HotfixFSM, GameLogic, Max };

/// The host of one channel.
class MonoCoroutine : public Component {
public:
    CoroutineID mID = CoroutineID::Default;
};

/// Runs tasks for code that is not a component, on channels that can each be stopped as a whole.
///
///     m_Countdown = CoroutineTool::Instance().StartCoroutine(CoroutineID::UI, CountDown(10));
class CoroutineTool : public SingletonObj<CoroutineTool> {
public:
    /// `co_await CoroutineTool::EndOfFrame;`
    static constexpr FrameEnd EndOfFrame{};

    /// Runs the routine's first step before it returns. Throws before `Create` and after `Release`.
    CoroutineHandle StartCoroutine(CoroutineID id, Task routine);
    void StopAllCoroutines(CoroutineID id);

private:
    void OnCreate() override;
    void OnRelease() override;

    std::array<Ref<MonoCoroutine>, static_cast<size_t>(CoroutineID::Max)> m_Monos;
    Ref<Transform> m_Transform;
};

} // namespace orrin
