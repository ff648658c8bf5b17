/*
 * Ties a font and an atlas to one material that both fill with their textures. The constructor
 * registers the group with the two assets, and a font rebuild comes back through it to the
 * canvases.
 */
#include "render/hud/assets/HUDAssetGroup.h"

#include "core/util/Util.h"
#include "engine/gfx/resources/Material.h"
#include "render/hud/HUDCanvas.h"
#include "render/hud/assets/HUDFont.h"
#include "render/hud/assets/HUDSpriteAtlas.h"

namespace orrin {

int64_t HUDAssetGroup::GetTypeId(const AssetRef<engine::Font>& fontAsset,
                                 const AssetRef<engine::SpriteAtlas>& spriteAtlas) {
    if (!fontAsset || !spriteAtlas) {
        return 0;
    }
    // The font's id fills the upper half: 5 and 7 give 21474836487. The unsigned casts keep a
    // negative atlas id from spreading its sign over the font's bits.
    return static_cast<int64_t>(uint64_t{static_cast<uint32_t>(fontAsset.instanceId())} << 32 |
                                static_cast<uint32_t>(spriteAtlas.instanceId()));
}

HUDAssetGroup::HUDAssetGroup(std::shared_ptr<HUDFont> font, std::shared_ptr<HUDSpriteAtlas> spriteAtlas,
                             const AssetRef<Shader>& hudShader, int64_t typeId)
    : Font(std::move(font)), SpriteAtlas(std::move(spriteAtlas)), Id(typeId), material(MakeAsset<Material>(hudShader)) {
    if (!Font || !SpriteAtlas) {
        ThrowNullReference();
    }
    material->enableInstancing = true;
    Font->UsedBy(*this);
    SpriteAtlas->UsedBy(*this);
}

void HUDAssetGroup::OnFontRebuild() const {
    // Walks a copy, because a canvas may register or unregister while it responds.
    for (const auto snapshot = m_TotalCanvas.values_container(); const Ref<HUDCanvas> canvas : snapshot) {
        if (canvas) {
            canvas->OnFontRebuild();
        }
    }
}

void HUDAssetGroup::Dispose() {
    Font->UnusedBy(*this);
    SpriteAtlas->UnusedBy(*this);
    Util::Destroy(std::exchange(material, nullptr));
}

} // namespace orrin
