/*
 * Feeds the sample's scene file to the engine, and wraps the pieces of a form in the JSON of a
 * template.
 */
#include "support/StartScene.h"

#include <fmt/format.h>

#include "engine/assets/BuiltInResources.h"
#include "engine/base/files/Files.h"
#include "engine/scene/Scene.h"

namespace orrin::test {

void LoadStartScene() {
    const std::string path = ORRIN_SAMPLE "/package/StartScene.json";
    Scene::Load(JsonDocument(Files::ReadText(path), path).root(), BuiltInResources::Find);
}

std::string FormTemplate(std::string_view settings, std::string_view components, std::string_view children) {
    // The comma comes with the piece, so that an empty one leaves no stray comma to break the
    // JSON.
    const auto afterComma = [](std::string_view json) { return json.empty() ? "" : fmt::format(", {}", json); };
    return fmt::format(R"({{"components": [{{"$type": "Canvas"}}, {{"$type": "CanvasRaycaster"}},
                                           {{"$type": "UIFormMono"{}}}{}], "children": [{}]}})",
                       afterComma(settings), afterComma(components), children);
}

} // namespace orrin::test
