/*
 * Keeps a material's shader values and keywords in the inherited ShaderInputs and completes them
 * from the shader it refers to. Values come from JSON, setters or another material; loading,
 * SetShader and CopyPropertiesFrom then end in AddDefaults, which fills in what the shader
 * declares and the material lacks. A texture's scale and offset share one vector, stored as a
 * value of its own under the texture's name with "_ST" added.
 */
#include "engine/gfx/resources/Material.h"

#include "engine/scene/types/Describe.h"

namespace orrin::engine {

/// The form of each member says what kind of value it is.
template <>
struct Codec<ShaderValues> : PlainCodec<ShaderValues> {
    // The shader is not consulted here, so an array becomes a vector even for a colour property;
    // OnLoaded corrects that later.
    static void Read(ShaderValues& values, JsonValue json, const ReadContext& context) {
        json.ForEachMember([&](const std::string& name, JsonValue member) {
            const auto read = [&](auto value) {
                ReadValue(value, member, context);
                return value;
            };
            if (member.kind() == JsonValue::Kind::Number) {
                values.SetFloat(name, read(0.0f));
            } else if (member.kind() == JsonValue::Kind::Array) {
                values.SetVector(name, read(float4{}));
            } else if (member.kind() == JsonValue::Kind::Text && member.AsText().starts_with('#')) {
                values.SetColor(name, read(Color{}));
            } else {
                values.SetTexture(name, read(AssetRef<Texture>()));
            }
        });
    }

    static void Write(const ShaderValues&, JsonWriter&) {
        throw InvalidOperationError("A material cannot be written as JSON.");
    }
};

namespace {

constexpr float4 k_NoScaleOffset{1, 1, 0, 0};

const PropertyId k_MainTex = "_MainTex";

// "_MainTex" gives "_MainTex_ST". The name is joined once per texture and then looked up;
// operator[] first inserts an empty id, which marks an entry still to be filled.
PropertyId ScaleOffsetOf(PropertyId texture) {
    static Immortal<std::unordered_map<PropertyId, PropertyId>> known;
    PropertyId& id = (*known)[texture];
    if (id == PropertyId()) {
        id = texture.name() + "_ST";
    }
    return id;
}

} // namespace

void Material::Describe(TypeBuilder<Material>& type) {
    const auto keywordNames = [](const Material& material) {
        std::vector<std::string> names;
        for (const PropertyId keyword : material.keywords()) {
            names.push_back(keyword.name());
        }
        return names;
    };
    // "shader" is bound to the member itself and does not go through SetShader, so the defaults
    // are added only in OnLoaded.
    type.Field("shader", &Material::m_Shader)
        .Property(
            "properties", [](const ShaderValues& values) { return values; },
            [](ShaderValues& values, const ShaderValues& authored) { values = authored; })
        .Property("keywords", keywordNames,
                  [](Material& material, const std::vector<std::string>& names) {
                      // Only switches keywords on: one that is already enabled and not listed
                      // stays enabled.
                      for (const std::string& name : names) {
                          material.EnableKeyword(name);
                      }
                  })
        .Field("renderQueue", &Material::m_RenderQueue)
        .Field("enableInstancing", &Material::enableInstancing);
}

const AssetRef<Material>& Material::DefaultSprite() {
    static Immortal<AssetRef<Material>> material;
    if (!*material) {
        *material = MakeAsset<Material>(Shader::Find("CustomSprites/Default"));
    }
    return *material;
}

Material::Material(const AssetRef<Shader>& shader) {
    SetName(shader->name());
    SetShader(shader);
}

AssetRef<Material> Material::Clone() const {
    AssetRef<Material> clone = MakeAsset<Material>();
    clone->SetName(name());
    // Set before the copy, because CopyPropertiesFrom ends in AddDefaults, which does nothing
    // without a shader.
    clone->m_Shader = m_Shader;
    clone->CopyPropertiesFrom(*this);
    return clone;
}

void Material::CopyPropertiesFrom(const Material& other) {
    // Replaces the whole set, so a value that only this material had is lost, unless AddDefaults
    // brings back its shader's default.
    ShaderInputs::operator=(other);
    m_RenderQueue = other.m_RenderQueue;
    enableInstancing = other.enableInstancing;
    AddDefaults();
}

void Material::SetShader(const AssetRef<Shader>& shader) {
    m_Shader = shader;
    AddDefaults();
}

AssetRef<Texture> Material::mainTexture() const {
    return GetTexture(k_MainTex);
}

void Material::SetMainTexture(const AssetRef<Texture>& texture) {
    SetTexture(k_MainTex, texture);
}

float2 Material::GetTextureScale(PropertyId texture) const {
    return float2(GetScaleOffset(texture));
}

float2 Material::GetTextureOffset(PropertyId texture) const {
    const float4 both = GetScaleOffset(texture);
    return {both.z, both.w};
}

void Material::SetTextureScale(PropertyId texture, float2 scale) {
    // The vector is written whole, so the offset is read back first. Scale (2, 2) on a texture
    // with none stored gives {2, 2, 0, 0}.
    SetVector(ScaleOffsetOf(texture), {scale, GetTextureOffset(texture)});
}

void Material::SetTextureOffset(PropertyId texture, float2 offset) {
    SetVector(ScaleOffsetOf(texture), {GetTextureScale(texture), offset});
}

// Any negative queue defers to the shader, and without a shader the opaque queue is used.
int Material::renderQueue() const {
    if (m_RenderQueue >= 0) {
        return m_RenderQueue;
    }
    return m_Shader ? m_Shader->queue() : RenderQueue::k_Opaque;
}

void Material::OnLoaded() {
    if (!m_Shader) {
        throw FormatError("a material needs a shader");
    }
    // Four numbers are a colour where the shader says so.
    for (const ShaderFile::Property& property : m_Shader->properties()) {
        // Stores the same property again as a colour: [1, 0.5, 0, 1] read from JSON has the kind
        // Vector until here.
        if (property.kind == Kind::Color && KindOf(property.id) == Kind::Vector) {
            SetColor(property.id, GetColor(property.id));
        }
    }
    AddDefaults();
}

void Material::OnUnload() {
    Clear();
    m_Shader = nullptr;
}

void Material::AddDefaults() {
    if (!m_Shader) {
        return;
    }
    for (const ShaderFile::Property& property : m_Shader->properties()) {
        if (property.kind == Kind::Texture) {
            // Comes before the Has test, since a texture that is already set may still lack its
            // vector. An existing vector is written back unchanged.
            SetVector(ScaleOffsetOf(property.id), GetScaleOffset(property.id));
        }
        if (Has(property.id)) {
            continue;
        }
        if (property.kind == Kind::Texture) {
            SetTexture(property.id, nullptr);
        } else if (property.kind == Kind::Color) {
            SetColor(property.id, ToColor(property.value));
        } else if (property.kind == Kind::Float) {
            SetFloat(property.id, property.value.x);
        } else {
            SetVector(property.id, property.value);
        }
    }
}

float4 Material::GetScaleOffset(PropertyId texture) const {
    const PropertyId id = ScaleOffsetOf(texture);
    return Has(id) ? GetVector(id) : k_NoScaleOffset;
}

} // namespace orrin::engine
