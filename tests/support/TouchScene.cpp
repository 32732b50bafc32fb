#include "TouchScene.h"

#include "engine/backend/sdl/SdlImages.h"
#include "engine/platform/Screen.h"
#include "engine/scene/DestroyQueue.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace TestSupport {

TouchScene::TouchScene(Engine::Vector2Int screen) : _screen(screen) {
    auto& scenes = Engine::SceneManager::Instance();
    scenes.RegisterScene("TouchScene", [](Engine::Scene&) {});
    scenes.LoadScene("TouchScene");
    scenes.ApplyPendingLoad();
    Engine::SdlImages::InstallGraphics();
    Engine::Screen::SetSize(screen);
}

// Its scene goes with it, while what the test built beside it still lives; the services stop with the last hold.
TouchScene::~TouchScene() {
    Engine::SceneManager::Instance().UnloadActiveScene();
    Engine::DestroyQueue::Instance().Flush();
}

Engine::Scene& TouchScene::Get() const {
    return *Engine::SceneManager::Instance().GetActiveScene();
}

Engine::GameObject& TouchScene::Create(const std::string& name) {
    return Get().CreateObject(name);
}

void TouchScene::EndFrame() {
    Engine::DestroyQueue::Instance().Flush();
}

void TouchScene::SetScreen(Engine::Vector2Int screen) {
    _screen = screen;
    Engine::Screen::SetSize(screen);
}

}  // namespace TestSupport
