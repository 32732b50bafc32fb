#pragma once

namespace Core::Game {

// Merge hints and combo text over the board. This form takes the turn's calls; the pooled text views come with the
// scene views.
class HintController {
public:
    HintController() = default;
    HintController(const HintController&) = delete;
    HintController& operator=(const HintController&) = delete;

    // Called after every merging turn with the new combo count; text shows from 2 on.
    void ShowCombo(int /*count*/) {}
};

}  // namespace Core::Game
