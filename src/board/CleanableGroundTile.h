#pragma once

#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/WeakRef.h"
#include "src/frame/View.h"

namespace Engine {
class Sprite;
class SpriteRenderer;
}  // namespace Engine

namespace Core::Game {

// A damaged ground tile of a mission board: a cover of one to four parts that breaks away part by part.
class CleanableGroundTile final : public Views::View {
public:
    // Set on the template: one picture sequence per stage.
    std::vector<std::shared_ptr<Engine::Sprite>> fullTile;
    std::vector<std::shared_ptr<Engine::Sprite>> halfTiles;
    std::vector<std::shared_ptr<Engine::Sprite>> threePartTile;
    std::vector<std::shared_ptr<Engine::Sprite>> fourPartsTile;
    Engine::WeakRef<Engine::SpriteRenderer> spriteRenderer;
    Engine::Color color = Engine::Color::White();

    // Stage 1 to 4 picks the sequence; any other stage keeps the one the tile had.
    void Init(int stage);
    // One part breaks away; past the last picture the tile goes back to the pool.
    void SetDamage();

private:
    void ShowCurrent();

    int _index = 0;
    const std::vector<std::shared_ptr<Engine::Sprite>>* _currentSprites = nullptr;
};

}  // namespace Core::Game
