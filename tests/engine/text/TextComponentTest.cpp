/*
 * Checks text components as a scene uses them: labels are made, frames run, and the vertices of
 * their meshes are read back. The input field tests send taps, drags and keys and compare the
 * change notifications, the clipboard and the caret's place. Meshes and fitted sizes follow a
 * change when frames run, so those tests call RunFrames before they look.
 */
#include "engine/canvas/graphics/MeshModifier.h"
#include "engine/canvas/layout/ContentFitter.h"
#include "engine/gfx/resources/Material.h"
#include "engine/input/events/EventSystem.h"
#include "engine/text/BasicText.h"
#include "engine/text/InputField.h"
#include "engine/text/TextSpriteAsset.h"
#include "support/EngineTest.h"
#include "support/Gestures.h"

namespace orrin::test {
namespace {

using testing::ElementsAre;

template <class T>
Ref<T> MakeLabel(std::string_view text) {
    const Ref<T> label = SceneObject::Create()->AddComponent<T>();
    label->rectTransform()->SetSizeDelta({400, 200});
    label->SetText(text);
    return label;
}

/// Gives each quad its number as its alpha.
struct QuadNumberer : MeshModifier {
    void ModifyMesh(VertexHelper& mesh) override {
        for (int i = 0; i < mesh.vertexCount(); ++i) {
            mesh.vertex(i).color.a = static_cast<uint8_t>(i / 4);
        }
    }
};

std::vector<int> QuadAlphas(const CanvasMesh& mesh) {
    std::vector<int> alphas;
    for (int i = 0; i < mesh.geometry.indexCount(); i += 6) {
        alphas.push_back(mesh.geometry.vertices()[mesh.geometry.indices()[i]].color.a);
    }
    return alphas;
}

using TextComponentTest = EngineTest;

// The four characters are a, the no-break space, the line break and the quad tag, so there are 4 *
// 4 = 16 vertices. Those that show nothing keep their quads: the space has a width, the line break
// has no size.
TEST_F(TextComponentTest, BasicTextHasAQuadForEveryCharacterOutsideTags) {
    const auto label = MakeLabel<BasicText>("<b>a</b>\u00A0\n<quad size=32/>");
    RunFrames();
    VertexHelper& mesh = label->mesh(0).geometry;
    ASSERT_EQ(mesh.vertexCount(), 16);
    const auto diagonal = [&](int quad) { return mesh.vertex(4 * quad + 2).position - mesh.vertex(4 * quad).position; };
    EXPECT_TRUE(diagonal(0).x > 0 && diagonal(0).y < 0);
    EXPECT_GT(diagonal(1).x, 0);
    EXPECT_EQ(diagonal(2), float3(0));
    EXPECT_THAT(diagonal(3), IsNear({32, -32, 0}));
    EXPECT_GT(mesh.vertex(1).position.x, mesh.vertex(0).position.x);
}

TEST_F(TextComponentTest, ModifiersSeeTheWholeTextBeforeItIsSplitByTexture) {
    const auto icons = MakeAsset<TextSpriteAsset>();
    icons->texture = Texture::White();
    icons->sprites = {{"gem", {0, 0, 1, 1}}};
    const auto label = MakeLabel<DistanceFieldText>("a <sprite=0>b");
    label->SetSpriteAsset(icons);
    label->sceneObject()->AddComponent<QuadNumberer>();
    RunFrames();

    ASSERT_EQ(label->meshCount(), 2);
    // The quads are numbered a, sprite, b, as the space has none. The split then puts 0 and 2 in
    // the first mesh and 1 in the sprite's; numbering after the split would give 0, 1 and 0.
    EXPECT_THAT(QuadAlphas(label->mesh(0)), ElementsAre(0, 2));
    EXPECT_THAT(QuadAlphas(label->mesh(1)), ElementsAre(1));
    EXPECT_EQ(label->mesh(1).texture, Texture::White());
    EXPECT_EQ(label->mesh(1).material, Graphic::sharedDefaultMaterial());
}

TEST_F(TextComponentTest, OnlyAChangeRebuildsTheMesh) {
    const auto label = MakeLabel<DistanceFieldText>("12");
    RunFrames();
    // A mark that a rebuild would overwrite. The next three calls leave the text and its settings
    // as they were, so it must survive them.
    label->mesh(0).geometry.vertex(0).position.x = 777;
    label->SetCharacters(u"12");
    label->SetWordWrap(true);
    label->preferredWidth();
    RunFrames();
    EXPECT_EQ(label->mesh(0).geometry.vertex(0).position.x, 777);

    label->SetCharacters(u"金123");
    RunFrames();
    EXPECT_EQ(label->mesh(0).geometry.vertexCount(), 16);
    EXPECT_EQ(label->text(), "金123");
}

TEST_F(TextComponentTest, FittedHeightFollowsTheWrappedText) {
    const auto label = ParseTemplate(R"({"transform": {"sizeDelta": [100, 10]}, "components": [
        {"$type": "BasicText", "text": "一二", "fontSize": 50},
        {"$type": "ContentFitter", "verticalFit": "PreferredSize"}]})")
                           ->root()
                           ->Clone()
                           ->GetComponent<BasicText>();
    RunFrames();
    const float oneLine = label->rectTransform()->rect().height;
    label->SetText("一二三四五");
    RunFrames();
    // At size 50 a width of 100 takes two characters, so five need three lines. The preferred
    // width ignores wrapping: 5 * 50 = 250.
    EXPECT_FLOAT_EQ(label->rectTransform()->rect().height, 3 * oneLine);
    EXPECT_EQ(label->mesh(0).geometry.vertexCount(), 20);
    EXPECT_FLOAT_EQ(label->preferredWidth(), 250);
}

