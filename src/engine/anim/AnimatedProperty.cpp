/*
 * Builds a constant table of the properties that can be animated, and finds them by name. Each
 * entry hides the types of its owner and value behind functions that find the owning component on
 * an object and read or write the value as four floats. A caller looks up the entry, lets it find
 * the owner, and hands that same owner to its getter and setter.
 */
#include "engine/anim/AnimatedProperty.h"

#include "engine/canvas/RectangleTransform.h"
#include "engine/canvas/graphics/CanvasGroup.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/scene/SceneObject.h"

namespace orrin::engine {
namespace {

/// The property behind a getter and a setter of `Owner`, whose value is made of one to four floats.
template <class Owner, auto Get, auto Set>
constexpr AnimatedProperty Describe(std::string_view name, bool readsBack = true) {
    using Value = std::decay_t<std::invoke_result_t<decltype(Get), const Owner&>>;
    // Values travel as raw bytes inside a `float4`, so they must fit into one and be trivially
    // copyable.
    static_assert(sizeof(Value) <= sizeof(float4) && std::is_trivially_copyable_v<Value>);
    // None of the three lambdas captures anything. Owner, getter and setter are template
    // arguments, which lets the whole table be constexpr.
    const auto findOwner = [](const Transform& object) -> Ref<Component> { return object.GetComponent<Owner>(); };
    const auto get = [](const Component& owner) {
        // The cast is unchecked, so `owner` must be a component that this entry's `findOwner` has
        // returned.
        const Value value = std::invoke(Get, static_cast<const Owner&>(owner));
        // Channels that the value does not fill stay 0: a `float2` of (3, 4) is read as (3, 4, 0,
        // 0).
        float4 channels{};
        std::memcpy(static_cast<void*>(&channels), &value, sizeof(value));
        return channels;
    };
    const auto set = [](Component& owner, float4 channels) {
        Value value{};
        // Takes only the leading floats: a `float3` uses x, y and z, and w is ignored.
        std::memcpy(static_cast<void*>(&value), &channels, sizeof(value));
        std::invoke(Set, static_cast<Owner&>(owner), value);
    };
    return {name, findOwner, get, set, readsBack};
}

// Gives the object's own flag as 0 or 1, so that it fits a table of floats.
float Activity(const Transform& object) {
    return object.sceneObject()->activeSelf() ? 1 : 0;
}

void SetActivity(Transform& object, float activity) {
    // A value between the two switches at the half: 0.49 is off, 0.5 is on.
    object.sceneObject()->SetActive(activity >= 0.5f);
}

// Each name is a key that Find() compares exactly, so renaming one cuts off whoever asks for the
// old name. The owner type decides where a property exists: "color" needs some `Graphic`,
// "fillAmount" an `Image`.
constexpr AnimatedProperty k_Properties[] = {
    Describe<Transform, &Activity, &SetActivity>("active"),
    Describe<Transform, &Transform::localPosition, &Transform::SetLocalPosition>("localPosition"),
    Describe<Transform, &Transform::localEulerAngles, &Transform::SetLocalEulerAngles>("localEulerAngles", false),
    Describe<Transform, &Transform::localScale, &Transform::SetLocalScale>("localScale"),
    Describe<RectangleTransform, &RectangleTransform::anchoredPosition, &RectangleTransform::SetAnchoredPosition>(
        "anchoredPosition"),
    Describe<RectangleTransform, &RectangleTransform::sizeDelta, &RectangleTransform::SetSizeDelta>("sizeDelta"),
    Describe<CanvasGroup, &CanvasGroup::alpha, &CanvasGroup::SetAlpha>("alpha"),
    Describe<Graphic, &Graphic::color, &Graphic::SetColor>("color"),
    Describe<Image, &Image::fillAmount, &Image::SetFillAmount>("fillAmount"),
};

} // namespace

const AnimatedProperty* AnimatedProperty::Find(std::string_view name) {
    // Walks the table in order, so names must be unique: the first match would hide a later one.
    // The pointer leads into the constant table and stays valid for the whole run.
    const auto found = std::ranges::find(k_Properties, name, &AnimatedProperty::name);
    return found == std::end(k_Properties) ? nullptr : found;
}

} // namespace orrin::engine
