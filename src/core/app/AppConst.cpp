/*
 * Holds one address, empty until it is set; a reference kept from the getter sees later changes.
 */
#include "core/app/AppConst.h"

#include "engine/base/Prelude.h"

namespace orrin::AppConst {
namespace {

std::string& TheUrl() {
    static Immortal<std::string> url;
    return *url;
}

} // namespace

const std::string& HotFixRemoteUrl() {
    return TheUrl();
}

void SetHotFixRemoteUrl(std::string url) {
    TheUrl() = std::move(url);
}

} // namespace orrin::AppConst
