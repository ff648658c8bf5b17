#pragma once

#include <functional>
#include <string>

#include "core/app/SingletonObj.h"
#include "startup/screens/PreGameForm.h"

namespace orrin {

/// The dialog of the stages before the game, with up to two buttons.
class DialogController : public SingletonObj<DialogController> {
public:
    using Action = std::function<void()>;

    /// A button is shown only when it has an action, and closes the dialog only if that action does.
    void Show(const std::string& title, const std::string& content, const std::string& leftBtnStr, Action leftCall,
              const std::string& rightBtnStr = {}, Action rightCall = {});
    void Close();

private:
    bool mAutoInit() const override { return true; }
    void OnCreate() override;
    void OnRelease() override {}

    PreGameForm dialogObj;
};

} // namespace orrin
