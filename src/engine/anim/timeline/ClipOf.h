#pragma once

#include "engine/anim/timeline/Timeline.h"
#include "engine/scene/types/Describe.h"

namespace orrin::engine {

/// A kind of clip whose behaviour is a copy of `param`, which is authored if the behaviour has a `Describe`:
///
///     class DoorClip final : public ClipOf<DoorBehaviour> {};
template <class Behaviour>
class ClipOf : public ClipAsset {
public:
    static void Describe([[maybe_unused]] TypeBuilder<ClipOf>& type) {
        if constexpr (detail::Described<Behaviour>) {
            type.Field("param", &ClipOf::param);
        }
    }

    std::unique_ptr<ClipBehaviour> CreateBehaviour(Ref<SceneObject>) override {
        return std::make_unique<Behaviour>(param);
    }

    Behaviour param;
};

} // namespace orrin::engine
