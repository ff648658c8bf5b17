/*
 * Routes named sound events to the engine through the banks that hold them. A request picks its
 * target object, looks up the event's bank in the parsed bank map, loads that bank on first use
 * and posts through it. `OnCreate` must run first: it reads the settings and the map, starts the
 * engine objects and then applies the saved volumes. `m_ReadyToUse` gates the calls that post
 * events, parameters and states. The same object also keeps a stack of UI levels, whose top drives
 * an engine state, and moves the listener with the camera.
 */
#include "fx/audio/SonraAudioManager.h"

#include "core/app/Core.h"
#include "core/io/FileUtils.h"
#include "core/logging/LOG.h"
#include "core/settings/LocalSaveDataManager.h"
#include "core/settings/LocalSaveRecords.h"
#include "core/util/OrrinExtCamera.h"
#include "engine/assets/BuiltInResources.h"
#include "engine/audio/AudioComponents.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/app/Application.h"
#include "engine/base/files/Files.h"
#include "engine/io/InputLimits.h"
#include "engine/scene/SceneObject.h"
#include "fx/audio/SonraBankObj.h"
#include "fx/audio/SonraGlobalConfig.h"
#include "world/camera/CameraManager.h"

namespace orrin {
namespace {

// Reuses a child that the scene already has under `name`, so authored settings on it survive;
// otherwise makes one under `root`. The component is added only where it is lacking.
template <class T>
Ref<T> FindOrMake(Ref<Transform> root, const char* name) {
    const Ref<Transform> child = root->Find(name);
    return (child ? child->sceneObject() : SceneObject::Create(name, root))->GetOrAddComponent<T>();
}

} // namespace

void SonraAudioManager::PlayAudio(std::string_view audioName, Ref<SceneObject> targetGo) {
    PostEvent(audioName, TargetOf(audioName, targetGo));
}

void SonraAudioManager::StopAudio(std::string_view audioName, Ref<SceneObject> targetGo) {
    if (!audioName.empty()) {
        // The target is chosen by the same rule as for playing, so the stop event reaches the
        // object on which the sound was started, provided the caller passes the same `targetGo`.
        PostEvent(GetStopAudioEventName(audioName), TargetOf(audioName, targetGo));
    }
}

uint32_t SonraAudioManager::PostEvent(std::string_view eventName, Ref<SceneObject> targetGo) {
    // Tested before the bank lookup, so a request that cannot play loads no bank.
    if (m_ReadyToUse && !eventName.empty() && targetGo) {
        if (const std::shared_ptr<SonraBankObj> bank = GetSonraBankObj(eventName)) {
            bank->PostEvent(eventName, targetGo);
        }
    }
    return 0;
}

// The reference stays valid while other names are added, because a `std::map` does not move its
// entries. A known name is found by its view, without building a string.
const std::string& SonraAudioManager::GetStopAudioEventName(std::string_view audioEvent) {
    const auto known = m_StopEventName.find(audioEvent);
    if (known != m_StopEventName.end()) {
        return known->second;
    }
    return m_StopEventName[std::string(audioEvent)] = std::string("Stop_").append(audioEvent);
}

std::shared_ptr<SonraBankObj> SonraAudioManager::GetSonraBankObj(std::string_view eventName) {
    if (!m_SoundBanksInfo) {
        LOG::ERROR("Sonra Error SoundBanksInfo 文件丢失 ");
        return nullptr;
    }
    const std::optional<std::string_view> bankName = m_SoundBanksInfo->GetBankNameWithEventName(eventName);
    // The first event of a bank pays for its load here.
    return bankName ? LoadBank(*bankName) : nullptr;
}

std::shared_ptr<SonraBankObj> SonraAudioManager::LoadBank(std::string_view bankName,
                                                          const std::function<void()>& loadedCallBack) {
    auto known = m_SonraBankObjs.find(bankName);
    if (known == m_SonraBankObjs.end()) {
        // `Create` loads the bank before the entry is made. A bank that failed is entered too, so
        // later calls get the same unloaded object, which queues the events posted to it.
        known = m_SonraBankObjs.emplace(bankName, SonraBankObj::Create(std::string(bankName), loadedCallBack)).first;
    }
    // A copy of the pointer, so the bank outlives a callback that empties the map.
    std::shared_ptr<SonraBankObj> bank = known->second;
    // `Create` only stores the callback, so a bank that is loaded by now, whether new or known,
    // has it called here.
    if (loadedCallBack && bank->mLoadEnd()) {
        loadedCallBack();
    }
    return bank;
}

void SonraAudioManager::SetRtpcValue(std::string_view rtpcName, float value, Ref<SceneObject> targetGo) const {
    if (m_ReadyToUse) {
        AudioEngine::SetParameter(rtpcName, value, targetGo.get());
    }
}

bool SonraAudioManager::SetEventState(std::string_view group, std::string_view state) const {
    if (!m_ReadyToUse || group.empty() || state.empty()) {
        return false;
    }
    AudioEngine::SetState(group, state);
    return true;
}

int32_t SonraAudioManager::PushUILevel(std::string level) {
    if (level.empty()) {
        return 0;
    }
    // Handles start at 1. When the unsigned counter wraps from its maximum to 0, `max` lifts it to
    // 1, so 0 keeps meaning "no level".
    m_UILevelVersion = std::max(m_UILevelVersion + 1, 1u);
    const auto handle = static_cast<int32_t>(m_UILevelVersion);
    m_uiLevelPairs.push_back({std::move(level), handle});
    RefreshUILevelState();
    return handle;
}

void SonraAudioManager::RemoveUILevel(int32_t handle) {
    // Must be read before the erase, which changes the top. With A (handle 1) below B (handle 2),
    // removing 1 leaves the state at B, and removing 2 after that sets "UI_Level_0". Handle 0
    // matches no entry.
    const bool wasTop = !m_uiLevelPairs.empty() && m_uiLevelPairs.back().handle == handle;
    std::erase_if(m_uiLevelPairs, [handle](const UILevel& level) { return level.handle == handle; });
    if (wasTop) {
        RefreshUILevelState();
    }
}

void SonraAudioManager::RefreshUILevelState() const {
    SetEventState(UI_LEVEL_STATE, m_uiLevelPairs.empty() ? DEFAULT_UI_LEVEL : m_uiLevelPairs.back().name);
}

void SonraAudioManager::SetGlobalVolume(std::string_view name, float value) const {
    const int32_t whole = ToInt(value);
    // Compares whole numbers: with 50 stored, 50.4 changes nothing, while 51.4 sends 51.4 to the
    // engine and stores 51. Without loaded settings there is nothing to compare with or to store
    // in, so the call ends here.
    if (!m_UserSettingLocalData || static_cast<float>(whole) == GetGlobalVolume(name)) {
        return;
    }
    SetRtpcValue(name, value);
    if (name == MusicVolume) {
        m_UserSettingLocalData->SetMusicVolume(whole);
    } else if (name == AFXVolume) {
        m_UserSettingLocalData->SetEffectVolume(whole);
    }
}

// Answers 0 for a name other than the two volumes, and before the settings are loaded.
float SonraAudioManager::GetGlobalVolume(std::string_view name) const {
    if (!m_UserSettingLocalData || (name != MusicVolume && name != AFXVolume)) {
        return 0;
    }
    return static_cast<float>(name == MusicVolume ? m_UserSettingLocalData->MusicVolume()
                                                  : m_UserSettingLocalData->EffectVolume());
}

void SonraAudioManager::SetListenerHeightKeyFrames(float defaultHeight,
                                                   std::shared_ptr<const HeightKeyFrames> keyFrames) {
    m_ListenerDefaultHeight = defaultHeight;
    m_ListenerHeightKeyFrame = std::move(keyFrames);
}

void SonraAudioManager::LateUpdate() const {
    const Ref<Camera> camera = CameraManager::Instance().mainCamera;
    if (!m_ListenerTransform || !camera) {
        return;
    }
    // The division is on integers, so a screen of 1919 by 1081 gives the pixel (959, 540). The
    // last argument asks for the point at height 0.
    const float3 ground =
        OrrinExtUtil::ScreenToWorldPosition(camera, float2(int2(Screen::width(), Screen::height()) / 2), 0);
    // A NaN result leaves the listener at its last position instead of passing NaN on to its
    // transform.
    if (!glm::any(glm::isnan(ground))) {
        m_ListenerTransform->SetPosition(FromXZ(XZ(ground), ListenerHeightAt(camera->transform()->position().y)));
    }
}

void SonraAudioManager::OnCreate() {
    m_ListenerHeightKeyFrame = nullptr;
    m_UserSettingLocalData =
        LocalSaveDataManager::Instance().GetDeviceData<UserSettingLocalData>("UserSettingLocalData");
    ParseBankMap(Files::ReadText(FileUtils::GetCachePath(SoundBanksInfo::k_FileName), k_MaxBankMapBytes));
    // The flag survives `OnRelease`, so a second creation keeps the listener and the shared source
    // and only reads the settings and the map anew.
    if (!m_ReadyToUse) {
        StartEngine();
    }
    // Has to follow `StartEngine`, since `SetRtpcValue` does nothing before the engine is ready,
    // and the loading of the settings, from which the values come.
    for (const std::string_view volume : {MusicVolume, AFXVolume}) {
        SetRtpcValue(volume, GetGlobalVolume(volume));
    }
}

void SonraAudioManager::OnRelease() {
    AudioEngine::StopAll();
    // The map is emptied first and the loop walks the old content, so a call that reaches the map
    // during a release cannot disturb the iteration.
    for (const auto& [name, bank] : std::exchange(m_SonraBankObjs, {})) {
        bank->Release();
    }
    m_uiLevelPairs.clear();
    m_UILevelVersion = 0;
    // With the stack now empty, this puts the engine's state back to "UI_Level_0".
    RefreshUILevelState();
}

void SonraAudioManager::ParseBankMap(const std::string& xml) {
    try {
        // `emplace` drops an earlier map before it builds the new one, so after a failed parse
        // there is none, and `GetSonraBankObj` logs an error and finds no bank.
        m_SoundBanksInfo.emplace(xml);
    } catch (const Error& error) {
        LOG::ERROR(std::string("Parse SoundBanksInfo.xml failed:") + error.what());
    }
}

void SonraAudioManager::StartEngine() {
    const Ref<Transform> root = Core::GetRoot("SonraRoot");
    // On failure `m_ReadyToUse` stays false: events are dropped, and the next `OnCreate` tries
    // again.
    if (!MakeGlobalObject(root)) {
        return LOG::ERROR("sonra== Sonra初始化配置无法获取！");
    }
    const Ref<AudioEar> listener = FindOrMake<AudioEar>(root, "VornAudioListener");
    listener->MakeDefault();
    m_ListenerTransform = listener->transform();
    m_Shared2DAudioSource = FindOrMake<AudioEmitter>(root, SonraGlobalConfig::SonraShared2DGameObject)->sceneObject();
    // Set last, once the listener and the shared source exist, because `TargetOf` hands out that
    // source.
    m_ReadyToUse = true;
    // A missing device only earns a warning; the manager still counts as ready.
    if (AudioEngine::isDeviceMissing()) {
        LOG::WARN(fmt::format("No sound device opens with {}, so sound is off: banks load and events play, unheard",
                              AudioEngine::DeviceDrivers()));
    }
}

// Prefers an object that the scene supplies under `root`. Only without one does it load the
// built-in settings and make its own, and it fails when those are absent.
bool SonraAudioManager::MakeGlobalObject(Ref<Transform> root) {
    if (const Ref<Transform> authored = root->Find("SonraGlobal")) {
        m_SonraGlobal = authored->sceneObject();
        return true;
    }
    const AssetRef<AudioSettings> settings = BuiltInResources::Load<AudioSettings>(SonraGlobalConfig::SonraSettingName);
    if (!settings) {
        return false;
    }
    // Created inactive so that the initializer has its settings before `SetActive` brings it to
    // life.
    m_SonraGlobal = SceneObject::Create(SonraGlobalConfig::SonraGlobalGameObject, nullptr, false);
    m_SonraGlobal->AddComponent<AudioInitializer>()->settings = settings;
    m_SonraGlobal->SetActive(true);
    return true;
}

Ref<SceneObject> SonraAudioManager::TargetOf(std::string_view audioName, Ref<SceneObject> targetGo) const {
    // The suffix is matched with its case: "Arrow_Hit_3D" needs the caller's object, while
    // "Arrow_Hit_3d" goes to the shared source and ignores it.
    return audioName.ends_with("_3D") ? targetGo : m_Shared2DAudioSource;
}

float SonraAudioManager::ListenerHeightAt(float cameraHeight) const {
    if (!m_ListenerHeightKeyFrame || m_ListenerHeightKeyFrame->empty()) {
        return m_ListenerDefaultHeight;
    }
    const HeightKeyFrames& keys = *m_ListenerHeightKeyFrame;
    // Stays in force below the first key: the division by a zero width gives minus infinity, which
    // is clamped to 0 and yields the first value.
    std::pair segment(keys.front(), keys.front());
    for (size_t i = 1; i < keys.size(); ++i) {
        // The last match wins, which is why the keys must ascend.
        if (cameraHeight >= keys[i - 1].Key) {
            segment = {keys[i - 1], keys[i]};
        }
    }
    const auto [from, to] = segment;
    return Lerp(from.Value, to.Value, Max(Min((cameraHeight - from.Key) / (to.Key - from.Key), 1.0f), 0.0f));
}

} // namespace orrin
