#pragma once

#include "engine/scene/Component.h"

namespace orrin {

/// The entry object: the one component of the start scene that sets the framework up and hands the engine's callbacks
/// to `Core`. A second one destroys its own object.
class Main : public Component {
public:
    /// The living entry object, or none.
    static Ref<Main> Instance();

    void OnDrawGizmos();

private:
    bool runsFirst() const override { return true; }

    void OnWake() override;
    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnPauseChanged(bool isPaused) override;
    void OnQuit() override;
    void OnDestroying() override;

    static Ref<Main> m_instance;
};

} // namespace orrin
