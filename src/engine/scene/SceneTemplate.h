#pragma once

#include "engine/base/json/Json.h"
#include "engine/scene/Asset.h"
#include "engine/scene/SceneObject.h"

namespace orrin::engine {

/// A subtree outside the scene, there to be cloned: it has no parent and runs no hooks. Its file is one object:
///
///     {
///       "name": "Lamp", "active": true, "layer": "SceneRender", "tag": "", "static": false,
///       "transform": { "position": [0, 2, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1] },
///       "components": [ { "$type": "Spinner", "$enabled": false, "m_Speed": 30, "m_Target": "Bulb" } ],
///       "children": [ { "name": "Bulb" } ]
///     }
///
/// Every member may be left out. "transform" takes a "$type" for a class derived from `Transform`, unless a component
/// requires that class anyway.
class SceneTemplate final : public Asset {
public:
    /// Throws a `FormatError` that names the file and the field.
    static AssetRef<SceneTemplate> Read(JsonValue json, const AssetResolver& findAsset = {});

    /// Takes over a subtree of the scene, which is disabled as it leaves: for a template that is built in code.
    explicit SceneTemplate(Ref<SceneObject> root);

    Ref<SceneObject> root() const { return m_Root; }

private:
    void OnUnload() override;

    Ref<SceneObject> m_Root;
};

} // namespace orrin::engine
