#pragma once

/// Draws the loaded navigation meshes, for debugging. Main thread only.
namespace orrin::NavgationPreview {

bool Active();
void SetActive(bool active);

/// Shows the meshes as they are now; the preview does not follow their changes by itself.
void RefreshMesh();

} // namespace orrin::NavgationPreview
