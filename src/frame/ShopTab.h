#pragma once

namespace Core::Shop {

// The shop's tabs. Here beside the window types because a caller outside the menu (an empty booster) opens the shop
// at a tab by giving it as the shop's open data.
enum class ShopTab : int { None = 0, Collection = 1, Gems = 2, Boosters = 3, NoAds = 4 };

}  // namespace Core::Shop
