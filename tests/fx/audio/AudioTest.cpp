/*
 * Tests sound from the bytes of a WAV file up to the manager that the game calls. The Audio
 * fixture bakes a small recipe into a bank and a map of events, puts both where the manager looks
 * for them, and lets the engine mix into memory. Its tests call Start, play events by name, and
 * then judge the result by the engine calls recorded in order or by the loudness that Listen
 * measures. The tests outside the fixture feed the sound decoder and the map's parser directly,
 * mostly at their limits. The sounds and maps are built in code, so each expected number can be
 * worked out from their helpers.
 */
#include <cstdlib>

#include "content/Bakers.h"
#include "core/assets/AssetManager.h"
#include "core/io/FileUtils.h"
#include "core/settings/LocalSaveDataManager.h"
#include "core/timers/TimerManager.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/SoundBank.h"
#include "engine/base/app/Application.h"
#include "engine/base/files/Files.h"
#include "engine/host/FrameLoop.h"
#include "engine/io/InputLimits.h"
#include "engine/scene/Scene.h"
#include "fx/audio/SonraAudioManager.h"
#include "fx/audio/SonraAudioPlayer.h"
#include "fx/audio/SonraBankObj.h"
#include "fx/audio/SonraSource.h"
#include "support/FrameworkTest.h"
#include "support/Publish.h"
#include "world/camera/CameraManager.h"

namespace orrin::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// One bank, Main, whose events share a single wave file. The looped events sound until they are
// stopped, while Click ends by itself after a tenth of a second.
constexpr std::string_view k_Recipe = R"({"Main": {
    "Click": [{"play": "Tone.wav"}],
    "Theme": [{"play": "Tone.wav", "loop": true, "bus": "Music_Volume", "rtpc": "Rtpc_Lake"}],
    "Stop_Theme": [{"stop": "Theme"}],
    "Fire_3D": [{"play": "Tone.wav", "loop": true, "range": 20}],
    "Stop_Fire_3D": [{"stop": "Fire_3D"}]}})";

/// A tenth of a second of a square wave, as a WAV file of 8-bit samples at 8 kHz.
std::string MakeTone() {
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes, at the first of which a plain literal would end. The
    // sizes are little-endian: 0x0320 is the 800 bytes of samples, and 0x0344 is 836, those and
    // the 36 header bytes after the first eight.
    std::string file =
        "RIFF\x44\x03\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x40\x1F\0\0\x40\x1F\0\0\x01\0\x08\0"s + "data\x20\x03\0\0"s;
    for (int i = 0; i < 800; ++i) {
        // Twenty samples a period at 8 kHz make 400 Hz. Samples of 8 bits are unsigned around
        // 0x80, so 0xB0 and 0x50 lie 48 above and below the middle, an amplitude of 48 / 128 =
        // 0.375.
        file += i % 20 < 10 ? '\xB0' : '\x50';
    }
    return file;
}

/// Silence as a WAV file of 8-bit samples at 8 kHz.
Bytes MakeSilence(uint16_t channelCount, uint32_t frameCount) {
    Bytes file;
    const auto append = [&](std::string_view text) { file.insert(file.end(), text.begin(), text.end()); };
    // Writes the low byte first, and as many bytes as the argument's type has, so the type passed
    // decides the width of the field.
    const auto appendNumber = [&](auto number) {
        for (size_t i = 0; i < sizeof number; ++i) {
            file.push_back(static_cast<uint8_t>(number >> 8 * i));
        }
    };
    constexpr uint32_t k_Rate = 8000;
    constexpr uint32_t k_FormatSize = 16;
    const uint32_t dataSize = frameCount * channelCount;
    append("RIFF");
    // The size leaves out the first eight bytes of the file: it counts "WAVE", the format chunk
    // with its header, the data chunk's header and the samples, which is 36 + dataSize.
    appendNumber(uint32_t{4 + 8 + k_FormatSize + 8} + dataSize);
    append("WAVEfmt ");
    appendNumber(k_FormatSize);
    // Format 1 is plain PCM.
    appendNumber(uint16_t{1});
    appendNumber(channelCount);
    appendNumber(k_Rate);
    // With one byte a sample, a frame has as many bytes as there are channels, which gives both
    // this rate and the frame size after it.
    appendNumber(k_Rate * channelCount);
    appendNumber(channelCount);
    appendNumber(uint16_t{8});
    append("data");
    appendNumber(dataSize);
    // The middle of the unsigned range is silence; zeros would be the lowest level.
    file.resize(file.size() + dataSize, 0x80);
    return file;
}

