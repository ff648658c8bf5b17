/*
 * Runs one stage at a time and forwards the application's callbacks to it. SetCurStep only records
 * a request; the next Update leaves the old stage, enters the new one and updates it in the same
 * frame. SetStageFactory has to be called before InitFrameWork, which builds the stages.
 */
#include "core/app/Core.h"

#include <array>
#include <map>

#include "core/app/OrrinTime.h"
#include "core/logging/LOG.h"
#include "core/loop/CoroutineTool.h"
#include "engine/scene/SceneObject.h"

namespace orrin::Core {
namespace {

// SDK is 0 and Game is 3, so Max gives 4 slots; None is -1 and must never be used as an index.
constexpr size_t k_StageCount = static_cast<size_t>(CoreType::Max);

struct Machine {
    Ref<Transform> m_MainRoot;
    CoreType m_CurCoreType = CoreType::None;
    CoreType m_NextCoreType = CoreType::None;
    std::array<std::unique_ptr<CoreBase>, k_StageCount> m_TotalCore;
    std::map<std::string, Ref<Transform>, std::less<>> m_RootDic;
    std::function<std::unique_ptr<CoreBase>(CoreType)> m_StageFactory;
};

Machine& TheMachine() {
    static Immortal<Machine> machine;
    return *machine;
}

void CallCurrent(void (CoreBase::*operation)()) {
    const Machine& machine = TheMachine();
    if (machine.m_CurCoreType == CoreType::None) {
        return;
    }
    if (CoreBase* stage = At(machine.m_TotalCore, machine.m_CurCoreType).get()) {
        (stage->*operation)();
    }
}

void SwitchStage(Machine& machine) {
    if (machine.m_CurCoreType != CoreType::None) {
        LOG::INFO("ExitCore:" + EnumName(machine.m_CurCoreType));
        CallCurrent(&CoreBase::Exit);
    }
    // The request is read after Exit and cleared before Enter. One made while leaving therefore
    // replaces the pending stage, and one made while entering is kept for the next frame.
    machine.m_CurCoreType = std::exchange(machine.m_NextCoreType, CoreType::None);
    LOG::INFO("EnterCore:" + EnumName(machine.m_CurCoreType));
    CallCurrent(&CoreBase::Enter);
}

} // namespace

void SetStageFactory(std::function<std::unique_ptr<CoreBase>(CoreType)> factory) {
    TheMachine().m_StageFactory = std::move(factory);
}

void InitFrameWork(Ref<Transform> mainRoot) {
    Machine& machine = TheMachine();
    machine.m_MainRoot = mainRoot;
    LOG::Create();
    OrrinTime::Update();
    CoroutineTool::Instance().Create();
    machine.m_CurCoreType = CoreType::None;
    // Without a factory the loop does not run, and each slot stays null.
    for (size_t i = 0; i < k_StageCount && machine.m_StageFactory; ++i) {
        machine.m_TotalCore[i] = machine.m_StageFactory(static_cast<CoreType>(i));
    }
}

void Start() {
    OrrinTime::Update();
    SetCurStep(CoreType::SDK);
}

void SetCurStep(CoreType type) {
    if (type != CoreType::None) {
        CheckIndex(static_cast<int32_t>(type), k_StageCount);
        TheMachine().m_NextCoreType = type;
    }
}

void Update() {
    LOG::NextFrame();
    // The time is refreshed before any switch, so Enter already sees this frame's values.
    OrrinTime::Update();
    if (Machine& machine = TheMachine(); machine.m_NextCoreType != CoreType::None) {
        SwitchStage(machine);
    }
    CallCurrent(&CoreBase::Update);
}

void LateUpdate() {
    CallCurrent(&CoreBase::LateUpdate);
}

void ApplicationPause() {
    CallCurrent(&CoreBase::ApplicationPause);
}

void ApplicationResume() {
    CallCurrent(&CoreBase::ApplicationResume);
}

void ApplicationQuit() {
    // Tasks are stopped first, while the log is still open.
    CoroutineTool::Instance().Release();
    LOG::Release();
}

void DrawGizmos() {}

Ref<Transform> GetRoot(std::string_view name) {
    Machine& machine = TheMachine();
    // A stored reference tests false once its object is destroyed; a new object then takes over
    // the entry.
    if (const auto known = machine.m_RootDic.find(name); known != machine.m_RootDic.end() && known->second) {
        return known->second;
    }
    const Ref<Transform> root = SceneObject::Create(std::string(name))->transform();
    root->SetParent(machine.m_MainRoot, KeepPose::World);
    machine.m_RootDic[std::string(name)] = root;
    return root;
}

} // namespace orrin::Core
