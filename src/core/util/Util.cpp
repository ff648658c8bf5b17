#include "core/util/Util.h"

#include "core/app/Core.h"

namespace orrin::Util {

void Destroy(Ref<Object> obj) {
    if (obj) {
        obj->Destroy();
    }
}

void SetFrameworkCore(int state) {
    Core::SetCurStep(static_cast<CoreType>(state));
}

} // namespace orrin::Util
