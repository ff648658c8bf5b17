/*
 * Fills and shows a dialog with up to two buttons. The form is looked up and blanked once, on
 * creation; a later show sets its texts and hides any button that was given no action.
 */
#include "startup/screens/DialogController.h"

namespace orrin {
namespace {

// The order is that of the form's component list: Title is 0 and RightButton is 3.
enum Widget { Title, Content, LeftButton, RightButton };

void OfferButton(const PreGameForm& form, Widget button, const std::string& text, DialogController::Action action) {
    // Has to come before the move below, after which `action` can no longer be tested.
    form.SetShown(button, action != nullptr);
    if (action) {
        form.SetButton(button, text, std::move(action));
    }
}

} // namespace

void DialogController::OnCreate() {
    dialogObj = PreGameForm("Main/UIRoot/RootCanvas/CanvasLayer/SDK/UIHotfixDialogForm");
    dialogObj.SetText(Title, "");
    dialogObj.SetText(Content, "");
}

void DialogController::Show(const std::string& title, const std::string& content, const std::string& leftBtnStr,
                            Action leftCall, const std::string& rightBtnStr, Action rightCall) {
    dialogObj.SetShown(true);
    dialogObj.SetText(Title, title);
    dialogObj.SetText(Content, content);
    OfferButton(dialogObj, LeftButton, leftBtnStr, std::move(leftCall));
    OfferButton(dialogObj, RightButton, rightBtnStr, std::move(rightCall));
}

void DialogController::Close() {
    dialogObj.SetShown(false);
}

} // namespace orrin
