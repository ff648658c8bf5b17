#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orrin::sample {

class ServerLink;

/// A card of the menu.
struct Destination {
    /// A text key, and the name of the card's object; with "_About" after it, the key of the line below.
    std::string name;
    /// In "Atlas/Common".
    std::string icon;
    std::function<void()> open;
};

std::vector<Destination> ListDestinations(const std::shared_ptr<ServerLink>& link);

} // namespace orrin::sample
