#pragma once

#include "forms/Form.h"
#include "game/ServerLink.h"
#include "ui/scroll/UIInfiniteDynamicScrollViewWidget.h"

namespace orrin::sample {

struct ChatLine {
    std::string text;
    bool isMine = false;
};

class ChatBubble;

/// What the player types goes to the game server, and joins the list when it comes back.
class UIChatForm final : public Form<UIChatForm, std::shared_ptr<ServerLink>> {
private:
    void OnAwake() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void Send() const;
    void ShowLength() const;
    void ShowLines() const;

    std::vector<ChatLine> m_Lines;
    std::shared_ptr<UIInfiniteDynamicScrollViewWidget<ChatBubble, ChatLine>> m_List;
    SignalToken m_Listener{};
};

} // namespace orrin::sample
