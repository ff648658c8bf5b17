#include "ui/UITypes.h"

#include "ui/forms/UIItem.h"
#include "ui/forms/UIItemPool.h"

namespace orrin {

void RegisterUITypes() {
    TypeRegistry::Register<UIItem, UIItemPool>();
}

} // namespace orrin
