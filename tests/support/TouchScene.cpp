#include "TouchScene.h"

#include "engine/backend/sdl/SdlImages.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Graphics.h"
#include "engine/platform/Screen.h"
#include "engine/scene/DestroyQueue.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace TestSupport {

TouchScene::TouchScene(Engine::Vector2Int screen) : _screen(screen) {
    auto& scenes = Engine::SceneManager::Instance();
    scenes.Reset();
    scenes.RegisterScene("TouchScene", [](Engine::Scene&) {});
    scenes.LoadScene("TouchScene");
    scenes.ApplyPendingLoad();
    Engine::SdlImages::InstallGraphics();
    Engine::Screen::SetSize(screen);
    Engine::InputSystem::Reset();
    Engine::Time::Reset();
}

TouchScene::~TouchScene() {
    Engine::SceneManager::Instance().Reset();
    Engine::DestroyQueue::Instance().Flush();
    Engine::InputSystem::Reset();
    Engine::Graphics::Reset();
    Engine::Time::Reset();
}

Engine::Scene& TouchScene::Get() const { return *Engine::SceneManager::Instance().GetActiveScene(); }

Engine::GameObject& TouchScene::Create(const std::string& name) { return Get().CreateObject(name); }

void TouchScene::EndFrame() { Engine::DestroyQueue::Instance().Flush(); }

void TouchScene::SetScreen(Engine::Vector2Int screen) {
    _screen = screen;
    Engine::Screen::SetSize(screen);
}

}  // namespace TestSupport
