#include "engine/scene/types/Describe.h"
#include "platform/sdk/QVRAgreements.h"
#include "platform/sdk/QVRPurchase.h"

namespace orrin {

void QVRAgreement::Describe(TypeBuilder<QVRAgreement>& type) {
    type.Field("Type", &QVRAgreement::Type)
        .Field("LocalizedName", &QVRAgreement::LocalizedName)
        .Field("URL", &QVRAgreement::URL);
}

void QVRStorePrice::Describe(TypeBuilder<QVRStorePrice>& type) {
    type.Field("currency", &QVRStorePrice::currency).Field("amount", &QVRStorePrice::amount);
}

void QVRGameItem::Describe(TypeBuilder<QVRGameItem>& type) {
    type.Field("ID", &QVRGameItem::ID)
        .Field("title", &QVRGameItem::title)
        .Field("type", &QVRGameItem::type)
        .Field("priceTag", &QVRGameItem::priceTag)
        .Field("inStorePrice", &QVRGameItem::inStorePrice);
}

} // namespace orrin
