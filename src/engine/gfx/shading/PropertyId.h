#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/Prelude.h"

namespace orrin::engine {

/// The name of a shader property or keyword as a number that is stable for the process. A name converts by itself, at
/// the cost of a look-up: keep the id of one that is used every frame. Any thread, also during static initialisation.
class PropertyId {
public:
    /// That of the empty name, which is 0.
    constexpr PropertyId() = default;
    PropertyId(std::string_view name);
    PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
    PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}

    constexpr int32_t value() const { return m_Value; }
    const std::string& name() const;

    bool operator==(const PropertyId&) const = default;

private:
    int32_t m_Value = 0;
};

} // namespace orrin::engine

template <>
struct std::hash<orrin::engine::PropertyId> {
    size_t operator()(orrin::engine::PropertyId id) const noexcept { return static_cast<size_t>(id.value()); }
};
