#pragma once

#include <memory>
#include <string_view>

#include "engine/base/WeakPointer.h"
#include "engine/scene/Ref.h"

namespace orrin::engine {
class SceneObject;
}

namespace orrin {

/// Hears the frame events of a clip. It may play another clip, unbind itself or release the player.
class IAnimatioEventCallBack : public virtual WeakTarget {
public:
    virtual void OnAnimEvent(int32_t flag) = 0;

protected:
    ~IAnimatioEventCallBack() = default;
};

/// Plays named clips on one object, whatever animates it.
class IAnimPlayer {
public:
    virtual ~IAnimPlayer() = default;

    /// What is being animated; may be empty.
    virtual Ref<SceneObject> owner() const = 0;
    /// Whether it can play.
    virtual bool Readly() const = 0;
    /// In seconds; 0 for a clip that it does not know.
    virtual float GetClipLength(std::string_view animName) = 0;
    virtual void Play(std::string_view animName, float normlizeTime, bool isLooping) = 0;
    virtual void SetSpeed(float speed) = 0;
    /// The owner calls this each frame with the frame's time; the player applies its speed.
    virtual void AnimUpdate(float deltaTime) = 0;
    /// Held weakly; null unbinds.
    virtual void BindAnimEventCallBack(IAnimatioEventCallBack* callback) = 0;
    virtual void Pause() = 0;
    virtual void Continue() = 0;
};

class IAnimObject {
public:
    /// The object's real player; null while it has none.
    virtual std::shared_ptr<IAnimPlayer> animPlayer() const = 0;

protected:
    ~IAnimObject() = default;
};

class IAnimStateHandle : public virtual WeakTarget {
public:
    /// An `AnimState` has finished the loops of one animation.
    virtual void OnAnimStateEnd() = 0;

protected:
    ~IAnimStateHandle() = default;
};

} // namespace orrin