TEST(SoundSamples, TooManyFramesOrChannelsAreRefusedBeforeDecoding) {
    EXPECT_EQ(SoundSamples::Decode(MakeSilence(2, 10)).samples.size(), 20);
    EXPECT_THAT(
        [] { SoundSamples::Decode(MakeSilence(6, 10)); },
        testing::ThrowsMessage<FormatError>(fmt::format("6 channels, where a sound has 1 to {}", k_MaxSoundChannels)));

    const Bytes tooLong = MakeSilence(1, k_MaxSoundFrames + 1);
    // Taken once the file is in memory, so that a later rise comes from decoding and not from the
    // file itself.
    const size_t peak = PeakResidentBytes();
    EXPECT_THAT([&] { SoundSamples::Decode(tooLong); },
                testing::ThrowsMessage<FormatError>(fmt::format("{} frames, more than the {} that a sound may have",
                                                                k_MaxSoundFrames + 1, k_MaxSoundFrames)));
    constexpr size_t k_Slack = 16 << 20;
    EXPECT_LT(PeakResidentBytes(), peak + k_Slack);
}

/// The tone in stereo, with one sample more than whole frames hold.
std::string MakeCutStereoTone() {
    using namespace std::string_literals;
    std::string file = MakeTone();
    // These offsets hold for the 44-byte header that MakeTone writes. The sizes' low bytes, 0x44
    // and 0x20, go up by one without a carry, so 801 samples are stated: 400 stereo frames and one
    // sample left over.
    file[22] = 2;                         // channels
    file.replace(28, 4, "\x80\x3E\0\0"s); // bytes a second
    file[32] = 2;                         // bytes a frame
    file += '\x50';
    ++file[4];  // the file's size
    ++file[40]; // the samples' size
    return file;
}

TEST(SoundSamples, ASoundThatEndsInsideAFrameLosesOnlyThatPart) {
    const std::string file = MakeCutStereoTone();
    const SoundSamples decoded = SoundSamples::Decode(AsBytes(file));
    EXPECT_EQ(decoded.samples.size(), 800);
    EXPECT_EQ(decoded.cutSamples, 1);
}

// Prepares the files and the engine but leaves the audio manager uncreated, so that a test can act
// before Start or spoil a file first.
class Audio : public FrameworkTest {
protected:
    Audio() {
        const std::string folder = Application::folders().data;
        Files::WriteText(folder + "/Tone.wav", MakeTone());
        const std::vector<AssetFile> baked =
            content::Bake({"Sonra/Game.sounds.json", {k_Recipe.begin(), k_Recipe.end()}}, folder).files;
        // The bake's first file is the bank and its last the map. The text is kept as a copy, from
        // which tests make damaged banks.
        bank = AsText(baked.front().bytes);
        Publish(baked.front().path, bank);
        Files::WriteBytes(mapPath, baked.back().bytes);

        AudioEngine::SetOutput(AudioOutput::Memory);
        AudioEngine::onCall().Add([this](std::string_view call) { calls.emplace_back(call); });
        TimerManager::Instance().Create();
        LocalSaveDataManager::Instance().Create();
    }

    ~Audio() override { FrameLoop::Shutdown(); }

    // The settings must be published before Create, which reports an error and leaves the manager
    // unready without them. The prefix is put before a bank's name, so "Cut.bnk" is looked for as
    // "Sonra/Cut.bnk".
    void Start() {
        PublishBuiltIn("VornSonraInitializationSettings.json",
                       R"({"$type": "AudioSettings", "bankKeyPrefix": "Sonra/"})");
        audio.Create();
    }

    /// The left and the right ear's loudness over a twentieth of a second, after as long for changes to settle.
    static float2 Listen() {
        RunFrames();
        // Left and right samples alternate, hence the factor of two. Both mixes go into the same
        // buffer and the second is measured, so each call moves playing sounds on by a tenth of a
        // second.
        std::vector<float> samples(Mixer::k_SampleRate / 20 * 2);
        AudioEngine::Mix(samples);
        AudioEngine::Mix(samples);
        float2 power{};
        for (size_t i = 0; i < samples.size(); ++i) {
            power[static_cast<int>(i % 2)] += samples[i] * samples[i];
        }
        // The root of the mean square for each ear; half the buffer's samples belong to each.
        return glm::sqrt(power / static_cast<float>(samples.size() / 2));
    }

