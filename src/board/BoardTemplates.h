#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Sprite;
class Template;
}  // namespace Engine

namespace Core::Game {

// The board's object templates, drawn with the generated art: the unit, the ground tile, and the pooled views
// (custom tile, merge hint, combo text, tile particles). A scene builder hands them to the installers.
class BoardTemplates {
public:
    BoardTemplates() = delete;

    static constexpr const char* GroundLayer = "Ground";
    static constexpr const char* UnitsLayer = "Units";

    static std::shared_ptr<Engine::Template> GameUnitView();
    static std::shared_ptr<Engine::Template> GroundTile();
    static std::shared_ptr<Engine::Template> CleanableTile();
    static std::shared_ptr<Engine::Template> NumericHintView();
    static std::shared_ptr<Engine::Template> ComboTextView();
    static std::shared_ptr<Engine::Template> CleanTileParticles();

    // The pooled template of a name, for the view pool asset; null for a name the board has no template of.
    static std::shared_ptr<Engine::Template> PooledView(const std::string& name);
};

}  // namespace Core::Game
