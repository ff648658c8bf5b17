#pragma once

#include "forms/Form.h"

namespace orrin::sample {

/// A tile for each widget and look that the other pages do not show.
class UIWidgetsForm final : public Form<UIWidgetsForm> {
private:
    void OnAwake() override;

    void AddCaptions() const;
    void SetUpPager() const;
    void SetUpCircle() const;
    void SetUpControls() const;
    void SetUpDragItem() const;
    void ShowProgress(float value) const;
    void ShowStrength(float value) const;
};

} // namespace orrin::sample
