// One launch of the sample, in a process that a test can kill. It takes every update and the pack, and then prints the
// menu's version line and the asset "News", which the packaged content does not have.

#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "engine/assets/Catalogues.h"
#include "engine/assets/TextAsset.h"
#include "tour/Tour.h"

int main(int, char** argv) {
    using namespace orrin;
    sample::Tour tour(argv[1], argv[2], sample::Tour::k_SmallScreenSize);
    tour.WaitUntil("the menu", [&] {
        if (tour.Find("UIHotfixDialogForm")) {
            tour.ConfirmDialog();
        }
        return static_cast<bool>(tour.Find("Greeting"));
    });
    tour.Tap("Pack");
    tour.WaitForText("Pack", "installed");
    fmt::print("{}", tour.TextOf("Version"));
    if (engine::Catalogues::current().assets.contains("News")) {
        fmt::print(": {}", Assets::Load<TextAsset>("News").WaitForCompletion()->text());
    }
}
