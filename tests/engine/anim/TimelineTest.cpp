/*
 * Plays a timeline of two clips and four markers and compares the order of everything it reports
 * with an expected line of text. The behaviours, the marker receiver and the stopped event all
 * write into g_Journal; After runs frames, then takes and empties that text. The step is 0.25
 * seconds, and the first frame of a new run shows its start time without advancing. On lets a test
 * act from inside one of the reports.
 */
#include "engine/anim/timeline/ClipOf.h"
#include "engine/anim/timeline/Director.h"
#include "engine/base/time/Clock.h"
#include "support/EngineTest.h"

namespace orrin::test {
namespace {

/// Everything that the clips, the markers and the stopped event report, and a reaction to it.
struct Journal {
    // The entry is added before the reaction runs, so whatever the reaction causes is written
    // after its trigger, as in "first -a".
    void Note(const std::string& entry) {
        text += (text.empty() ? "" : " ") + entry;
        if (react) {
            react(entry);
        }
    }

    std::string text;
    std::function<void(const std::string&)> react;
} g_Journal;

struct NoteBehaviour : ClipBehaviour {
    static void Describe(TypeBuilder<NoteBehaviour>& type) { type.Field("label", &NoteBehaviour::label); }

    void OnPlay() override { g_Journal.Note("+" + label); }
    void OnPause() override { g_Journal.Note("-" + label); }
    void OnProcess(const ClipFrame& frame) override {
        EXPECT_EQ(frame.bound->name(), "Actor");
        g_Journal.Note(fmt::format("{}@{}", label, frame.time));
    }

    std::string label;
};

class NoteClip final : public ClipOf<NoteBehaviour> {};
class NoteTrack final : public TrackOf<Transform> {};

struct NoteMarker final : TimelineMarker {
    static void Describe(TypeBuilder<NoteMarker>& type) {
        type.Base<TimelineMarker>().Field("label", &NoteMarker::label);
    }

    std::string label;
};

struct NoteReceiver final : Component, IMarkerReceiver {
    void OnMarker(const AssetRef<TimelineMarker>& marker) override { g_Journal.Note(marker.As<NoteMarker>()->label); }
};

class TimelineTest : public EngineTest {
protected:
    TimelineTest() {
        // Registration has to come before parsing, because the template refers to these types by
        // their $type names.
        TypeRegistry::Register<NoteClip, NoteTrack, NoteMarker, NoteReceiver>();
        Clock::SetFixedStep(0.25f);
        // The markers are listed out of time order: they must fire by time, while second and
        // third, both at 0.2, keep their listed order.
        director = ParseTemplate(R"({"children": [{"name": "Actor"}], "components": [{"$type": "NoteReceiver"},
            {"$type": "Director", "bindings": [{"track": "Notes", "object": "Actor"}], "timeline": {
                "$type": "Timeline",
                "tracks": [{"$type": "NoteTrack", "name": "Notes", "clips": [
                    {"start": 0, "duration": 0.5, "asset": {"$type": "NoteClip", "param": {"label": "a"}}},
                    {"start": 0.75, "duration": 0.125, "asset": {"$type": "NoteClip", "param": {"label": "b"}}}]}],
                "markers": [{"$type": "NoteMarker", "time": 0.2, "label": "second"},
                            {"$type": "NoteMarker", "time": 0.2, "label": "third"},
                            {"$type": "NoteMarker", "time": 0.1, "label": "first"},
                            {"$type": "NoteMarker", "time": 0, "label": "zero"}]}}]})")
                       ->root()
                       ->Clone()
                       ->GetComponent<Director>();
        director->onStopped.Add([] { g_Journal.Note("stopped"); });
    }

    static std::string After(int frames) {
        RunFrames(frames);
        return std::exchange(g_Journal.text, {});
    }

    static void On(const std::string& wanted, const std::function<void()>& action) {
        // Copies both arguments, since the reaction outlives this call; it stays until the next On
        // replaces it.
        g_Journal.react = [=](const std::string& entry) { entry == wanted ? action() : void(); };
    }

    Ref<Director> director;
};

TEST_F(TimelineTest, RunsClipsWithBothEndsAndMarkersInTimeOrderThenStopsOnce) {
    for (int run = 0; run < 2; ++run) {
        director->Play();
        EXPECT_EQ(After(1), "-b +a a@0 zero");
        EXPECT_EQ(After(1), "a@0.25 first second third");
        // These frames stand at 0.5, 0.75 and 1. Clip a still runs at its end, 0.5, and is paused
        // a frame later; b, already past its end at 1, gets its full duration, 0.125, as its last
        // time. The two remaining frames add nothing.
        EXPECT_EQ(After(5), "a@0.5 -a +b b@0 b@0.125 -b stopped");
        director->Stop();
        EXPECT_EQ(After(1), "");
    }
}

TEST_F(TimelineTest, PauseHoldsNoPassedMarkerBackAndResumingRepeatsNone) {
    On("first", [&] { director->Pause(); });
    director->Play();
    After(1);
    // The pause takes effect inside the marker's callback, yet second and third still follow,
    // because this step had already passed them.
    EXPECT_EQ(After(4), "a@0.25 first -a second third");
    director->Play();
    // Unlike a new run, a resumed one moves on in its first frame, from 0.25 to 0.5.
    EXPECT_EQ(After(1), "+a a@0.5");
}

TEST_F(TimelineTest, SettingTheTimeSkipsOnlyTheMarkersBeforeIt) {
    director->SetTime(0.2);
    director->Play();
    EXPECT_EQ(After(1), "-b +a a@0.2 second third");
    director->SetTime(0.5);
    EXPECT_EQ(After(1), "-a +b b@0");
    EXPECT_THROW(director->SetTime(NAN), ArgumentOutOfRangeError);
}

TEST_F(TimelineTest, CallbacksMayRestartAndDestroyTheDirector) {
    On("first", [&] {
        director->Stop();
        director->Play();
    });
    director->Play();
    After(1);
    // Stopping in the callback drops second and third, and the restarted run shows nothing until
    // the next frame.
    EXPECT_EQ(After(1), "a@0.25 first -a stopped");

    On("a@0", [&] { director->sceneObject()->DestroyImmediately(); });
    EXPECT_EQ(After(3), "-b +a a@0 -a");
}

TEST_F(TimelineTest, ClipWithoutAssetOrDurationFailsTheLoad) {
    for (const char* clip : {R"({"duration": 1})", R"({"asset": {"$type": "NoteClip"}})"}) {
        const JsonDocument json(fmt::format(R"({{"$type": "NoteTrack", "clips": [{}]}})", clip));
        EXPECT_THROW(ReadAsset(json.root(), {}), FormatError);
    }
}

} // namespace
} // namespace orrin::test
