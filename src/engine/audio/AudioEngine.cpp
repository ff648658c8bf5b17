/*
 * Turns sound banks into clips and posted events into mixer voices, all through one shared
 * `State`. Both ways of loading end in `Load`, which stores the bank under a new id; `PostEvent`
 * looks the event up in the banks and has `Perform` stop and start sounds. From `Start` on,
 * `Update` drops ended sounds at the end of each frame and refreshes the others. Sounds point into
 * their bank and clips need the mixer, so sounds must go first, then banks, then the mixer.
 */
#include "engine/audio/AudioEngine.h"

#include <list>
#include <unordered_map>

#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/Mixer.h"
#include "engine/base/app/Application.h"
#include "engine/base/app/FrameStep.h"
#include "engine/base/files/Files.h"
#include "engine/io/InputLimits.h"
#include "engine/scene/SceneObject.h"

namespace orrin::engine::AudioEngine {
namespace {

constexpr size_t k_MaxSounds = 128;
constexpr float k_FullParameter = 100;

template <class T>
using ByName = std::map<std::string, T, std::less<>>;

struct Bank {
    ByName<std::vector<SoundAction>> events;
    /// Empty when nothing is mixed.
    ByName<Mixer::Clip> clips;
};

/// What it points at belongs to its bank, which ends it before it goes.
struct Sound {
    // The event's name decides whether the sound has a place: "Click_3D" fades with distance over
    // the action's range, while "Click" gets no range and is heard the same from everywhere.
    Sound(const Bank& from, std::string_view event, const SoundAction& what, Ref<SceneObject> on,
          const Mixer::Clip& clip)
        : bank(&from),
          eventName(event),
          action(&what),
          object(on),
          voice(clip, what.loop, event.ends_with("_3D") ? std::optional(what.range) : std::nullopt) {}

