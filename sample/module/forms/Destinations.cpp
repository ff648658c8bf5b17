/*
 * Lists what the menu can open, as cards that each carry a function to call when pressed. Places
 * share one form and differ in the scene class it is given, while the other cards open forms of
 * their own.
 */
#include "forms/Destinations.h"

#include "forms/UIPlaceForm.h"
#include "pages/UIBagForm.h"
#include "pages/UIChatForm.h"
#include "pages/UIStoryForm.h"
#include "pages/UIWidgetsForm.h"
#include "places/Battle.h"
#include "places/City.h"
#include "places/Cutscene.h"
#include "places/Labels.h"
#include "places/Parade.h"
#include "places/WorldMap.h"

namespace orrin::sample {
namespace {

template <class P>
Destination ToPlace(const std::string& name, std::string icon) {
    // The lambdas keep their own copy of the name, since they outlive this call. The place itself
    // is made only when the form calls the inner one.
    return {name, std::move(icon), [name] {
                UIPlaceForm::Instance().Open({name, [] { return std::make_unique<P>(); }});
            }};
}

} // namespace

std::vector<Destination> ListDestinations(const std::shared_ptr<ServerLink>& link) {
    return {
        // The world.
        ToPlace<City>("City", "House"),
        ToPlace<WorldMap>("WorldMap", "Flag"),
        ToPlace<Labels>("Labels", "Pin"),
        ToPlace<Cutscene>("Cutscene", "Play"),
        ToPlace<Parade>("Parade", "Figures"),
        ToPlace<Battle>("Battle", "Swords"),
        // The interface.
        {"Forms", "Window", [] { UIStoryForm::Instance().Open(); }},
        {"Bag", "Bag", [] { UIBagForm::Instance().Open(); }},
        {"Chat", "Bubble", [link] { UIChatForm::Instance().Open(link); }},
        {"Widgets", "Tiles", [] { UIWidgetsForm::Instance().Open(); }},
    };
}

} // namespace orrin::sample
