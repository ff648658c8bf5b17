#pragma once

namespace orrin {

void RegisterHUDTypes();

} // namespace orrin
