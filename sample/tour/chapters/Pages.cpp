/*
 * Uses the forms, bag, chat and widgets pages as a player would, and reads the results back from
 * labels and components. Later steps build on state left by earlier ones, such as the language,
 * the chosen item, the unread badges and the numbers of the chat bubbles, so steps cannot be
 * reordered freely. Three of the four visits finish with the shared look at the page in Chinese,
 * which also brings them back to the menu.
 */
#include "engine/text/TextGraphic.h"
#include "tour/chapters/Chapters.h"
#include "ui/scroll/UIInfiniteScrollViewPage.h"
#include "ui/text/TypeWriter.h"
#include "ui/widgets/UISlider.h"

namespace orrin::sample {
namespace {

/// The same card once more, in the other language.
void LookInChinese(Tour& tour, std::string_view card, std::string_view picture) {
    // Language is switched at the menu, before the card is opened, and switched back at the end.
    // The two taps cancel out, so the next chapter starts in the language this one began with.
    tour.BackToMenu();
    tour.Tap("Language");
    tour.Tap(card);
    tour.Picture(picture);
    tour.BackToMenu();
    tour.Tap("Language");
}

void DragBy(Tour& tour, std::string_view name, float2 offset) {
    // The place is read once, before the drag, because the object may move along with the finger.
    const float2 from = tour.PlaceOf(name);
    tour.Drag(from, from + offset, 5);
}

int BadgeOf(const std::string& tab) {
    const Ref<Transform> toggle = Tour::Find("Bag_Tab" + tab)->transform();
    // The badge has to stay the last child of its tab. Its text must begin with a number, since
    // std::stoi throws otherwise.
    const Ref<Transform> badge = toggle->GetChild(toggle->childCount() - 1);
    return std::stoi(badge->GetComponentBelow<TextGraphic>()->TextGraphic::text());
}

void VisitWindow(Tour& tour) {
    tour.Tap("OpenWindow");
    tour.WaitForText("Window/Heading", "A reward");
    tour.Picture("window");
    tour.Tap("Translate");
    Tour::Check(Tour::TextOf("Window/Heading") == "获得奖励" && Tour::TextOf("OpenWindow") == "弹窗",
                "both open forms are relabelled");
    tour.Picture("window-chinese");
    tour.Press(Key::Escape);
    // Two frames are enough for the shrinking to start but not to finish: the window must still be
    // found, at a scale below 1.
    tour.RunFrames(2);
    Tour::Check(Tour::Find("Window") && Tour::Find("Window")->transform()->localScale().x < 1,
                "the window shrinks away");
    tour.WaitUntil("the window to close", [] { return !Tour::Find("Window"); });
    tour.Picture("forms-chinese");
    // Undoes the change made by "Translate", so that the rest of the chapter runs in the first
    // language again.
    tour.Tap("Language");
}

} // namespace

void VisitForms(Tour& tour) {
    tour.Tap("Forms");
    tour.RunSeconds(1.5f);
    Tour::Check(tour.WaitFor("Typed")->GetComponent<TypeWriter>()->IsTyping(), "the line is still being typed");
    tour.Picture("forms");
    VisitWindow(tour);

    tour.Tap("OpenFullScreen");
    // Find sees active objects only, so a form that is hidden but still open counts as absent.
    Tour::Check(!Tour::Find("OpenWindow"), "a full-screen form hides the one below");
    tour.Picture("full-screen");
    tour.Tap("Back");

    // Tap would hit the middle of the text, but the link lies 180 pixels to the left of it and 16
    // below. Places count upwards from the bottom, hence the negative y.
    constexpr float2 k_ToLink{-180, -16};
    tour.TapAt(tour.PlaceOf("RichText") + k_ToLink);
    tour.Tap("Collect");
    tour.WaitUntil("the window to close", [] { return !Tour::Find("Window"); });

    tour.Tap("Left/Guide");
    tour.RunSeconds(0.6f);
    tour.Picture("guide");
    tour.WaitUntil("the guide to leave", [] { return !Tour::Find("Veil"); });
    tour.BackToMenu();
}

void VisitBag(Tour& tour) {
    tour.Tap("Bag");
    tour.WaitForText("Total", "1,000");
    tour.Picture("bag");
    const int newItems = BadgeOf("0");
    // Tab 0 shows the total of tabs 1 to 3: with 1, 2 and 3 new items there, it has to read 6.
    const auto tabsAddUpTo = [](int count) {
        return BadgeOf("0") == count && BadgeOf("1") + BadgeOf("2") + BadgeOf("3") == count;
    };
    Tour::Check(tabsAddUpTo(newItems), "the first badge is the sum of the others");

    constexpr float2 k_SecondCell{226, 505};
    tour.TapAt(k_SecondCell);
    // Looking at a new item takes away its mark, so both the total and the sum of the other tabs
    // drop by exactly one.
    Tour::Check(Tour::TextOf("Details/Number") == "No. 2" && tabsAddUpTo(newItems - 1), "a tap chooses a new item");

    constexpr float2 k_LowCell{226, 170};
    const Ref<Transform> content = tour.WaitFor("Grid/Content")->transform();
    const float top = content->localPosition().y;
    const int cells = content->childCount();
    // Starts on a lower cell and moves up by 335 pixels. If this counted as a click, another item
    // would be chosen and the number below would no longer be 2. The child count stays equal
    // because cells are reused for the rows that scroll in.
    tour.Drag(k_LowCell, k_SecondCell);
    Tour::Check(content->localPosition().y > top && content->childCount() == cells, "a drag scrolls the same cells");
    Tour::Check(Tour::TextOf("Details/Number") == "No. 2", "a drag is no click");
    tour.Picture("bag-scrolled");

    tour.Tap("Bag_Tab2");
    Tour::Check(Tour::TextOf("Total") != "1,000 items", "a tab switches the list");
    tour.Picture("bag-tab");
    tour.BackToMenu();
    tour.Tap("Bag");
    tour.WaitForText("Total", "1,000");
    Tour::Check(tabsAddUpTo(newItems - 1), "the bag opens again as it was left");
    LookInChinese(tour, "Bag", "bag-chinese");
}

void VisitChat(Tour& tour) {
    // 137 characters, so 17 are cut off and the line that comes back ends with "Hold the".
    constexpr std::string_view k_LongLine =
        "My riders are at the bridge, and the archers will follow as soon as the "
        "last of the carts has crossed the ford. Hold the gate until then!";
    constexpr size_t k_Limit = 120;
    tour.Tap("Chat");
    tour.Tap("Input");
    tour.Type("Count me in. 我也来！");
    tour.Press(Key::Enter);
    tour.WaitForText("4/Bubble", "我也来");

    tour.Type(std::string(k_LongLine));
    tour.WaitForText("Length", "120 / 120");
    tour.Picture("chat-typing");
    tour.Tap("Send");
    tour.WaitFor("5/Bubble");
    Tour::Check(Tour::TextOf("5/Bubble") == k_LongLine.substr(0, k_Limit), "the line came back, cut to the limit");

    // No tap on "Input" comes first: the field must still take text after the last line was sent.
    tour.Type("For the alliance!");
    tour.Press(Key::Enter);
    tour.WaitForText("6/Bubble", "alliance");
    tour.Picture("chat");
    LookInChinese(tour, "Chat", "chat-chinese");
}

void VisitWidgets(Tour& tour) {
    tour.Tap("Widgets");
    tour.RunSeconds(0.5f);
    tour.Picture("widgets");

    DragBy(tour, "Pages", {-100, 0});
    tour.WaitUntil("the second page",
                   [] { return Tour::Find("Pages")->GetComponent<UIInfiniteScrollViewPage>()->GetCurPage() == 1; });
    DragBy(tour, "Circle", {-80, 0});
    tour.WaitForText("Focus", "Twin blades");
    DragBy(tour, "Fill/Handle", {200, 0});
    tour.WaitForText("Percent", "100%");
    // A tap lands in the middle of the slider, which is why the value must be about 0.5.
    tour.Tap("Strength");
    Tour::Check(std::abs(Tour::Find("Strength")->GetComponent<UISlider>()->value() - 0.5f) < 0.01f,
                "a tap moves a slider");
    Tour::Check(static_cast<bool>(Tour::Find("Ripple(Clone)")), "a tap leaves a ripple");
    tour.Picture("widgets-used");
    LookInChinese(tour, "Widgets", "widgets-chinese");
}

} // namespace orrin::sample
