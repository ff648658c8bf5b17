#pragma once

#include "engine/base/Prelude.h"

/// The threads under the job scheduler.
namespace orrin::engine::detail::Workers {

/// At least 1.
int DefaultCount();

/// Has one of them call `work`, soon.
void Start(void (*work)());

} // namespace orrin::engine::detail::Workers
