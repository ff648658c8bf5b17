#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/base/Signal.h"
#include "engine/scene/Ref.h"

namespace orrin::engine {

class SceneObject;
class Transform;

enum class AudioOutput {
    /// Banks are loaded and checked, but nothing is mixed.
    None,
    /// The system's sound device, or none when there is no such thing.
    Device,
    /// `AudioEngine::Mix` fetches the samples.
    Memory,
};

/// Plays the named events of sound banks on scene objects. A sound follows its object, and plays on where it was when
/// that is destroyed. Main thread only.
namespace AudioEngine {

enum class Result { Success, NotInitialized, InvalidName, FileNotFound, InvalidFile };

struct LoadedBank {
    Result result = Result::NotInitialized;
    /// 0 unless it has succeeded.
    uint32_t id = 0;
    /// The names of its sounds, as the content names their files, in order.
    std::vector<std::string> sounds;
};

/// The host chooses, before the engine is started; `None` at first.
void SetOutput(AudioOutput output);

/// `AudioInitializer` calls it. A bank's asset key is `bankKeyPrefix` and its name.
void Start(std::string bankKeyPrefix);

/// Whether it was started for a sound device and none opened: it goes on, and nothing is heard.
bool isDeviceMissing();
/// The drivers that a sound device is looked for with, in words that follow "with".
std::string DeviceDrivers();

/// By its name without ".bnk". Both block until the bank is ready.
LoadedBank LoadBank(const std::string& name);
LoadedBank LoadBankFromMemory(std::span<const uint8_t> bytes);
/// Ends its sounds too.
void UnloadBank(uint32_t id);

/// Does nothing for an event that no loaded bank has. When too many sounds play, the oldest that does not loop ends.
void PostEvent(std::string_view eventName, Ref<SceneObject> object);
void StopAll();

/// An object has parameters of its own from now on, or from when something is first posted or set on it.
void RegisterObject(Ref<SceneObject> object);
/// Globally when there is no object; an object's own value wins over that.
void SetParameter(std::string_view name, float value, Ref<SceneObject> object = nullptr);
/// The global value from 0 to 100, which is 100 until it is set.
float GetParameter(std::string_view name);

void SetState(std::string_view group, std::string_view state);
/// Empty until it is set.
std::string GetState(std::string_view group);

void SetListener(Ref<Transform> listener);

/// With `AudioOutput::Memory`: the next samples at 48 kHz, left and right in turn.
void Mix(std::span<float> samples);

/// Tells of each load, unload, post, state and stop, as in "PostEvent Click on Button".
Signal<std::string_view>& onCall();

} // namespace AudioEngine

} // namespace orrin::engine
