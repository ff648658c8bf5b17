#pragma once

#include <optional>
#include <unordered_map>

#include "core/assets/ILoadAsset.h"
#include "engine/math/Curve.h"
#include "engine/scene/DataAsset.h"
#include "render/materials/MatierialPropertyValue.h"

namespace orrin {

enum class MaterialAnimType : int32_t { VertexShake, AdjustColor, AdjustAlpha, RimLight, Max };

/// One channel of a clip: the curve takes it from the start value to the target value.
struct MaterialAnimInfo {
    static void Describe(TypeBuilder<MaterialAnimInfo>& type);

    bool active = false;
    MaterialAnimType type = MaterialAnimType::VertexShake;
    /// Over the passes played so far, so that of a looping clip should wrap. An active channel must have one.
    std::optional<Curve> curve;
    MatierialPropertyValue startValue;
    MatierialPropertyValue targetValue;
};

struct MaterialAnimClip {
    static void Describe(TypeBuilder<MaterialAnimClip>& type);

    uint32_t id = 0;
    /// The seconds of one pass.
    float animTime = 0;
    float delayTime = 0;
    bool isLoop = false;
    /// The passes of a looping clip; with 0 or less it never ends by itself.
    int32_t loopCount = 2;
    std::vector<MaterialAnimInfo> anims;
};

/// The table of material animations, loaded through `CustomDatas`. Two clips with one id fail the load.
class MaterialAnimData final : public DataAsset, public ILoadAsset {
public:
    static void Describe(TypeBuilder<MaterialAnimData>& type);

    /// The property that a type animates, which is a `Float` or a `Vector`.
    static bool GetShaderIdAndPropType(MaterialAnimType type, PropertyId& shaderId, MaterialPropertyType& propType);

    /// The clip as it was loaded; null when there is none.
    std::shared_ptr<const MaterialAnimClip> GetClip(uint32_t id) const;

    std::vector<MaterialAnimClip> animClips;

private:
    void OnEnabled() override;
    void OnDisabled() override { m_TotalClip.clear(); }

    std::unordered_map<uint32_t, std::shared_ptr<const MaterialAnimClip>> m_TotalClip;
};

} // namespace orrin