/// The field covers x from 0 to 200 and y from 0 to 60, and a Chinese character is 40 wide.
class InputFieldTest : public EngineTest {
protected:
    void SetUp() override {
        // The text lies over the field in the same place, so it takes no raycasts; a tap then
        // reaches the field's image beneath it.
        const Ref<SceneObject> root = ParseTemplate(R"({
          "components": [{"$type": "Canvas"}, {"$type": "CanvasRaycaster"}, {"$type": "EventSystem"}],
          "children": [{
            "transform": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "sizeDelta": [200, 60]},
            "components": [{"$type": "Image"}, {"$type": "InputField", "textComponent": "Text", "placeholder": "Hint"}]
          }, {
            "name": "Text",
            "transform": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "sizeDelta": [200, 60]},
            "components": [{"$type": "DistanceFieldText", "fontSize": 40, "raycastTarget": false}]
          }, {"name": "Hint", "components": [{"$type": "BasicText", "text": "Name"}]}]})")
                                          ->root()
                                          ->Clone();
        field = root->GetComponentBelow<InputField>();
        hint = root->GetComponentBelow<BasicText>();
        field->onValueChanged.Add([this](const std::string& text) { changes.push_back(text); });
        RunFrames();
    }

    float caretX() const { return field->textComponent()->transform()->Find("Caret")->position().x; }

    Ref<InputField> field;
    Ref<BasicText> hint;
    std::vector<std::string> changes;
};

// Keys count only between the tap and Enter. Delete at the end of the text changes nothing and
// sends no notification. Left then passes c, Backspace removes the whole emoji, and Delete after
// Home takes a single "<", as tags are plain characters here.
TEST_F(InputFieldTest, TakesKeysFromATapUntilEnter) {
    TypeText("lost");
    Tap({20, 20});
    EXPECT_TRUE(Input::isTextInputActive());
    EXPECT_TRUE(hint->enabled());
    TypeText("<b>😀c");
    EXPECT_FALSE(hint->enabled());
    PressKey(Key::Delete);
    PressKey(Key::Left);
    PressKey(Key::Backspace);
    PressKey(Key::Home);
    PressKey(Key::Delete);
    PressKey(Key::Enter);
    TypeText("lost");
    EXPECT_THAT(changes, ElementsAre("<b>😀c", "<b>c", "b>c"));
    EXPECT_FALSE(Input::isTextInputActive());
}

TEST_F(InputFieldTest, DragSelectsForCuttingAndPasting) {
    field->SetTextWithoutNotify("一二三四");
    // Character edges lie at 0, 40, 80, 120 and 160. The drag begins nearest 40 and ends nearest
    // 120, which selects the two characters in the middle.
    Drag({45, 20}, {115, 20});
    PressKey(Key::X, false, true);
    EXPECT_EQ(Input::clipboard(), "二三");
    Input::SetClipboard("a\nb");
    PressKey(Key::Right, true);
    // Replaces 四, which Shift and Right selected, and drops the line break, giving 一ab. Setting
    // that same text again sends no notification.
    PressKey(Key::V, false, true);
    field->SetText("一ab");
    EXPECT_THAT(changes, ElementsAre("一四", "一ab"));
}

TEST_F(InputFieldTest, LongTextSlidesToKeepTheCaretInView) {
    Tap({20, 20});
    TypeText("一二三四五六七八");
    // Eight characters are 320 wide in a field of 200, so the text slides until the caret stands
    // one unit inside the right edge. One step back is still in view and moves the caret by 40,
    // not the text.
    EXPECT_NEAR(caretX(), 199, 0.01f);
    PressKey(Key::Left);
    EXPECT_NEAR(caretX(), 159, 0.01f);
    field->SetText("");
    EXPECT_NEAR(caretX(), 1, 0.01f);
}

TEST_F(InputFieldTest, ListenerMayShortenTheTextOrDestroyTheField) {
    // This listener runs after the one from SetUp, so both texts are recorded. Six letters are cut
    // to ab; typing c then gives three, and the field is destroyed during its own notification.
    field->onValueChanged.Add([this](const std::string& text) {
        text.size() > 3 ? field->SetTextWithoutNotify("ab") : field->sceneObject()->DestroyImmediately();
    });
    Tap({20, 20});
    TypeText("abcdef");
    TypeText("c");
    EXPECT_THAT(changes, ElementsAre("abcdef", "abc"));
    EXPECT_FALSE(Input::isTextInputActive());
}

} // namespace
} // namespace orrin::test
