#include "engine/gfx/resources/ResourceTypes.h"

#include "engine/gfx/resources/Material.h"
#include "engine/gfx/resources/Mesh.h"
#include "engine/gfx/resources/ShaderVariantList.h"
#include "engine/gfx/resources/SpriteAtlas.h"

namespace orrin::engine {

void RegisterResourceTypes() {
    TypeRegistry::Register<Material, Mesh, ShaderVariantList, Sprite, SpriteAtlas, Texture>();
}

} // namespace orrin::engine
