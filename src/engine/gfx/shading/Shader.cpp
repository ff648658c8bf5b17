/*
 * Keeps the parsed shader files that are loaded, finds them by name and hands out their compiled
 * variants. The constructor enters a shader in the list of live ones and `OnUnload` takes it out,
 * so `Find` sees just those in between; it decodes a built-in file when the list has no match. For
 * a draw, `MaskOf` turns keywords into bits, and `GetVariant` looks the pass and the bits up among
 * the variants made so far.
 */
#include "engine/gfx/shading/Shader.h"

#include <algorithm>

#include "engine/gfx/shading/ShaderVariant.h"
#include "engine/scene/types/Describe.h"

namespace orrin::engine {
namespace {

/// In the order they were made. Each leaves when it is unloaded.
std::vector<Shader*>& TheLiveShaders() {
    static Immortal<std::vector<Shader*>> shaders;
    return *shaders;
}

AssetRef<Shader> LoadBuiltIn(std::string_view name) {
    static Immortal<std::vector<AssetRef<Shader>>> kept;
    constexpr std::string_view k_NamePragma = "#pragma shader ";
    for (const BuiltInShaders::File& file : BuiltInShaders::files()) {
        const size_t pragma = file.text.find(k_NamePragma);
        const std::string_view rest = pragma == file.text.npos ? "" : file.text.substr(pragma + k_NamePragma.size());
        if (!name.empty() && rest.substr(0, rest.find('\n')) == name) {
            return kept->emplace_back(MakeAsset<Shader>(DecodeShader(file.text, file.name)));
        }
    }
    return nullptr;
}

} // namespace

AssetRef<Shader> Shader::Find(std::string_view name) {
    const std::vector<Shader*>& live = TheLiveShaders();
    // Searched from the back: of two live shaders with one name, the later one hides the earlier
    // until it is unloaded.
    const auto found =
        std::find_if(live.rbegin(), live.rend(), [name](const Shader* shader) { return shader->m_File.name == name; });
    return found != live.rend() ? *found : LoadBuiltIn(name);
}

Shader::Shader(ShaderFile file) : m_File(std::move(file)) {
    SetName(m_File.name);
    TheLiveShaders().push_back(this);
}

Shader::~Shader() = default;

int Shader::FindPass(PropertyId tag) const {
    const auto pass = std::ranges::find(m_File.passes, tag, &ShaderFile::Pass::tag);
    return pass == m_File.passes.end() ? -1 : static_cast<int>(pass - m_File.passes.begin());
}

const ShaderFile::Property* Shader::FindProperty(PropertyId id) const {
    const auto property = std::ranges::find(m_File.properties, id, &ShaderFile::Property::id);
    return property == m_File.properties.end() ? nullptr : &*property;
}

// The order of declaration sets the bits: with SOFT and TINTED declared, TINTED alone gives 1 << 1
// = 2, and both give 3.
Shader::KeywordMask Shader::MaskOf(std::span<const PropertyId> keywords) const {
    KeywordMask mask = 0;
    for (const PropertyId keyword : keywords) {
        if (const auto declared = std::ranges::find(m_File.keywords, keyword); declared != m_File.keywords.end()) {
            mask |= KeywordMask{1} << (declared - m_File.keywords.begin());
        }
    }
    return mask;
}

ShaderVariant& Shader::GetVariant(int pass, KeywordMask keywords) const {
    // Variants belong to the device that compiled them. After a change of generation they are all
    // dropped and made again on demand.
    if (std::exchange(m_DeviceGeneration, Gpu::generation()) != Gpu::generation()) {
        m_Variants.clear();
    }
    for (const Compiled& compiled : m_Variants) {
        if (compiled.pass == pass && compiled.keywords == keywords) {
            return *compiled.variant;
        }
    }
    std::vector<std::string_view> defines;
    for (size_t i = 0; i < m_File.keywords.size(); ++i) {
        if (keywords >> i & 1) {
            defines.push_back(m_File.keywords[i].name());
        }
    }
    if (keywords & k_Instanced) {
        defines.push_back("INSTANCED");
    }
    // The list may move when it grows, but each variant stays where it is behind its pointer, so
    // references handed out earlier hold until the list is cleared. A variant that failed to
    // compile is kept too, and is therefore not tried again on each draw.
    m_Variants.push_back({pass, keywords, std::make_unique<ShaderVariant>(m_File, pass, defines)});
    return *m_Variants.back().variant;
}

void Shader::OnUnload() {
    std::erase(TheLiveShaders(), this);
    m_Variants.clear();
}

void Codec<AssetRef<Shader>>::Read(AssetRef<Shader>& shader, JsonValue json, const ReadContext& context) {
    shader = Shader::Find(json.AsText());
    if (!shader) {
        const AssetRef<Asset> asset = detail::ReadAssetReference(json, context, TypeOf<Shader>());
        shader = asset.As<Shader>();
        // An asset that was found but is no shader is an error of type; a reference that led to
        // nothing leaves `shader` empty here.
        if (asset && !shader) {
            detail::FailWrongType(json, *asset, TypeName<Shader>());
        }
    }
}

void Codec<AssetRef<Shader>>::Write(const AssetRef<Shader>& shader, JsonWriter& writer) {
    shader ? writer.Text(shader->name()) : writer.Null();
}

} // namespace orrin::engine
