#include "src/composition/InitSceneBuilder.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "src/composition/InitSceneInstaller.h"

namespace Core {

void InitSceneBuilder::Build(Engine::Scene& scene) {
    scene.CreateObject("Main Camera").AddComponent<Engine::Camera>();
    scene.AddInstaller<DI::InitSceneInstaller>();
}

}  // namespace Core
