/*
 * Holds a list of material values, applies it to a preview given to `SetupMaterialEffect`, and can
 * make the previews below rebuild themselves.
 */
#include "render/previews/MaterialPropertyArea.h"

#include "engine/scene/types/Describe.h"
#include "render/previews/MeshRenderSingleObjectPreview.h"

namespace orrin {

void MaterialPropertyArea::Describe(TypeBuilder<MaterialPropertyArea>& type) {
    type.Field("ProperticesArray", &MaterialPropertyArea::ProperticesArray);
}

std::vector<MaterialSingleProerty> MaterialPropertyArea::ActivePropertices() const {
    std::vector<MaterialSingleProerty> active;
    // Copies are returned, so changing them leaves `ProperticesArray` as it is.
    std::ranges::copy_if(ProperticesArray.properties, std::back_inserter(active), &MaterialSingleProerty::enabled);
    return active;
}

void MaterialPropertyArea::Refresh() {
    std::vector<Ref<MeshRenderSingleObjectPreview>> previews;
    GetComponentsBelow(previews, Inactive::Include);
    for (const auto preview : previews) {
        // Inactive previews are found as well, but `Reactive` leaves them alone.
        preview->Reactive();
    }
}

void MaterialPropertyArea::SetupMaterialEffect(MeshRenderObjectPreview& objectPreview) const {
    ProperticesArray.SetupMaterialInfo(&objectPreview);
}

} // namespace orrin
