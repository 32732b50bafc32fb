/*
 * Logs each click it hears of through the subscription made in the constructor, as text such as
 * "(3, 2)".
 */
#include "src/meta/CityClickHandler.h"

#include <string>

#include "engine/core/Log.h"
#include "src/board/GameUtil.h"
#include "src/meta/ClickEvent.h"

namespace Core::City {

CityClickHandler::CityClickHandler(ClickEvent& clickEvent) {
    _onClick = clickEvent.Click.Subscribe([this](Engine::Vector3 worldPos) { OnClick(worldPos); });
}

void CityClickHandler::OnClick(Engine::Vector3 worldPos) {
    const Engine::Vector2 cell = Game::GameUtil::WorldPosToCell(worldPos);
    // The casts drop the fraction, so 0.7 and -0.7 both print as 0.
    Engine::Log::Info("(" + std::to_string(static_cast<int>(cell.x)) + ", " + std::to_string(static_cast<int>(cell.y)) +
                      ")");
}

}  // namespace Core::City
