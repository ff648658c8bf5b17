#pragma once

#include "core/app/SingletonObj.h"
#include "startup/screens/LoadingScreen.h"

namespace orrin {

/// The loading screen as the start-up stages use it: its buttons appear once the player is signed in.
class EnterGameLoadingProgerss : public SingletonObj<EnterGameLoadingProgerss>, public LoadingScreen {
    bool mAutoInit() const override { return true; }

    void OnCreate() override {
        Bind();
        ShowButtons(false);
        LoadVersion();
    }

    void OnRelease() override {}

    bool JumpsTo(float value, float target) const override { return target > value; }
    void OnUserKnown() override { ShowButtons(true); }
};

} // namespace orrin
