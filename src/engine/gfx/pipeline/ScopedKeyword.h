#pragma once

#include "engine/gfx/shading/ShaderValues.h"

namespace orrin::engine {

/// Turns a global keyword on for the draws of one scope.
class ScopedKeyword : NonCopyable {
public:
    explicit ScopedKeyword(PropertyId keyword) : m_Keyword(keyword) { ShaderGlobals().EnableKeyword(keyword); }
    ~ScopedKeyword() { ShaderGlobals().DisableKeyword(m_Keyword); }

private:
    PropertyId m_Keyword;
};

} // namespace orrin::engine
