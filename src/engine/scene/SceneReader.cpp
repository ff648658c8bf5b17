/*
 * Turns JSON into a subtree in two passes. The first creates and links objects and components
 * under `m_Root`, noting each component with its JSON in `m_Fields`; `Finish` then reads those
 * fields, when every object that a path may name exists, and calls `OnLoaded` last. Until `Finish`
 * gives up `m_Root`, the reader owns the subtree, so an exception at any step destroys what was
 * built.
 */
#include "engine/scene/SceneReader.h"

#include <fmt/format.h>

#include "engine/scene/Layers.h"
#include "engine/scene/SceneCore.h"
#include "engine/scene/types/Describe.h"

namespace orrin::engine {
namespace {

SceneObject& NewObject() {
    return SceneCore::Instance().NewObject("New Object", TypeOf<Transform>());
}

// Takes a number within the layer range or the name of a layer; a name that is not known fails at
// its place in the JSON.
int ReadLayer(JsonValue json) {
    if (json.kind() != JsonValue::Kind::Text) {
        return static_cast<int>(json.AsInteger(0, Layers::k_Count - 1));
    }
    const int layer = Layers::NumberOf(json.AsText());
    if (layer < 0) {
        json.Fail(fmt::format("there is no layer \"{}\"", json.AsText()));
    }
    return layer;
}

} // namespace

SceneObject& SceneReader::ReadTemplate(JsonValue json, const AssetResolver& findAsset) {
    SceneReader reader;
    reader.ReadObject(*reader.m_Root, json);
    return reader.Finish(findAsset);
}

std::vector<SceneObject*> SceneReader::ReadScene(JsonValue json, const AssetResolver& findAsset) {
    SceneReader reader;
    reader.ReadChildren(*reader.m_Root, json.Get("objects"));
    // The holder is a temporary parent that lets several top-level objects be read and searched as
    // one subtree.
    SceneObject& holder = reader.Finish(findAsset);

    std::vector<SceneObject*> roots;
    // Iterates over a copy, since `Unlink` erases from the holder's own list of children.
    for (Transform* root : std::vector(holder.m_Transform->m_Children)) {
        root->Unlink();
        roots.push_back(root->m_Owner);
    }
    // The roots have left by now, so only the holder is destroyed. They are neither under a parent
    // nor at the top, and the caller has to place them.
    holder.DestroyImmediately();
    return roots;
}

SceneReader::SceneReader() : m_Root(&NewObject()) {}

SceneReader::~SceneReader() {
    if (m_Root) {
        m_Root->DestroyImmediately();
    }
}

void SceneReader::ReadObject(SceneObject& object, JsonValue json) {
    // Components come before children whatever the file's order, since they may replace the transform.
    ReadComponents(object, json);
    json.ForEachMember([&](const std::string& key, JsonValue value) { ReadMember(object, key, value); });
}

void SceneReader::ReadMember(SceneObject& object, const std::string& key, JsonValue value) {
    if (key == "name") {
        object.m_Name = value.AsText();
    } else if (key == "active") {
        object.m_ActiveSelf = value.AsBool();
    } else if (key == "layer") {
        object.SetLayer(ReadLayer(value));
    } else if (key == "tag") {
        object.tag = value.AsText();
    } else if (key == "static") {
        object.isStatic = value.AsBool();
    } else if (key == "children") {
        // Recursion goes through `ReadObject` again, so a child takes the same members as its
        // parent.
        ReadChildren(object, value);
    } else if (key != "transform" && key != "components" && !key.starts_with('$')) {
        value.Fail("a scene object has no such field");
    }
}

void SceneReader::ReadChildren(SceneObject& parent, JsonValue list) {
    for (size_t i = 0; i < list.size(); ++i) {
        SceneObject& child = NewObject();
        // Linked before it is read, so that a failure halfway through the child still finds it
        // under `m_Root` for the destructor to destroy.
        child.m_Transform->Link(parent.m_Transform);
        ReadObject(child, list[i]);
    }
}

void SceneReader::ReadComponents(SceneObject& object, JsonValue json) {
    const std::optional<JsonValue> transform = json.Find("transform");
    if (transform && transform->Find("$type")) {
        object.AttachRequirementsOf(object.Attach(ComponentTypeIn(*transform, true), 0));
    }

    // `m_Fields` already holds entries of objects read earlier; the requirements loop below must
    // start at this object's own.
    const size_t first = m_Fields.size();
    const std::optional<JsonValue> list = json.Find("components");
    for (size_t i = 0; list && i < list->size(); ++i) {
        const JsonValue entry = (*list)[i];
        Component& component = object.Attach(ComponentTypeIn(entry, false), object.m_Components.size());
        const std::optional<JsonValue> enabled = entry.Find("$enabled");
        component.m_Enabled = !enabled || enabled->AsBool();
        m_Fields.emplace_back(&component, entry);
    }
    // Only now, so that a required component that the file lists later is not added a second time.
    for (size_t i = first; i < m_Fields.size(); ++i) {
        object.AttachRequirementsOf(*m_Fields[i].first);
    }

    // Noted only after the requirements, because one of them may have replaced the transform, and
    // a pointer taken earlier would lead to the old one.
    if (transform) {
        m_Fields.emplace_back(object.m_Transform, *transform);
    }
}

const TypeInfo& SceneReader::ComponentTypeIn(JsonValue json, bool isTransform) {
    const TypeInfo& type = TypeRegistry::TypeNamedIn(json);
    if (type.kind != (isTransform ? TypeInfo::Kind::Transform : TypeInfo::Kind::Component)) {
        json.Get("$type").Fail(
            fmt::format("{} cannot be used as {}", type.name, isTransform ? "a transform" : "a component"));
    }
    return type;
}

SceneObject& SceneReader::Finish(const AssetResolver& findAsset) {
    // Paths start below the root, and "." is the root itself. In a template a path begins with the
    // name of a child of its object; in a scene, where the root is the holder, it begins with a
    // top-level object, as in "Lamp/Bulb".
    const auto findObject = [this](std::string_view path) -> Object* {
        const Ref<Transform> found = path == "." ? m_Root->transform() : m_Root->m_Transform->Find(path);
        return found ? found->m_Owner : nullptr;
    };
    const ReadContext context{.isStrict = true, .findAsset = findAsset, .findObject = findObject};
    for (const auto& [component, json] : m_Fields) {
        // `dynamic_cast<void*>` gives the address of the most derived object, which may differ
        // from that of its `Component` part.
        component->type().Read(dynamic_cast<void*>(component), json, context);
    }

    std::vector<Ref<Component>> components;
    m_Root->GetComponentsBelow(components, Inactive::Include);
    for (const Ref<Component> component : components) {
        NotifyLoaded(*component);
    }
    // Clearing `m_Root` hands the subtree over; the destructor then leaves it alone.
    return *std::exchange(m_Root, nullptr);
}

void SceneReader::NotifyLoaded(Component& component) const {
    try {
        component.OnLoaded();
    } catch (const std::exception& error) {
        // Reports the error at the component's entry in the JSON. One that was added only as a
        // requirement has no entry, so its exception passes on unchanged.
        const auto listed = std::ranges::find(m_Fields, &component, [](const auto& entry) { return entry.first; });
        if (listed != m_Fields.end()) {
            listed->second.Fail(error.what());
        }
        throw;
    }
}

} // namespace orrin::engine
