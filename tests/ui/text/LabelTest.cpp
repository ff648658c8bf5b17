/*
 * Tests the text components by reading back the shown characters, the mesh or the colour after
 * each write. SetRecords swaps the language table that text keys are looked up in, and the fixture
 * fills it before it makes the label. Timed effects are stepped frame by frame with durations
 * given in multiples of the frame step, so their values can be worked out exactly.
 */
#include "core/assets/AssetManager.h"
#include "core/containers/ReadOnlyArray.h"
#include "core/schema/SchemaBridge.h"
#include "core/schema/ScpLanguage.h"
#include "engine/base/files/Files.h"
#include "engine/gfx/resources/Texture.h"
#include "engine/text/TextSpriteAsset.h"
#include "support/Publish.h"
#include "ui/text/LanguageTemporary.h"
#include "ui/text/TextAlphaPingPang.h"
#include "ui/text/TextFixture.h"
#include "ui/text/TextSpriteAssetManager.h"
#include "ui/text/TypeWriter.h"
#include "ui/text/UICustomText.h"
#include "ui/text/UILocalization.h"
#include "ui/text/UITextGroup.h"

namespace orrin::test {
namespace {

using namespace ITextObjectExtension;
using testing::Contains;
using testing::ElementsAre;
using testing::Pair;

// A key mapped to nullopt is found but has no value, which differs from a missing key. The lambda
// keeps its own copy of the map, because lookups come after this function has returned.
void SetRecords(std::map<std::string, std::optional<std::string>> records) {
    SchemaBridge_SKey<ScpLanguage>::Instance().Clear();
    SchemaBridge_SKey<ScpLanguage>::Instance().Init([records](const std::string& key, ScpLanguage& record) {
        // The comma stores the value and then yields true; for an unknown key the && stops before
        // at() could throw.
        return records.contains(key) && (record.Value = records.at(key), true);
    });
}

class Label : public TextFixture {
protected:
    void SetUp() override {
        TextFixture::SetUp();
        SetRecords({{"Gold", "金 {0:N0}/{1}"}, {"Null", std::nullopt}, {"Hi", "Hello"}});
        label = AddLabel<UICustomText>();
    }

    // A character takes four vertices; the first lies on its left edge and the fourth on its
    // right.
    float LeftOf(int quad) const { return label->mesh(0).geometry.vertex(4 * quad).position.x; }
    float RightOf(int quad) const { return label->mesh(0).geometry.vertex(4 * quad + 3).position.x; }
    int AlphaOf(int quad) const { return label->mesh(0).geometry.vertex(4 * quad).color.a; }