    static constexpr float k_Silence = 1e-3f;

    SonraAudioManager& audio = SonraAudioManager::Instance();
    // Set before the constructor's body runs, which already writes the map there.
    const std::string mapPath = FileUtils::GetCachePath("SoundbanksInfo.xml");
    std::string bank;
    // Tests compare the whole list, or clear it first to see only what follows.
    std::vector<std::string> calls;
};

TEST_F(Audio, AClickIsHeardAndLoadsItsBankOnce) {
    // Neither call reaches the engine, since the manager is not created yet: the list below has
    // just the two clicks played after Start.
    audio.PlayAudio("Click");
    audio.SetGlobalVolume("AFX_Volume", 5);
    Start();
    audio.PlayAudio("Click", SceneObject::Create("Button"));
    EXPECT_GT(Listen().x, 0.1f);
    // The first Listen used up the tenth of a second that the click lasts.
    EXPECT_LT(Listen().x, k_Silence);

    audio.PlayAudio("Click");
    // An unknown event posts nothing, and neither does a placed sound that is given no object.
    audio.PlayAudio("Unknown");
    audio.PlayAudio("Fire_3D");
    audio.Release();
    EXPECT_THAT(calls,
                ElementsAre("LoadBank Main", "PostEvent Click on Shared2DSource", "PostEvent Click on Shared2DSource",
                            "StopAll", "UnloadBank 1", "SetState UI_Level to UI_Level_0"));
    EXPECT_LT(Listen().x, k_Silence);
}

TEST_F(Audio, APlacedSoundFollowsItsObjectAndStopsOnlyThere) {
    Start();
    const Ref<SceneObject> fire = SceneObject::Create();
    fire->transform()->SetPosition({4, 0, 0});
    audio.PlayAudio("Fire_3D", fire);
    const float2 near = Listen();
    // The fire is on the right, so the right ear hears it louder.
    EXPECT_GT(near.y, 2 * near.x);

    fire->transform()->SetPosition({-16, 0, 0});
    audio.StopAudio("Fire_3D", SceneObject::Create());
    const float2 far = Listen();
    // Loudness falls evenly to nothing at the recipe's range of 20: 1 - 4 / 20 = 0.8 before and 1
    // - 16 / 20 = 0.2 now, a quarter. That it is heard at all shows that stopping the event on
    // another object left it alone.
    EXPECT_NEAR(far.x, near.y / 4, 0.01f);

    audio.StopAudio("Fire_3D", fire);
    EXPECT_LT(Listen().x, k_Silence);

    audio.PlayAudio("Fire_3D", fire);
    fire->Destroy();
    // The loop outlives its object and goes on from the last position.
    EXPECT_NEAR(Listen().x, far.x, 0.01f);
}

TEST_F(Audio, VolumesAndParametersScaleASoundAndTheVolumesAreKept) {
    Start();
    audio.PlayAudio("Theme");
    const float full = Listen().x;
    audio.SetGlobalVolume("AFX_Volume", 0);
    audio.SetGlobalVolume("Music_Volume", 50.9f);
    // A change within the same whole number is not taken up: 50.9 stays in force, and 0.502 would
    // miss the tolerance below. The other bus, set to zero, does not touch the theme.
    audio.SetGlobalVolume("Music_Volume", 50.2f);
    EXPECT_NEAR(Listen().x / full, 0.509f, 0.002f);

    audio.Release();
    // The save data is closed and opened again, so that the volume below can come only from what
    // was stored.
    LocalSaveDataManager::Instance().Release();
    LocalSaveDataManager::Instance().Create();
    audio.Create();
    audio.PlayAudio("Theme");
    audio.SetRtpcValue("Rtpc_Lake", 50);
    // The stored volume is the whole number 50, and the parameter halves it again: 0.5 * 0.5 =
    // 0.25. A stored 50.9 would give 0.2545, outside the tolerance.
    EXPECT_NEAR(Listen().x / full, 0.25f, 0.002f);
}

