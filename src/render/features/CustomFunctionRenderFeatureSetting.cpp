/*
 * Keeps the callbacks in a list that is searched by name, with at most one entry for a name and
 * none that holds a null function.
 */
#include "render/features/CustomFunctionRenderFeatureSetting.h"

#include <algorithm>

namespace orrin {

void CustomFunctionRenderFeatureSetting::SetRenderFunction(std::string_view name, CustomRenderFunction function) {
    const auto found = std::ranges::find(m_FunctionCaches, name, &FunctionCacheInfo::name);
    if (found == m_FunctionCaches.end()) {
        // Removing a name that was not registered does nothing.
        if (function) {
            m_FunctionCaches.push_back({std::string(name), std::move(function)});
        }
    } else if (function) {
        found->function = std::move(function);
    } else {
        m_FunctionCaches.erase(found);
    }
}

bool CustomFunctionRenderFeatureSetting::TryGetRenderFunction(std::string_view name,
                                                              CustomRenderFunction& function) const {
    const auto found = std::ranges::find(m_FunctionCaches, name, &FunctionCacheInfo::name);
    // The output is overwritten on a miss too, so a function that the caller held before does not
    // survive.
    function = found == m_FunctionCaches.end() ? nullptr : found->function;
    return function != nullptr;
}

} // namespace orrin
