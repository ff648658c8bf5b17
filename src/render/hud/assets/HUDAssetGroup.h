#pragma once

#include <memory>

#include <tsl/ordered_set.h>

#include "engine/scene/Asset.h"

namespace orrin {

namespace engine {
class Font;
class Material;
class Shader;
class SpriteAtlas;
} // namespace engine

class HUDCanvas;
class HUDFont;
class HUDSpriteAtlas;

/// A font and an atlas with the one material that draws them, and the canvases that use the pair.
class HUDAssetGroup : NonCopyable {
public:
    /// 0 when either is missing.
    static int64_t GetTypeId(const AssetRef<engine::Font>& fontAsset, const AssetRef<engine::SpriteAtlas>& spriteAtlas);

    HUDAssetGroup(std::shared_ptr<HUDFont> font, std::shared_ptr<HUDSpriteAtlas> spriteAtlas,
                  const AssetRef<Shader>& hudShader, int64_t typeId);
    ~HUDAssetGroup() { Dispose(); }

    void RegisterCanvas(Ref<HUDCanvas> canvas) { m_TotalCanvas.insert(canvas); }
    /// The others keep their order, in which a font rebuild reaches them.
    void UnregisterCanvas(Ref<HUDCanvas> canvas) { m_TotalCanvas.erase(canvas); }
    bool IsEmpty() const { return m_TotalCanvas.empty(); }

    void OnFontRebuild() const;

    void Dispose();
    bool isDisposed() const { return !material; }

    const std::shared_ptr<HUDFont> Font;
    const std::shared_ptr<HUDSpriteAtlas> SpriteAtlas;
    const int64_t Id;
    AssetRef<Material> material;

private:
    tsl::ordered_set<Ref<HUDCanvas>> m_TotalCanvas;
};

} // namespace orrin
