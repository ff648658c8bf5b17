#pragma once

#include "engine/base/app/Console.h"
#include "engine/scene/EnabledComponents.h"

/// How events reach the handlers of "EventHandlers.h".
namespace orrin::engine::Dispatch {

/// The nearest object at or above `hit` that has an enabled `Handler`.
template <class Handler>
Ref<SceneObject> FindTarget(Ref<SceneObject> hit) {
    const Ref<Handler> handler = FindEnabledAbove<Handler>(hit ? hit->transform() : nullptr);
    return handler ? handler.template As<Component>()->sceneObject() : nullptr;
}

/// Calls `send` with every enabled `Handler` on the target, if there is one.
template <class Handler, class Call>
void ToEach(Ref<SceneObject> target, Call send) {
    if (const SceneObject* object = target.get()) {
        ForEachEnabled<Handler>(*object, [&](Handler& handler) { RunGuarded([&] { send(handler); }, object); });
    }
}

template <class Handler, class... Parameters, class... Args>
void Send(Ref<SceneObject> target, void (Handler::*method)(Parameters...), Args&&... args) {
    ToEach<Handler>(target, [&](Handler& handler) { (handler.*method)(args...); });
}

} // namespace orrin::engine::Dispatch
