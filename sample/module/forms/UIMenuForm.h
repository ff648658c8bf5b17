#pragma once

#include "forms/Form.h"
#include "game/ServerLink.h"

namespace orrin::sample {

/// The main form: a card for each destination, the game server's greeting, and the settings.
class UIMenuForm final : public Form<UIMenuForm, std::shared_ptr<ServerLink>> {
public:
    bool isMainUI() const override { return true; }

private:
    void OnAwake() override;
    void OnEnable() override { ShowTexts(); }
    void OnUpdate() override;

    void ListenToServer() const;
    void ToggleLanguage() const;
    void ShowTexts() const;
    void ShowCards() const;
};

} // namespace orrin::sample
