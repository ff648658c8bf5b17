#pragma once

#include "core/app/SingletonObj.h"
#include "world/ambience/WorldAudioRtpcGroup.h"

namespace orrin {

/// Fades each ambience in as the view nears its area, and the music out by the strongest of them. The camera and the
/// screen's size are those at its creation. Main thread only.
///
///     WorldAudioManager::Instance().SwitchBGM("Music_Map", "Rtpc_Music_Map");
class WorldAudioManager : public SingletonObj<WorldAudioManager> {
public:
    static constexpr float RTPC_MAX_VALUE = 100;

    /// The music's event and the parameter that fades it; either may be empty.
    void SwitchBGM(const std::string& globalBGM, const std::string& globalRTPC);
    /// Sets each ambience's parameter from the ground under the screen's centre, and the music's from the strongest.
    void LateUpdate();
    /// Ends every ambience, and the music.
    void Clear();

    void AddAudioObject(MapAudioObject& obj);
    void RemoveAudioObject(const MapAudioObject& obj);

private:
    using Groups = std::vector<std::shared_ptr<WorldAudioRtpcGroup>>;

    bool mAutoInit() const override { return true; }
    void OnCreate() override;
    void OnRelease() override { Clear(); }

    Groups::iterator FindGroup(const MapAudioObject& obj);
    void SetMusicValue(float value) const;

    Ref<Camera> m_Camera;
    std::string m_BaseBGM;
    std::string m_BaseBGMRtpc;
    float2 m_ScreenCenter{};
    /// One for each event that has points in view, oldest first.
    Groups m_TotalGroups;
};

} // namespace orrin