    Ref<UICustomText> label;
};

TEST_F(Label, ShowsKeysValuesAndFormats) {
    // A literal is looked up as a key and serves as the text or format itself if no record has it,
    // while a std::string given to SetText is shown as it is. The rows share one label and run in
    // order: the last writes to null, so the label still shows the row before.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { SetText(label, "Hi"); }, "Hello"},
        {[&] { SetText(label, "Null"); }, ""},
        {[&] { SetText(label, std::string("A{0}")); }, "A{0}"},
        {[&] { SetText(label, std::nullopt); }, ""},
        {[&] { SetText(label, 0); }, "0"},
        {[&] { SetText(label, 2.5f); }, "2.5"},
        {[&] { SetTextFormat(label, "Gold", 12345, "∞"); }, "金 12,345/∞"},
        {[&] { SetTextFormat(label, "A{0}", std::string("bc")); }, "Abc"},
        {[&] {
             // A list that is too short leaves the placeholder empty, whereas a lone argument with
             // too high an index throws FormatError in the next test.
             SetTextFormat(label, "{0}-{2}", std::vector{1, 2});
         },
         "1-"},
        {[&] {
             SetTextFormat(label, "{1}{0}", ReadOnlyArray<std::string>{"a", "b"});
         },
         "ba"},
        {[&] { SetText(nullptr, "Hi"); }, "ba"},
    };
    for (const auto& [write, expected] : cases) {
        write();
        EXPECT_EQ(Shown(label), expected);
    }
}

TEST_F(Label, AFailedWriteKeepsTheTextAndFreesTheScratch) {
    struct Nesting final : IUITextObject {
        Ref<SceneObject> gameObject() const override { return nullptr; }
        // Writes while the outer write is still handing over its characters. The inner target is
        // null, so the expected error comes from the nesting and not from the target.
        void SetCharArray(std::u16string_view) override { SetText(nullptr, 1); }
    } nesting;

    SetText(label, "Hi");
    EXPECT_THROW(SetTextFormat(label, "{1}", 5), FormatError);
    EXPECT_THROW(SetTextFormat(label, "Null", 5), NullReferenceError);
    EXPECT_THROW(SetTextFormat(label, std::nullopt, 5), NullReferenceError);
    EXPECT_THROW(SetText(&nesting, "Hi"), InvalidOperationError);
    EXPECT_EQ(Shown(label), "Hello");
    // Succeeds only if the failed writes above have released the shared scratch buffer.
    SetText(label, 7);
    EXPECT_EQ(label->text(), "");
    // The getter does not return what was written this way until m_NeedGetText is set.
    label->m_NeedGetText = true;
    EXPECT_EQ(label->text(), "7");
    label->SetText("");
    EXPECT_EQ(Shown(label), "");
}

TEST_F(Label, TheTemplatesTextShowsOnlyWhenMarked) {
    const auto source =
        ParseTemplate(R"({"active": false, "components": [{"$type": "UICustomText", "text": "Title"}]})");
    for (const bool isMarked : {false, true}) {
        const Ref<UICustomText> clone = source->root()->Clone(root)->GetComponent<UICustomText>();
        if (isMarked) {
            clone->MarkSetValue();
        }
        clone->sceneObject()->SetActive(true);
        EXPECT_EQ(Shown(clone), isMarked ? "Title" : "");
    }
}

TEST_F(Label, AChangeOfLanguageRelabelsAWholeGroup) {
    // Created inactive so that the fields are set before the components start; the null entry in
    // the group must be skipped.
    const Ref<SceneObject> host = SceneObject::Create("Group", root, false);
    host->AddComponent<UITextGroup>()->m_TotatlTexts = {nullptr, label};
    host->AddComponent<UILocalization>()->mTextID = "Hi";
    host->SetActive(true);
    RunFrames();
    EXPECT_EQ(Shown(label), "Hello");

    // The records change first, because relabelling reads them, and the new text must be there
    // without another frame.
    SetRecords({{"Hi", "안녕"}});
    LanguageController::Instance().SetLanguage(SystemLanguage::Korean);
    LanguageController::Instance().OnSchemaReady();
    EXPECT_EQ(Shown(label), "안녕");
}

TEST_F(Label, TheMarqueeLoopsWithTheGapsOfTheUnwrappedText) {
    label->m_AutoScroll = true;
    label->m_ScrollSpeed = 2;
    // A text that fits does not scroll, and word wrap stays on.
    label->SetText("short");
    RunFrames(3);
    EXPECT_TRUE(label->wordWrap());

    // The second text is longer, and comes while the first is running.
    for (const char* text : {"The northern gate fell", "Every troop must return to the city"}) {
        SetText(label, text);
        RunFrames(2);
        const int last = label->mesh(0).geometry.vertexCount() / 4 - 1;
        const float start = LeftOf(0);
        const float length = RightOf(last) - start;
        RunFrames();
        EXPECT_FLOAT_EQ(LeftOf(0), start - 2);
        RunFrames(20);
        // By now the first character has left on the left and rejoined behind the last, so its
        // left edge lies one interval past the last one's right edge.
        EXPECT_NEAR(LeftOf(0) - RightOf(last), UICustomText::LOOP_SCROLL_INTERVAL, 0.01f);
        // Once the last character has moved over too, the order is normal again, and an unchanged
        // length shows that the gaps survived the loop.
        ASSERT_TRUE(RunUntil([&] { return RightOf(last) > LeftOf(0); }));
        EXPECT_NEAR(RightOf(last) - LeftOf(0), length, 0.1f);
    }
}

TEST_F(Label, SpriteAssetsLoadOnceAndAMissingOneShowsItsTag) {
    PublishFactory("ArtFont/Digits", [] {
        const auto asset = MakeAsset<TextSpriteAsset>();
        asset->texture = MakeAsset<Texture>(8, 8);
        asset->sprites = {{"one", {0, 0, 8, 8}}};
        return asset;
    });
    AssetManager::Instance().Create();
    TextSpriteAssetManager::Instance().Create();
    label->SetText(R"(<sprite="Digits" index=0>)");
    // The sprite counts as one character; a tag shown as plain text would give many.
    EXPECT_EQ(label->layout().visibleCharacters().size(), 1);
    EXPECT_THAT(console.TakeErrors(), Contains(testing::HasSubstr("加载美术字资源C:Digits")));

    // With unused assets unloaded, the next request has to find the sprites again, and it logs a
    // different message.
    AssetManager::Instance().UnloadUnusedAssets(AssetTypeMask(AssetType::UITexture), true);
    EXPECT_TRUE(TextSpriteAsset::Request("Digits"));
    EXPECT_THAT(console.TakeErrors(), Contains(testing::HasSubstr("加载美术字资源B:Digits")));
    EXPECT_FALSE(TextSpriteAssetManager::Instance().OnSpriteAssetRequest("Nothing"));
    console.TakeErrors();

    TextSpriteAssetManager::Instance().Release();
    // After the release the manager no longer answers requests for sprites.
    EXPECT_FALSE(TextSpriteAsset::Request("Digits"));
    AssetManager::Instance().Release();
    EXPECT_EQ(Operation::openCount(), 0);
}

TEST_F(Label, TheOverrideFileIsReadOnceUntilReset) {
    Application::folders().data = Application::folders().persistent;
    const std::string path = Paths::Join(Application::folders().data, LanguageTemporary::s_LanguageTmpFilePath);
    EXPECT_TRUE(LanguageTemporary::s_Languages().empty());
    // Covers trimming with wide and no-break spaces, a split at the first equals sign, lines to
    // skip, an empty value, escapes and a repeated key. The file appears after the first read, so
    // the empty result is still served.
    Files::WriteText(path, "\u3000 a = b=c \u00A0\n=x\nabc\n // d=e\nf=\ng=1\\n2\\t3\na=again\nz=1");
    EXPECT_TRUE(LanguageTemporary::s_Languages().empty());

    LanguageTemporary::Reset();
    // The repeated key throws, but the read counts as done: the next call returns the entries
    // before it, and z is missing.
    EXPECT_THROW(LanguageTemporary::s_Languages(), KeyError);
    EXPECT_THAT(LanguageTemporary::s_Languages(),
                ElementsAre(Pair("a", "b=c"), Pair("f", ""), Pair("g", "1\n2\u3000\u30003")));
}

TEST_F(Label, TheTypewriterFadesCharactersInAndReportsOnce) {
    const Ref<TypeWriter> writer = Add<TypeWriter>(label);
    EXPECT_THROW(writer->QuickEndTyping(), NullReferenceError);
    int ends = 0;
    const auto countEnd = [&] { ++ends; };
    writer->StartTypeWriter("abc", countEnd, 2 * k_Step);
    writer->StartTypeWriter("ignored", nullptr, 0);
    RunFrames();
    EXPECT_EQ(AlphaOf(0), 0);
    RunFrames(4);
    // Characters start two frames apart and gain 51 per frame: after five frames the first has had
    // three steps and the second one.
    EXPECT_THAT((std::array{AlphaOf(0), AlphaOf(1), AlphaOf(2)}), ElementsAre(153, 51, 0));
    RunFrames(5);
    EXPECT_EQ(ends, 0);
    // The third character gets its fifth step in frame 11, and the end is reported in that same
    // frame.
    RunFrames();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(AlphaOf(2), 255);

    // The callback of a skipped line starts the next, which is killed.
    writer->StartTypeWriter(
        "second", [&] { writer->StartTypeWriter("third", countEnd, 1); }, 1);
    writer->QuickEndTyping();
    RunFrames();
    EXPECT_EQ(Shown(label), "third");
    // Killing shows the whole line at once but does not call its callback, so the count stays at
    // 1.
    writer->KillCurrentDialogue();
    RunFrames();
    EXPECT_EQ(AlphaOf(4), 255);
    EXPECT_FALSE(writer->IsTyping());
    EXPECT_EQ(ends, 1);
}

TEST_F(Label, TwoTextsTakeTurns) {
    const Ref<TextAlphaPingPang> turns = Add<TextAlphaPingPang>(label);
    turns->fadeInDuration = turns->fadeOutDuration = turns->stayDuration = 2 * k_Step;
    RunFrames();
    turns->StartPingPang("Hi", "second");
    // Two frames each to fade in, stay and fade out; the text changes once the alpha has reached
    // 0.
    for (const float alpha : {0.5f, 1.0f, 1.0f, 1.0f, 0.5f, 0.0f}) {
        EXPECT_EQ(Shown(label), "Hello");
        RunFrames();
        EXPECT_EQ(label->color().a, alpha);
    }
    // The main text is not on show now, so its update waits for its next turn, while the second
    // text changes at once.
    turns->UpdateMainText("later");
    EXPECT_EQ(Shown(label), "second");
    turns->UpdateSecondText("now");
    EXPECT_EQ(Shown(label), "now");
    RunFrames(6);
    EXPECT_EQ(Shown(label), "later");
}

} // namespace
} // namespace orrin::test
