#include "ui/UITypes.h"

#include "ui/forms/UIItem.h"
#include "ui/forms/UIItemPool.h"
#include "ui/text/UICustomText.h"
#include "ui/text/UILocalization.h"
#include "ui/text/UITextGroup.h"

namespace orrin {

void RegisterUITypes() {
    TypeRegistry::Register<UIItem, UIItemPool>();
    TypeRegistry::Register<UILocalization, UICustomText, UITextGroup>();
}

} // namespace orrin
