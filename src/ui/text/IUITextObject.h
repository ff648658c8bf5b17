#pragma once

#include <string_view>

#include "engine/scene/Ref.h"

namespace orrin::engine {
class SceneObject;
}

namespace orrin {

/// Anything that shows a text. Write into it with the functions of `ITextObjectExtension`.
class IUITextObject {
public:
    /// The object that carries the text.
    virtual Ref<SceneObject> gameObject() const = 0;

    /// Replaces the text. `chars` lies in the formatter's scratch buffer: copy it before returning, and write no other
    /// text through `ITextObjectExtension` meanwhile, which would throw.
    virtual void SetCharArray(std::u16string_view chars) = 0;

protected:
    ~IUITextObject() = default;
};

} // namespace orrin
