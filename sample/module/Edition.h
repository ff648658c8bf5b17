#pragma once

namespace orrin::sample {

/// The build makes the module in two editions, so that there is changed code to publish.
int Edition();

} // namespace orrin::sample
