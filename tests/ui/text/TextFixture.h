#pragma once

#include "engine/base/strings/Text.h"
#include "engine/base/time/Clock.h"
#include "engine/canvas/CanvasFixture.h"
#include "engine/text/TextGraphic.h"
#include "support/FrameworkTest.h"

namespace orrin::test {

inline std::string Shown(Ref<TextGraphic> label) {
    return Text::ToUtf8(label->characters());
}

/// The framework, with an overlay canvas of 800 by 400 pixels that takes pointer events, and eight frames a second.
class TextFixture : public FrameworkTest {
protected:
    static constexpr float k_Step = 0.125f;

    void SetUp() override {
        Screen::SetResolution(800, 400, false);
        Clock::SetFixedStep(k_Step);
        root = RectangleTransform::Create("Canvas");
        Add<CanvasRaycaster>(root);
        Add<EventSystem>(root);
    }

    template <class T>
    Ref<T> AddLabel(Rect place = {100, 100, 200, 100}) {
        const Ref<T> label = Add<T>(AddBox(root, place));
        label->SetFontSize(32);
        return label;
    }

    Ref<RectangleTransform> root;
};

} // namespace orrin::test
