#include "forms/Destinations.h"

#include "forms/UIPlaceForm.h"
#include "places/Cutscene.h"

namespace orrin::sample {
namespace {

template <class P>
Destination ToPlace(const std::string& name, std::string icon) {
    return {name, std::move(icon), [name] {
                UIPlaceForm::Instance().Open({name, [] { return std::make_unique<P>(); }});
            }};
}

} // namespace

std::vector<Destination> ListDestinations([[maybe_unused]] const std::shared_ptr<ServerLink>& link) {
    return {
        // The world.
        ToPlace<Cutscene>("Cutscene", "Play"),
        // The interface.
    };
}

} // namespace orrin::sample
