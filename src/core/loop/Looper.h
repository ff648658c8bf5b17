#pragma once

#include "core/app/SingletonMono.h"
#include "core/loop/WalkedSet.h"

namespace orrin {

enum class LoopUpdateType : int32_t { Update, LateUpdate };

/// Something that `Looper` calls every frame. Its destructor unregisters it.
class ILoopObject {
public:
    virtual ~ILoopObject();

    virtual LoopUpdateType loopType() const = 0;
    virtual void OnLoopUpdate() = 0;
};

/// Calls the registered objects in the order of their registration; what one throws is logged, and the next is called.
/// One that is registered during a pass is first called by the next; one that is unregistered is not called again.
class Looper : public SingletonMono<Looper> {
public:
    /// Both throw for null.
    void RegistLoopObj(ILoopObject* loopObj);
    void UnregistLoopObj(ILoopObject* loopObj);

private:
    void OnAwake() override {}
    void OnDestroyd() override { m_TotalLooper.Clear(); }
    void OnFrame() override { RunPass(LoopUpdateType::Update); }
    void OnLateFrame() override { RunPass(LoopUpdateType::LateUpdate); }

    void RunPass(LoopUpdateType type);

    WalkedSet<ILoopObject> m_TotalLooper;
};

} // namespace orrin
