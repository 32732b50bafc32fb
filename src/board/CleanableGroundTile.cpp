/*
 * Shows damage to a tile by stepping through a picture sequence. Init picks the sequence and
 * rewinds it, and SetDamage moves one picture on until none is left, then calls Push.
 */
#include "src/board/CleanableGroundTile.h"

#include "engine/render/SpriteRenderer.h"

namespace Core::Game {

void CleanableGroundTile::Init(int stage) {
    _index = 0;
    switch (stage) {
        case 1:
            _currentSprites = &fullTile;
            break;
        case 2:
            _currentSprites = &halfTiles;
            break;
        case 3:
            _currentSprites = &threePartTile;
            break;
        case 4:
            _currentSprites = &fourPartsTile;
            break;
        default:
            break;
    }
    ShowCurrent();
    if (spriteRenderer) spriteRenderer->color = color;
}

void CleanableGroundTile::SetDamage() {
    ++_index;
    const std::size_t count = _currentSprites ? _currentSprites->size() : 0;
    // With three pictures the first two hits show pictures 1 and 2, and the third hands the tile
    // back. Without a sequence the count is 0, so the first hit does.
    if (static_cast<std::size_t>(_index) >= count) {
        if (Push) Push();
        return;
    }
    ShowCurrent();
}

void CleanableGroundTile::ShowCurrent() {
    if (!spriteRenderer || !_currentSprites || static_cast<std::size_t>(_index) >= _currentSprites->size()) return;
    spriteRenderer->sprite = (*_currentSprites)[static_cast<std::size_t>(_index)];
}

}  // namespace Core::Game
