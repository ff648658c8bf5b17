#pragma once

#include <string>

#include "engine/base/Prelude.h"

namespace orrin::test {

/// The length of every frame in tests and benchmarks.
inline constexpr float k_FrameStep = 1.0f / 60;

/// Makes this process a fixed device with a fixed step and empty folders, which it removes again.
class Sandbox : NonCopyable {
public:
    Sandbox();
    ~Sandbox();

private:
    std::string MakeFolder(const char* name) const;

    std::string m_Root;
};

} // namespace orrin::test
