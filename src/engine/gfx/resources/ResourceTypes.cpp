/*
 * Registers the resource types and ties file extensions to decoders. Each decoder works in two
 * stages: the file is decoded at the call, and the returned creator later makes the asset from the
 * result.
 */
#include "engine/gfx/resources/ResourceTypes.h"

#include "engine/assets/AssetKinds.h"
#include "engine/gfx/decoders/Gltf.h"
#include "engine/gfx/decoders/Png.h"
#include "engine/gfx/resources/Material.h"
#include "engine/gfx/resources/SpriteAtlas.h"
#include "engine/gfx/shading/ShaderVariantList.h"

namespace orrin::engine {
namespace {

AssetCreator DecodeShaderFile(AssetFile file) {
    // The capture decodes at once, so an error in the file comes out of this call and not out of
    // the creator. The creator moves the shader out and is good for one call.
    return [shader = DecodeShader(AsText(file.bytes), file.path)](const AssetResolver&) mutable -> AssetRef<Asset> {
        return MakeAsset<Shader>(std::move(shader));
    };
}

AssetCreator DecodePngFile(AssetFile file) {
    return [bitmap = DecodePng(file.bytes, file.path)](const AssetResolver&) mutable -> AssetRef<Asset> {
        return CreateTexture(std::move(bitmap));
    };
}

AssetCreator DecodeGltfFile(AssetFile file) {
    return [data = DecodeGltf(file.bytes, file.path)](const AssetResolver&) -> AssetRef<Asset> {
        return CreateMesh(data);
    };
}

} // namespace

void RegisterResourceTypes() {
    TypeRegistry::Register<Material, Mesh, ShaderVariantList, Sprite, SpriteAtlas, Texture>();
    AssetKinds::Add(".shader", DecodeShaderFile, &TypeOf<Shader>);
    AssetKinds::Add(".png", DecodePngFile, &TypeOf<Texture>);
    // Both extensions share a decoder, which gets the bytes and the path but no word of which kind
    // it is.
    AssetKinds::Add(".gltf", DecodeGltfFile, &TypeOf<Mesh>);
    AssetKinds::Add(".glb", DecodeGltfFile, &TypeOf<Mesh>);
}

} // namespace orrin::engine
