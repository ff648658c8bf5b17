#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/app/SingletonObj.h"
#include "core/containers/KeyValueInfo.h"
#include "engine/scene/Ref.h"
#include "fx/audio/SoundBanksInfo.h"

namespace orrin::engine {
class SceneObject;
class Transform;
} // namespace orrin::engine

namespace orrin {

class SonraBankObj;
class UserSettingLocalData;

/// The one door to sound. It loads a bank on the first event that needs it. Until the game stage has created it, every
/// call does nothing.
///
///     SonraAudioManager::Instance().PlayAudio("Arrow_Hit_3D", target);
class SonraAudioManager : public SingletonObj<SonraAudioManager> {
public:
    /// From the camera's height to the listener's, by ascending key.
    using HeightKeyFrames = std::vector<KeyValueInfo<float, float>>;

    static constexpr std::string_view UI_LEVEL_STATE = "UI_Level";
    static constexpr std::string_view DEFAULT_UI_LEVEL = "UI_Level_0";
    static constexpr std::string_view MusicVolume = "Music_Volume";
    static constexpr std::string_view AFXVolume = "AFX_Volume";

    /// Once true it stays so, also after `Release`.
    bool ReadyToUse() const { return m_ReadyToUse; }

    /// A name that ends in "_3D" plays on `targetGo`, and not at all without one. Any other has no place.
    void PlayAudio(std::string_view audioName, Ref<SceneObject> targetGo = nullptr);
    /// Posts "Stop_" and the name, where `PlayAudio` would post the name.
    void StopAudio(std::string_view audioName, Ref<SceneObject> targetGo = nullptr);
    /// An unknown event is dropped. Always answers 0.
    uint32_t PostEvent(std::string_view eventName, Ref<SceneObject> targetGo);
    /// "Stop_" and the name, made once for each name.
    const std::string& GetStopAudioEventName(std::string_view audioEvent);

    /// Null for an unknown event.
    std::shared_ptr<SonraBankObj> GetSonraBankObj(std::string_view eventName);
    /// The callback runs before this returns, if the bank is loaded. One that has failed is not tried again.
    std::shared_ptr<SonraBankObj> LoadBank(std::string_view bankName, const std::function<void()>& loadedCallBack = {});

    /// Globally, when there is no target.
    void SetRtpcValue(std::string_view rtpcName, float value, Ref<SceneObject> targetGo = nullptr) const;
    /// False, and nothing done, before the engine is ready or for an empty name.
    bool SetEventState(std::string_view group, std::string_view state) const;

    /// The state "UI_Level" follows the top of this stack. Answers a handle, which is 0 for an empty level.
    int32_t PushUILevel(std::string level);
    void RemoveUILevel(int32_t handle);
    void RefreshUILevelState() const;

    /// `MusicVolume` or `AFXVolume`, from 0 to 100; its whole part is kept in the device's settings.
    void SetGlobalVolume(std::string_view name, float value) const;
    float GetGlobalVolume(std::string_view name) const;

    /// Shares the list, which may be null, so later changes to it count.
    void SetListenerHeightKeyFrames(float defaultHeight, std::shared_ptr<const HeightKeyFrames> keyFrames);

    /// Puts the listener above the ground in the middle of the screen.
    void LateUpdate() const;

private:
    struct UILevel {
        std::string name;
        int32_t handle;
    };

    void OnCreate() override;
    void OnRelease() override;

    void ParseBankMap(const std::string& xml);
    void StartEngine();
    bool MakeGlobalObject(Ref<Transform> root);
    Ref<SceneObject> TargetOf(std::string_view audioName, Ref<SceneObject> targetGo) const;
    float ListenerHeightAt(float cameraHeight) const;

    Ref<SceneObject> m_SonraGlobal;
    Ref<SceneObject> m_Shared2DAudioSource;
    bool m_ReadyToUse = false;
    /// None when it did not parse.
    std::optional<SoundBanksInfo> m_SoundBanksInfo;
    std::map<std::string, std::shared_ptr<SonraBankObj>, std::less<>> m_SonraBankObjs;
    std::map<std::string, std::string, std::less<>> m_StopEventName;
    std::shared_ptr<UserSettingLocalData> m_UserSettingLocalData;
    Ref<Transform> m_ListenerTransform;
    float m_ListenerDefaultHeight = 0;
    std::shared_ptr<const HeightKeyFrames> m_ListenerHeightKeyFrame;
    uint32_t m_UILevelVersion = 0;
    std::vector<UILevel> m_uiLevelPairs;
};

} // namespace orrin
