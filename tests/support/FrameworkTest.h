#pragma once

#include "core/app/Main.h"
#include "engine/scene/SceneObject.h"
#include "startup/Framework.h"
#include "support/EngineTest.h"

namespace orrin::test {

/// Has the entry object, so the log, `OrrinTime`, the task channels and the roots work. The stages do nothing: a test
/// creates and drives the managers that it needs.
class FrameworkTest : public EngineTest {
protected:
    FrameworkTest() {
        RegisterFrameworkTypes();
        SceneObject::Create("Main")->AddComponent<Main>();
    }
};

} // namespace orrin::test