    const Bank* bank;
    std::string_view eventName;
    const SoundAction* action;
    Ref<SceneObject> object;
    Mixer::Voice voice;
};

struct State {
    AudioOutput output = AudioOutput::None;
    bool isStarted = false;
    std::string bankKeyPrefix;
    std::unique_ptr<Mixer> mixer;
    /// By id, which is the order of loading.
    std::map<uint32_t, Bank> banks;
    uint32_t lastBankId = 0;
    /// The oldest first.
    std::list<Sound> sounds;
    /// The global ones are those of the empty reference.
    std::unordered_map<Ref<SceneObject>, ByName<float>> parameters;
    ByName<std::string> states;
    Ref<Transform> listener;
    Signal<std::string_view> onCall;
};

State& TheState() {
    static Immortal<State> state;
    return *state;
}

template <class... Args>
void Tell(fmt::format_string<const Args&...> format, const Args&... args) {
    // The text is formatted only when someone listens.
    if (!onCall().empty()) {
        onCall().EmitGuarded(fmt::format(format, args...));
    }
}

// Looks for the object's own value first, then the global one, and turns it into a factor from 0
// to 1: 50 gives 0.5, 150 gives 1. A parameter that is set in neither place leaves the gain alone.
float ScaleOf(std::string_view parameter, Ref<SceneObject> object) {
    const auto& parameters = TheState().parameters;
    for (const Ref<SceneObject> owner : {object, Ref<SceneObject>()}) {
        const auto values = parameters.find(owner);
        if (values != parameters.end() && values->second.contains(parameter)) {
            return Clamp01(values->second.find(parameter)->second / k_FullParameter);
        }
    }
    return 1;
}

// Works out the gain anew from the current parameters. A volume of 0.8 with the bus at 50 and the
// rtpc unset gives 0.8 * 0.5 * 1 = 0.4.
void Refresh(const Sound& sound) {
    const SoundAction& action = *sound.action;
    sound.voice.SetGain(
        Max(action.volume * ScaleOf(action.bus, sound.object) * ScaleOf(action.rtpc, sound.object), 0.0f));
    if (sound.object) {
        sound.voice.SetPosition(sound.object->transform()->position());
    }
}

void Update() {
    State& state = TheState();
    // A reference to a destroyed object tests false but keeps its id. The empty reference, with id
    // 0, holds the global parameters and must stay.
    std::erase_if(state.parameters, [](const auto& entry) { return !entry.first && entry.first.instanceId() != 0; });
    std::erase_if(state.sounds, [](const Sound& sound) { return !sound.voice.isPlaying(); });
    std::ranges::for_each(state.sounds, Refresh);
    if (state.mixer && state.listener) {
        state.mixer->SetListener(state.listener->position(), state.listener->rotation());
    }
}

void Shutdown() {
    State& state = TheState();
    state.isStarted = false;
    // OpenAL refuses to delete a buffer that a source still uses, so the voices go before the
    // clips. Both need the mixer's context to be deleted.
    state.sounds.clear();
    state.banks.clear();
    state.mixer = nullptr;
}

// Ends at most one sound. When all 128 are looping it answers false, and the new sound is not
// played.
bool MakeRoom(std::list<Sound>& sounds) {
    if (sounds.size() >= k_MaxSounds) {
        const auto oldest = std::ranges::find_if(sounds, [](const Sound& sound) { return !sound.action->loop; });
        if (oldest == sounds.end()) {
            return false;
        }
        sounds.erase(oldest);
    }
    return true;
}

void Perform(const Bank& bank, std::string_view eventName, const SoundAction& action, Ref<SceneObject> object) {
    std::list<Sound>& sounds = TheState().sounds;
    // Stopping comes first, so an action that also plays can use the room this frees. Only sounds
    // on the same object are stopped.
    if (!action.stop.empty()) {
        std::erase_if(sounds,
                      [&](const Sound& sound) { return sound.object == object && sound.eventName == action.stop; });
    }
    if (const auto clip = bank.clips.find(action.play); clip != bank.clips.end() && MakeRoom(sounds)) {
        const Sound& sound = sounds.emplace_back(bank, eventName, action, object, clip->second);
        // Gain and position are set before playing, so that the sound doesn't start with the
        // source's defaults until the next `Update`.
        Refresh(sound);
        sound.voice.Play();
    }
}

SoundSamples DecodeNamed(std::span<const uint8_t> sound, std::string_view name) {
    try {
        SoundSamples samples = SoundSamples::Decode(sound);
        if (samples.cutSamples != 0) {
            Console::Warning(fmt::format("{}: the sound ends inside a frame, whose part is left out", name));
        }
        return samples;
    } catch (const FormatError& error) {
        // Adds the sound's name, since the decoder is given only the bytes.
        throw FormatError(fmt::format("{}: {}", name, error.what()));
    }
}

LoadedBank Load(std::span<const uint8_t> bytes) {
    State& state = TheState();
    try {
        SoundBank file = SoundBank::Read(bytes);
        Bank bank{{std::move_iterator(file.events.begin()), std::move_iterator(file.events.end())}};
        // Every sound is held decoded, so a bank of many small files could hold any amount: they count together.
        uint64_t bankFrames = 0;
        std::vector<std::string> names;
        for (const auto& [name, sound] : file.sounds) {
            names.push_back(name);
            const SoundSamples samples = DecodeNamed(sound, name);
            // A frame is one sample for each channel: 96000 stereo samples count as 48000 frames.
            bankFrames += samples.samples.size() / samples.channelCount;
            if (bankFrames > k_MaxBankFrames) {
                throw FormatError(fmt::format(
                    "The sound bank's sounds hold more than the {} frames that a bank may hold", k_MaxBankFrames));
            }
            // Without a mixer the sounds are still decoded and counted, so a bad bank is refused
            // in that case too.
            if (state.mixer) {
                bank.clips.try_emplace(name, samples);
            }
        }
        // The bank is stored only once all its sounds have passed, so a failed load leaves nothing
        // behind. Counting up before use makes the first id 1, which keeps 0 free for "no bank".
        // Map nodes don't move, so sounds can keep pointers to the bank.
        state.banks[++state.lastBankId] = std::move(bank);
        return {Result::Success, state.lastBankId, std::move(names)};
    } catch (const FormatError& error) {
        Console::Warning(error.what());
        return {Result::InvalidFile};
    }
}

} // namespace

void SetOutput(AudioOutput output) {
    TheState().output = output;
}

void Start(std::string bankKeyPrefix) {
    State& state = TheState();
    // A repeated call still changes the prefix for later loads, but opens no second mixer and adds
    // no second `Update`.
    state.bankKeyPrefix = std::move(bankKeyPrefix);
    if (std::exchange(state.isStarted, true)) {
        return;
    }
    if (state.output != AudioOutput::None) {
        state.mixer = state.output == AudioOutput::Device ? Mixer::ForDevice() : Mixer::ForMemory();
    }
    OnFrameStep(FrameStep::EndOfFrame).Add(Update);
    Application::onShutdown().Add(Shutdown);
}

bool isDeviceMissing() {
    const State& state = TheState();
    return state.isStarted && state.output == AudioOutput::Device && !state.mixer;
}

std::string DeviceDrivers() {
    return Mixer::DeviceDrivers();
}

LoadedBank LoadBank(const std::string& name) {
    Tell("LoadBank {}", name);
    if (!TheState().isStarted) {
        return {Result::NotInitialized};
    }
    // Checked before the prefix is joined on, so that a name cannot lead out of the prefix's
    // folder.
    if (!Paths::StaysInside(name)) {
        return {Result::InvalidName};
    }
    const AssetRef<TextAsset> file = Assets::Load<TextAsset>(TheState().bankKeyPrefix + name).WaitForCompletion();
    return file ? Load(file->bytes()) : LoadedBank{Result::FileNotFound};
}

LoadedBank LoadBankFromMemory(std::span<const uint8_t> bytes) {
    Tell("LoadBankFromMemory {}", bytes.size());
    return TheState().isStarted ? Load(bytes) : LoadedBank{Result::NotInitialized};
}

void UnloadBank(uint32_t id) {
    Tell("UnloadBank {}", id);
    State& state = TheState();
    if (const auto bank = state.banks.find(id); bank != state.banks.end()) {
        // These sounds hold pointers to the bank's actions and clips, so they end before it is
        // erased.
        std::erase_if(state.sounds, [&bank](const Sound& sound) { return sound.bank == &bank->second; });
        state.banks.erase(bank);
    }
}

void PostEvent(std::string_view eventName, Ref<SceneObject> object) {
    Tell("PostEvent {} on {}", eventName, object ? std::string_view(object->name()) : "nothing");
    RegisterObject(object);
    // Banks are tried by ascending id, so when two have the same event, the one loaded first plays
    // it.
    for (const auto& [id, bank] : TheState().banks) {
        if (const auto event = bank.events.find(eventName); event != bank.events.end()) {
            for (const SoundAction& action : event->second) {
                // Passes the bank's own copy of the name, because the sound keeps a view of it
                // that must outlive the caller's text.
                Perform(bank, event->first, action, object);
            }
            return;
        }
    }
}

void StopAll() {
    Tell("StopAll");
    TheState().sounds.clear();
}

void RegisterObject(Ref<SceneObject> object) {
    if (TheState().isStarted) {
        TheState().parameters.try_emplace(object);
    }
}

void SetParameter(std::string_view name, float value, Ref<SceneObject> object) {
    // This also works before `Start`; the values are kept and apply to sounds played later.
    ByName<float>& values = TheState().parameters[object];
    const auto known = values.find(name);
    (known != values.end() ? known->second : values[std::string(name)]) = value;
}

float GetParameter(std::string_view name) {
    // Goes through `ScaleOf`, so a value set outside 0 to 100 is read back clamped: 150 comes back
    // as 100.
    return ScaleOf(name, nullptr) * k_FullParameter;
}

void SetState(std::string_view group, std::string_view state) {
    Tell("SetState {} to {}", group, state);
    // States are only stored for `GetState`; no sound here depends on them.
    TheState().states[std::string(group)] = state;
}

std::string GetState(std::string_view group) {
    const auto state = TheState().states.find(group);
    return state == TheState().states.end() ? std::string() : state->second;
}

void SetListener(Ref<Transform> listener) {
    TheState().listener = listener;
}

void Mix(std::span<float> samples) {
    if (TheState().output != AudioOutput::Memory) {
        throw InvalidOperationError("The sound is not being mixed into memory.");
    }
    Deref(TheState().mixer).Mix(samples);
}

Signal<std::string_view>& onCall() {
    return TheState().onCall;
}

} // namespace orrin::engine::AudioEngine
