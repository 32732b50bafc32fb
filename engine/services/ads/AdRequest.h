#pragma once

namespace Engine::Ads {

// What a load asks the network for. The game builds every request with no options, so there are none.
struct AdRequest {};

}  // namespace Engine::Ads
