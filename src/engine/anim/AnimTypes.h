#pragma once

namespace orrin::engine {

void RegisterAnimTypes();

} // namespace orrin::engine
