#pragma once

#include <fmt/format.h>

#include "core/assets/AssetManager.h"
#include "core/timers/TimerManager.h"
#include "engine/base/app/FrameStep.h"
#include "engine/canvas/RectangleTransform.h"
#include "startup/Framework.h"
#include "support/EngineTest.h"
#include "support/Publish.h"
#include "support/StartScene.h"
#include "ui/forms/UIFrameWork.h"

namespace orrin::test {

/// Has the sample's start scene, with the asset, timer and form managers created and updated every frame. The stages
/// do nothing. `WithGl<UITest>` draws for real.
///
///     Ref<SceneObject> button = Show(R"({"components": [{"$type": "Image"}]})");
///
///     PublishForm("UIBagForm", FormTemplate(R"("layerType": "Pop", "uiType": "Window")"));
///     UIBagForm::Instance().Open();
class UITest : public EngineTest {
protected:
    UITest() {
        RegisterFrameworkTypes();
        LoadStartScene();
        assets.Create();
        ui.Create();
        TimerManager::Instance().Create();
        OnFrameStep(FrameStep::Update).Add([&assets = assets, &ui = ui] {
            if (assets.Inited()) {
                assets.Update();
                ui.Update();
            }
        });
    }

    void TearDown() override {
        ui.Release();
        TimerManager::Instance().Release();
        assets.Release();
        EngineTest::TearDown();
    }

    /// An instance of a template's JSON on the layer "Normal", without a form around it.
    Ref<SceneObject> Show(std::string_view json, const AssetResolver& findAsset = {}) {
        return ParseTemplate(json, findAsset)->root()->Clone(ui.GetLayerRoot(UILayer::Normal));
    }

    /// Publishes the template of the form of this name, and gives it an address.
    void PublishForm(const std::string& name, const std::string& json) {
        Publish("UI/" + name + ".template.json", json);
        m_Addresses +=
            fmt::format(R"({}{{"key": "{}", "value": "UI/{}"}})", m_Addresses.empty() ? "" : ",", name, name);
        LoadAddresses();
    }

    /// Needed again after `ui.Release()`.
    void LoadAddresses() { ui.InitUIAddress(R"({"all": [)" + m_Addresses + "]}"); }

    AssetManager& assets = AssetManager::Instance();
    UIFrameWork& ui = UIFrameWork::Instance();

private:
    std::string m_Addresses;
};

} // namespace orrin::test
