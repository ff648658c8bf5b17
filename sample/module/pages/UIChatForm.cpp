/*
 * Lists the chat lines in bubbles sized to their text, and sends what the player types over the
 * shared server link. Sending adds no line: the list grows when the link's onAnswer signal brings
 * a Say message. The same signal serves other listeners, so this form takes its own one off when
 * it is destroyed.
 */
#include "pages/UIChatForm.h"

#include "core/util/OrrinExtUtil.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/input/Input.h"
#include "engine/input/events/EventSystem.h"
#include "game/Tables.h"
#include "ui/text/UICustomText.h"
#include "ui/widgets/UIGraphicButton.h"
#include "ui/widgets/UIInputField.h"

namespace orrin::sample {
namespace {

constexpr int k_OpeningLines = 4;
constexpr float k_WidestText = 760;
constexpr float2 k_BubblePadding{56, 36};
constexpr Color k_MyColor{0.2f, 0.47f, 0.44f};
constexpr Color k_OthersColor{0.24f, 0.35f, 0.46f};

} // namespace

class ChatBubble final : public UIWidget<ChatBubble, ChatLine>, public IUIInfiniteDynamic<ChatLine> {
public:
    // Measures with the cell's own label, which is left holding the text and its size. Refresh
    // relies on this, as it doesn't set the text itself.
    float2 GetSize(const ChatLine& line) override {
        const auto label = m_UIItem->GetComponent<UICustomText>("Text");
        label->SetText(line.text);
        // The height depends on the width.
        label->rectTransform()->SetSizeDelta({Min(std::ceil(label->preferredWidth()) + 1, k_WidestText), 0});
        // Keeps the width just set and adds the height of the text wrapped to it. A text 300.4
        // wide and 40 high gets a label of 302 by 40 and a bubble of 358 by 76; one 900 wide is
        // cut to 760 and wraps.
        label->rectTransform()->SetSizeDelta({label->rectTransform()->sizeDelta().x, label->preferredHeight()});
        return label->rectTransform()->sizeDelta() + k_BubblePadding;
    }

    void Refresh(const ChatLine& line) override {
        const auto bubble = m_UIItem->GetComponent<Image>("Bubble");
        // Anchors and pivot share this corner, so the player's bubbles hold to the right edge and
        // grow leftwards, and the others do the reverse.
        const float2 corner{line.isMine ? 1 : 0, 1};
        bubble->SetColor(line.isMine ? k_MyColor : k_OthersColor);
        bubble->rectTransform()->SetAnchors(corner, corner);
        bubble->rectTransform()->SetPivot(corner);
        bubble->rectTransform()->SetSizeDelta(GetSize(line));
    }

private:
    void OnInitialize() override {}
    void OnUnInitialize() override {}
};

void UIChatForm::OnAwake() {
    m_List =
        UIInfiniteDynamicScrollViewWidget<ChatBubble, ChatLine>::Create(Part<UIInfiniteDynamicScrollView>("Lines"));
    for (int i = 0; i < k_OpeningLines; ++i) {
        m_Lines.push_back({Tables::TextOf(Format("Chat_Line{0}", i))});
    }
    // The handler captures this form, and the link can outlive it, so the token is kept for
    // OnDestroy.
    m_Listener = m_OpenArgs->onAnswer.Add([this](Message message, const std::string& text) {
        if (message == Message::Say) {
            m_Lines.push_back({text, true});
            ShowLines();
        }
    });
    Part<UIGraphicButton>("Send")->onClick = [this] { Send(); };
    Part<UIInputField>("Input")->onValueChanged.Add([this](const std::string&) { ShowLength(); });
    ShowLength();
    ShowLines();
}

void UIChatForm::OnUpdate() {
    if (Input::KeyWentDown(Key::Enter)) {
        Send();
    }
}

void UIChatForm::OnDestroy() {
    m_OpenArgs->onAnswer.Remove(m_Listener);
    m_List->Release();
    m_Lines.clear();
}

void UIChatForm::Send() const {
    const Ref<UIInputField> input = Part<UIInputField>("Input");
    if (!input->text().empty()) {
        m_OpenArgs->Send(Message::Say, input->text());
        input->SetText("");
    }
    // Done even when nothing was sent, so that the player can go on typing after a click on the
    // button or Enter.
    EventSystem::current()->SetSelectedObject(input->sceneObject());
}

void UIChatForm::ShowLength() const {
    const Ref<UIInputField> input = Part<UIInputField>("Input");
    ITextObjectExtension::SetTextFormat(Part<UICustomText>("Length"), "Chat_Length",
                                        OrrinExtUtil::GetCustomLength(input->text()), input->limitNumber);
}

void UIChatForm::ShowLines() const {
    // The jump waits for the refresh to call back. The opening lines keep the list from being
    // empty, so the index is at least 3.
    m_List->Refresh(
        m_Lines, [this] { m_List->Jump(static_cast<int32_t>(m_Lines.size()) - 1); }, true);
}

} // namespace orrin::sample
