#pragma once

#include "core/app/SingletonObj.h"
#include "startup/screens/LoadingScreen.h"

namespace orrin {

/// The loading screen for the game-rules module. It leaves the buttons as they are, and asking for the value that the
/// bar already has does not call back.
class LoadingController : public SingletonObj<LoadingController>, public LoadingScreen {
    bool mAutoInit() const override { return true; }

    void OnCreate() override {
        Bind();
        LoadVersion();
    }

    void OnRelease() override {}

    bool JumpsTo(float value, float target) const override { return target >= value; }
};

} // namespace orrin
