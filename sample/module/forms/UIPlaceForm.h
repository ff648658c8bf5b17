#pragma once

#include "forms/Form.h"

namespace orrin::sample {

/// Something to look at and play with in the world. It sets itself up when it is made, and cleans up when destroyed.
class Place : NonCopyable {
public:
    virtual ~Place() = default;

    virtual void Update() {}
};

struct PlaceArgs {
    /// A text key; with "_Hint" after it, that of the first hint.
    std::string name;
    std::function<std::unique_ptr<Place>()> make;
};

/// The bar and the buttons over a place, which lives for as long as this form is open.
class UIPlaceForm final : public Form<UIPlaceForm, PlaceArgs> {
public:
    /// Adds a button, whose object is named after its text key.
    void AddAction(const std::string& textKey, std::function<void()> action) const;
    void SetHint(const std::string& textKey) const;

private:
    void OnAwake() override;
    void OnUpdate() override { m_Place->Update(); }
    void OnDestroy() override { m_Place = nullptr; }

    std::unique_ptr<Place> m_Place;
};

} // namespace orrin::sample