TEST_F(Audio, CuesPlayAndStopAndLevelsStack) {
    Start();
    const auto source =
        ParseTemplate(R"({"components": [{"$type": "SonraAudioPlayer", "UILevel": "Window", "audioEvents": [
        {"trigger": "OnEnable", "eventName": "Theme", "isLoop": true}, {"trigger": "OnUIShow", "eventName": "Click"}]}]})");
    const int32_t below = audio.PushUILevel("Map");
    // Cloning enables the player, which starts the theme and puts its level above "Map". Taking
    // away the lower level must then leave "Window" in force.
    const Ref<SonraAudioPlayer> player = source->root()->Clone()->GetComponent<SonraAudioPlayer>();
    audio.RemoveUILevel(below);
    EXPECT_EQ(AudioEngine::GetState("UI_Level"), "Window");

    calls.clear();
    player->OnUIShow();
    player->OnUIHide();
    player->SetEnabled(false);
    // Hiding removes the last level, so the state falls back to UI_Level_0. Disabling the player
    // ends its looped cue by posting the event's name with "Stop_" before it.
    EXPECT_THAT(calls, ElementsAre(StartsWith("PostEvent Click"), "SetState UI_Level to UI_Level_0",
                                   StartsWith("PostEvent Stop_Theme")));
}

TEST_F(Audio, TheListenerHoversOverTheMiddleOfTheScreen) {
    Start();
    const Ref<Camera> camera = CameraManager::Instance().mainCamera = SceneObject::Create()->AddComponent<Camera>();
    audio.SetListenerHeightKeyFrames(
        1, std::make_shared<SonraAudioManager::HeightKeyFrames>(SonraAudioManager::HeightKeyFrames{{10, 2}, {30, 6}}));
    // Each pair is the camera's height and the listener's expected height. Between the key frames
    // it is interpolated, 20 giving 4, and beyond them the end values hold. A camera that looks
    // down at 45 degrees sees the ground as far ahead as it is high, hence z equals its height.
    for (const float2 heights : {float2(5, 2), float2(20, 4), float2(40, 6)}) {
        camera->transform()->SetPositionAndRotation({3, heights.x, 0}, FromEuler({45, 0, 0}));
        audio.LateUpdate();
        EXPECT_THAT(Scene::Find("VornAudioListener")->transform()->position(),
                    IsNear({3, heights.y, heights.x}, 0.01f));
    }
}

TEST_F(Audio, WhatIsMissingOrDamagedIsReported) {
    audio.Create();
    EXPECT_FALSE(audio.ReadyToUse());
    EXPECT_THAT(console.TakeErrors(), ElementsAre("sonra== Sonra初始化配置无法获取！"));
    Files::Delete(mapPath);
    audio.Release();
    Start();
    EXPECT_FALSE(audio.ReadyToUse());
    EXPECT_THAT(console.TakeErrors(), ElementsAre(HasSubstr("SoundbanksInfo.xml")));

    // In turn: a tag that is never closed, an event without a name, a name listed twice, and a
    // streamed file without an id.
    for (const char* events : {"<Event", "<Event/>", "<Event Name='A'/><Event Name='A'/>",
                               "<Event Name='A'><ReferencedStreamedFiles><File/></ReferencedStreamedFiles></Event>"}) {
        Files::WriteText(mapPath, std::string("<SoundBank><Path>Main.bnk</Path><IncludedEvents>") + events +
                                      "</IncludedEvents></SoundBank>");
        audio.Release();
        Start();
        audio.PlayAudio("A");
        EXPECT_THAT(console.TakeErrors(), ElementsAre(StartsWith("Parse SoundBanksInfo.xml failed:"),
                                                      "Sonra Error SoundBanksInfo 文件丢失 "));
    }

    Publish("Sonra/Cut.bnk", bank.substr(0, bank.size() - 1));
    audio.LoadBank("Cut.bnk");
    // A bank that failed is not reported again, so three loads give two errors.
    audio.LoadBank("Cut.bnk");
    audio.LoadBank("../Sonra/Main.bnk");
    EXPECT_THAT(console.TakeErrors(),
                ElementsAre("sonra== LoadBank failed: Cut.bnk  result: InvalidFile", testing::EndsWith("InvalidName")));
    calls.clear();
    audio.Release();
    // No bank was loaded, so none is unloaded.
    EXPECT_THAT(calls, ElementsAre("StopAll", "SetState UI_Level to UI_Level_0"));

    Console::SetPrinting(false);
    // Damages one byte at a time, through all but the last 790. The bank holds the whole 844-byte
    // wave file, so the subtraction cannot wrap. Nothing is expected of the result but that
    // loading and unloading return.
    for (size_t i = 0; i < bank.size() - 790; ++i) {
        std::string damaged = bank;
        damaged[i] ^= '\x85';
        AudioEngine::UnloadBank(AudioEngine::LoadBankFromMemory(AsBytes(damaged)).id);
    }
}

