#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/app/CoreBase.h"
#include "engine/scene/Transform.h"

/// The stage machine, and the holder of the application's root. `Main` drives it. Main thread only.
namespace orrin::Core {

/// Makes the stage of each `CoreType`, for `InitFrameWork`. A stage that it answers null for does nothing.
void SetStageFactory(std::function<std::unique_ptr<CoreBase>(CoreType)> factory);

/// Starts the log and the task channels, and builds the stages. It enters none.
void InitFrameWork(Ref<Transform> mainRoot);

/// Asks for the first stage.
void Start();

/// Asks for a stage, which is entered at the start of the next frame; the current one is left and entered again. The
/// last request wins. `None` changes nothing, and any other value that is no stage throws `IndexOutOfRangeError`.
void SetCurStep(CoreType type);

/// What a stage throws is passed on.
void Update();
void LateUpdate();
void ApplicationPause();
void ApplicationResume();
/// Stops every task and closes the log. The current stage is not left.
void ApplicationQuit();
void DrawGizmos();

/// The named object under the application's root, made on first request and again after it has been destroyed.
Ref<Transform> GetRoot(std::string_view name);

} // namespace orrin::Core
