#pragma once

#include "core/events/IEventSink.h"
#include "game/ServerLink.h"
#include "startup/IGameMainLoop.h"

namespace orrin::sample {

/// The main loop: it connects to the game server and opens the menu. All else is done by forms and places.
class Game final : public IGameMainLoop, IEventSink {
public:
    void OnEnter() override;
    void OnUpdate() override { m_Link->Update(); }
    void OnLateUpdate() override;
    void OnExit() override;
    void OnApplicationPause() override {}
    void OnApplicationResume() override {}
    void DrawGizmos() override {}

private:
    /// The back key.
    bool OnEvent(uint32_t eventId, EventContextBase* context) override;

    std::shared_ptr<ServerLink> m_Link = std::make_shared<ServerLink>();
};

} // namespace orrin::sample