TEST_F(Audio, ABankOfManySoundsIsRefusedForTheirFramesTogether) {
    Start();
    SoundBank many;
    const Bytes longest = MakeSilence(1, k_MaxSoundFrames);
    // Three of the longest sounds fill a bank, and one frame more is too many.
    for (const char* name : {"a", "b", "c"}) {
        many.sounds[name] = longest;
    }
    // Each sound is within the limit for one sound, so only the sum can be refused.
    many.sounds["d"] = MakeSilence(1, 1);
    EXPECT_EQ(AudioEngine::LoadBankFromMemory(many.Write()).result, AudioEngine::Result::InvalidFile);
    EXPECT_THAT(console.TakeWarnings(),
                ElementsAre(fmt::format("The sound bank's sounds hold more than the {} frames that a bank may hold",
                                        k_MaxBankFrames)));
}

TEST_F(Audio, ASoundCutInsideAFrameIsRefusedWhenBakedAndOnlyWarnedOfInABankMadeBefore) {
    const std::string folder = Application::folders().data;
    const std::string cut = MakeCutStereoTone();
    Files::WriteText(folder + "/Tone.wav", cut);
    EXPECT_THAT(
        [&] {
            content::Bake({"Sonra/Game.sounds.json", {k_Recipe.begin(), k_Recipe.end()}}, folder);
        },
        testing::ThrowsMessage<FormatError>(AllOf(HasSubstr("Tone.wav: "), HasSubstr("ends inside a frame"))));

    Start();
    SoundBank older = SoundBank::Read(AsBytes(bank));
    // The recipe's events share one file, which the bank stores once. The check must stop the test
    // here, as the next line uses the first sound.
    ASSERT_EQ(older.sounds.size(), 1);
    older.sounds.begin()->second.assign(cut.begin(), cut.end());
    const AudioEngine::LoadedBank loaded = AudioEngine::LoadBankFromMemory(older.Write());
    EXPECT_EQ(loaded.result, AudioEngine::Result::Success);
    EXPECT_THAT(loaded.sounds, ElementsAre("Tone.wav"));
    EXPECT_THAT(console.TakeWarnings(), ElementsAre(HasSubstr("ends inside a frame")));
    // The bank was loaded past the manager, which therefore does not know to unload it.
    AudioEngine::UnloadBank(loaded.id);
}

TEST_F(Audio, WithoutASoundDeviceTheLogSaysOnceWhichDriversFailedAndEventsStillPlay) {
    // A backend of no such name, so that no machine has a device.
    setenv("ALSOFT_DRIVERS", "no-such-backend", 1);
    AudioEngine::SetOutput(AudioOutput::Device);
    Start();
    audio.PlayAudio("Click");
    EXPECT_THAT(calls, ElementsAre("LoadBank Main", "PostEvent Click on Shared2DSource"));
    // As the game stage does when the player signs in again.
    audio.Release();
    audio.Create();
    EXPECT_THAT(console.TakeWarnings(), ElementsAre("No sound device opens with the drivers \"no-such-backend\" of "
                                                    "ALSOFT_DRIVERS, so sound is off: banks load and events play, "
                                                    "unheard"));
}

