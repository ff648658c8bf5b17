#pragma once

namespace orrin::engine {

void RegisterResourceTypes();

} // namespace orrin::engine
