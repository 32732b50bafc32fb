#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "SaveTestSupport.h"
#include "engine/runtime/EngineServices.h"
#include "engine/tasks/TaskScheduler.h"
#include "src/data/DataHolder.h"
#include "src/data/Registries.h"
#include "src/data/RegistryHolder.h"

namespace SaveTest {

struct AdvertisementSaveData {
    std::int64_t dateOfActivate = 0;
    bool operator==(const AdvertisementSaveData&) const = default;
    static constexpr auto JsonFields() {
        return std::tuple{Engine::Field("dateOfActivate", &AdvertisementSaveData::dateOfActivate)};
    }
};

struct GameData {
    int Score = 0;
    bool operator==(const GameData&) const = default;
    static constexpr auto JsonFields() { return std::tuple{Engine::Field("Score", &GameData::Score)}; }
};

class GemDataHolder : public Core::Data::DataHolder<GemSaveData> {
public:
    using DataHolder::DataHolder;

protected:
    GemSaveData CreateDefault() override { return {110}; }
};

using AdvertisementDataHolder = Core::Data::DataHolder<AdvertisementSaveData>;
using GameDataHolder = Core::Data::DataHolder<GameData>;

// A folder of save files, the registry over it, and the frame loop's update step.
class HolderFixture : public ::testing::Test {
protected:
    // The update step, then the save writer's work of it on disk.
    void Step() {
        Engine::TaskScheduler::Instance().Update();
        if (_registry) _registry->Writer().Flush();
    }

    // A holder as the installers make it: loaded right after construction.
    template <typename Holder>
    std::unique_ptr<Holder> Make() {
        auto holder = std::make_unique<Holder>(_store.Provider, Registry());
        holder->EnsureLoaded();
        return holder;
    }

    const std::shared_ptr<Core::Data::RegistryHolder>& Registry() {
        if (!_registry) _registry = std::make_shared<Core::Data::RegistryHolder>(_store.Provider);
        return _registry;
    }

    // Forgets the registry and every holder's state, like the next launch.
    void Relaunch() { _registry.reset(); }

    std::string PlainText(std::string_view relative) {
        return _store.Parser->DeserializeText(relative, ReadFile(_store.File(relative)));
    }

    std::size_t ExceptionLines() const {
        std::size_t count = 0;
        for (const auto& line : _log.Lines()) count += line.level == Engine::LogLevel::Exception ? 1 : 0;
        return count;
    }

    Engine::EngineServices _engine;  // the scheduler that runs the scheduled saves, fresh for each test
    TempFolder _folder;
    Store _store{_folder.Path()};
    LogCapture _log;
    std::shared_ptr<Core::Data::RegistryHolder> _registry;
};

}  // namespace SaveTest