TEST_F(Audio, EventsThatWaitOnAFailedBankPlayOnceItComesFromMemory) {
    Start();
    // The load fails, yet it gives a bank object, which keeps the posted event until its data
    // arrives.
    const std::shared_ptr<SonraBankObj> late = audio.LoadBank("../Late.bnk");
    late->PostEvent("Click", SceneObject::Create("Button"));
    console.TakeErrors();

    Publish("Late.json", R"({"$type": "SonraSource", "source": "Sonra/Main"})");
    AssetManager::Instance().Create();
    const auto handler = AssetManager::Instance().LoadAsset<SonraSource>("Late", AssetType::Default, nullptr);
    // Finishes the load at once, so that the handler is complete when it is handed over by hand.
    handler->ServeNow();
    late->OnGetAssetComplete(handler);
    EXPECT_GT(Listen().x, 0.1f);
    audio.Release();
    EXPECT_THAT(calls, testing::Contains("UnloadBank 1"));
}

TEST(SoundBanksInfo, FindsBanksAtAnyDepthAndSkipsThoseWithoutAPath) {
    // The second bank has no path and is skipped whole: its nameless event would be an error in a
    // bank that has one.
    const SoundBanksInfo info(R"(<a><b><SoundBank><Path>Android\Main.bnk</Path><IncludedEvents><Event Name="A">
        <ReferencedStreamedFiles><File Id="7"/></ReferencedStreamedFiles></Event></IncludedEvents></SoundBank></b>
        <SoundBank><IncludedEvents><Event/></IncludedEvents></SoundBank></a>)");
    EXPECT_EQ(info.GetBankNameWithEventName("A"), "Main.bnk");
    EXPECT_THAT(info.GetAllStreamedFiles(), ElementsAre("7.wem"));
    EXPECT_THAT(info.GetStreamedFiles("B"), IsEmpty());
}

/// Banks, each in the path of the one before: every path holds the paths of those inside it.
std::string NestedBanks(int count) {
    std::string xml;
    // For a count of 2 the outer path reads "0\Last.bnk" once the inner bank's text is included,
    // so the name after the last backslash is "Last.bnk" for every event. The second loop closes
    // the banks from the inside out.
    for (int i = 0; i < count - 1; ++i) {
        xml += fmt::format("<SoundBank><Path>{}\\", i);
    }
    xml += "<SoundBank><Path>Last.bnk</Path><IncludedEvents><Event Name=\"Last\"/></IncludedEvents></SoundBank>";
    for (int i = count - 2; i >= 0; --i) {
        xml += fmt::format("</Path><IncludedEvents><Event Name=\"{}\"/></IncludedEvents></SoundBank>", i);
    }
    return xml;
}

TEST(SoundBanksInfo, NestedBanksHaveTheirPathsAndTheMapsLimitsAreNamed) {
    // Each bank and its path make two levels, and the events of the last bank two more.
    const SoundBanksInfo nested(NestedBanks(k_MaxXmlDepth / 2 - 1));
    for (const char* event : {"0", "Last"}) {
        EXPECT_EQ(nested.GetBankNameWithEventName(event), "Last.bnk");
    }

    // The nodes are counted before parsing, as many as parsing makes of a document like this: a count that took each
    // '<' for two once refused half as many.
    const auto elements = [](uint64_t count) {
        // The root counts as one: a count of 3 gives the root and two children.
        return fmt::format("<a>{}</a>", fmt::join(std::vector<std::string_view>(count - 1, "<b/>"), ""));
    };
    EXPECT_NO_THROW(SoundBanksInfo{elements(k_MaxXmlNodes)});

    // The first two cases go one bank and one element past the maps accepted above, and the third
    // is one byte over its limit.
    const struct {
        std::string xml;
        std::string refusal;
    } cases[] = {
        {NestedBanks(k_MaxXmlDepth / 2), fmt::format("nested more than {} levels deep", k_MaxXmlDepth)},
        {elements(k_MaxXmlNodes + 1), fmt::format("more than the {} elements", k_MaxXmlNodes)},
        {"<SoundBank><Path>" + std::string(k_MaxBankPathBytes + 1, 'a') +
             "</Path><IncludedEvents><Event Name=\"A\"/></IncludedEvents></SoundBank>",
         fmt::format("longer than the {} bytes", k_MaxBankPathBytes)},
    };
    for (const auto& testCase : cases) {
        EXPECT_THAT([&testCase] { SoundBanksInfo{testCase.xml}; },
                    testing::ThrowsMessage<FormatError>(
                        AllOf(StartsWith("SoundbanksInfo.xml: "), HasSubstr(testCase.refusal))));
    }
}

} // namespace
} // namespace orrin::test
