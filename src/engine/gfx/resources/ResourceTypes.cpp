#include "engine/gfx/resources/ResourceTypes.h"

#include "engine/assets/AssetKinds.h"
#include "engine/gfx/resources/Material.h"
#include "engine/gfx/resources/Mesh.h"
#include "engine/gfx/resources/ShaderVariantList.h"
#include "engine/gfx/resources/SpriteAtlas.h"

namespace orrin::engine {
namespace {

AssetCreator DecodeShaderFile(AssetFile file) {
    return [shader = DecodeShader(AsText(file.bytes), file.path)](const AssetResolver&) mutable -> AssetRef<Asset> {
        return MakeAsset<Shader>(std::move(shader));
    };
}

} // namespace

void RegisterResourceTypes() {
    TypeRegistry::Register<Material, Mesh, ShaderVariantList, Sprite, SpriteAtlas, Texture>();
    AssetKinds::Add(".shader", DecodeShaderFile);
}

} // namespace orrin::engine
