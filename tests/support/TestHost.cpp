/*
 * Runs scenes one fixed frame at a time against a temporary data folder, a seeded random generator
 * and a simulated ad network on a manual clock. Construction sets these up, Boot builds the
 * project container and loads a scene, and Step moves the network before the frame loop.
 */
#include "TestHost.h"

#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include "AdNetworkHost.h"
#include "engine/core/Random.h"
#include "engine/platform/Application.h"

namespace Engine::Testing {
namespace {

std::filesystem::path MakeTemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "isomerge-test-XXXXXX").string();
    // mkdtemp creates the folder and overwrites the six X in place, so it needs a writable string.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary data folder");
    return pattern;
}

}  // namespace

TestHost::TestHost() : _dataDir(MakeTemporaryFolder()), _project(std::make_shared<DiContainer>()) {
    Application::SetDataDirectory(_dataDir);
    Random::Seed(RandomSeed);
    SceneManager::Instance().SetProjectContainer(_project);
    _loop = std::make_unique<FrameLoop>(_backend);
    _adNetwork = std::make_shared<Ads::AdNetwork>(AdNetworkHost::QuietSettings(), Ads::AdNetwork::Clock::Manual);
    Ads::AdNetwork::Install(_adNetwork);
}

TestHost::~TestHost() {
    _loop.reset();
    // The scenes end, and what they save is written, before the folder goes.
    _engine.Stop();
    _project.reset();
    std::error_code ignored;
    // The error_code overload reports failure without throwing, as an exception leaving a
    // destructor would end the program.
    std::filesystem::remove_all(_dataDir, ignored);
}

void TestHost::RegisterScene(const std::string& name, SceneManager::SceneBuilder builder) {
    SceneManager::Instance().RegisterScene(name, std::move(builder));
}

void TestHost::Boot(const std::string& sceneName) {
    // A later Boot reuses the container already built and only loads its scene.
    if (!_project->IsBuilt()) _project->Build();
    SceneManager::Instance().LoadScene(sceneName);
    Step();
}

Scene& TestHost::ActiveScene() {
    Scene* scene = SceneManager::Instance().GetActiveScene();
    if (!scene) throw std::logic_error("no scene is active");
    return *scene;
}

// The network's answers of a frame are all raised before the frame, so they resume in its update step.
void TestHost::Step() {
    // Advance takes whole milliseconds, so the fraction is carried over: with frames of 16.6 ms
    // the first would send 16 and keep 0.6, the second send 17.
    _adNetworkLagMs += FrameSeconds * 1000.0;
    const int due = static_cast<int>(_adNetworkLagMs);
    _adNetworkLagMs -= due;
    _adNetwork->Advance(due);
    _loop->RunFrame(FrameSeconds);
    if (_afterFrame) _afterFrame();
}

void TestHost::StepFrames(int count) {
    for (int i = 0; i < count; ++i) Step();
}

bool TestHost::StepUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        Step();
    }
    // Tested once more, so a condition met by the last allowed frame still counts.
    return condition();
}

}  // namespace Engine::Testing
