#pragma once

#include "core/settings/LanguageController.h"
#include "forms/Form.h"

namespace orrin::sample {

/// Opens a form of each kind, and shows the labels that move or can be tapped.
class UIStoryForm final : public Form<UIStoryForm>, ILanguageChange {
private:
    void OnAwake() override;
    void OnUpdate() override;
    void OnDestroy() override { LanguageController::Instance().RemoveLanguageChangeListener(m_Listener); }
    /// For the labels that a `UILocalization` cannot serve.
    void OnLanguageChanged() override;

    void PointAt(std::string_view button) const;

    NonSequenceSetId m_Listener;
    /// Seconds until the line is typed again.
    float m_Pause = 0;
};

} // namespace orrin::sample
