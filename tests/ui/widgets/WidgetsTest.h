#pragma once

#include "../../engine/canvas/CanvasFixture.h"
#include "support/FrameworkTest.h"
#include "support/Gestures.h"

namespace orrin::test {

/// The framework, and an overlay canvas of one unit to a pixel that takes pointer events.
class WidgetsTest : public FrameworkTest {
protected:
    void SetUp() override {
        root = RectangleTransform::Create("Canvas");
        Add<CanvasRaycaster>(root);
        Add<EventSystem>(root);
    }

    template <class T = Image>
    Ref<T> AddGraphic(Rect place, Ref<Transform> parent = nullptr, std::string name = "Graphic") {
        return Add<T>(AddBox(parent ? parent : Ref<Transform>(root), place, std::move(name)));
    }

    /// A callback that notes the word.
    auto Say(std::string word) {
        return [this, word](auto&&...) { heard.push_back(word); };
    }
    /// The words since the last call, joined by blanks.
    std::string TakeHeard() {
        std::string words;
        for (const std::string& word : std::exchange(heard, {})) {
            words += (words.empty() ? "" : " ") + word;
        }
        return words;
    }

    Ref<RectangleTransform> root;
    std::vector<std::string> heard;
};

} // namespace orrin::test
