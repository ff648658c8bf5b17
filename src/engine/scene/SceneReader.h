#pragma once

#include <utility>
#include <vector>

#include "engine/base/json/Json.h"
#include "engine/scene/Asset.h"
#include "engine/scene/SceneObject.h"

namespace orrin::engine {

/// Builds a subtree from JSON: first its objects and components, then their fields, so that references can point ahead.
/// The result is outside the scene. Bad content throws `FormatError` and leaves nothing behind.
class SceneReader : NonCopyable {
public:
    static SceneObject& ReadTemplate(JsonValue json, const AssetResolver& findAsset);
    /// Answers the scene's top-level objects.
    static std::vector<SceneObject*> ReadScene(JsonValue json, const AssetResolver& findAsset);

private:
    SceneReader();
    ~SceneReader();

    void ReadObject(SceneObject& object, JsonValue json);
    void ReadMember(SceneObject& object, const std::string& key, JsonValue value);
    void ReadChildren(SceneObject& parent, JsonValue list);
    void ReadComponents(SceneObject& object, JsonValue json);
    static const TypeInfo& ComponentTypeIn(JsonValue json, bool isTransform);
    SceneObject& Finish(const AssetResolver& findAsset);
    void NotifyLoaded(Component& component) const;

    /// Destroyed with the reader, unless `Finish` has handed it over.
    SceneObject* m_Root;
    std::vector<std::pair<Component*, JsonValue>> m_Fields;
};

} // namespace orrin::engine
