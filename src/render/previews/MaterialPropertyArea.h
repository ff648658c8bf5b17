#pragma once

#include "engine/scene/Component.h"
#include "render/materials/MaterialPropertyArray.h"

namespace orrin {

class MeshRenderObjectPreview;

/// Gives its values to the previews on and below its object.
class MaterialPropertyArea final : public Component {
public:
    static void Describe(TypeBuilder<MaterialPropertyArea>& type);

    /// Whether any entry is enabled.
    bool isEnabled() const { return !ActivePropertices().empty(); }
    std::vector<MaterialSingleProerty> ActivePropertices() const;

    /// Builds the previews of single objects below it anew.
    void Refresh();
    void SetupMaterialEffect(MeshRenderObjectPreview& objectPreview) const;

    MaterialPropertyArray ProperticesArray;
};

} // namespace orrin
