#pragma once

#include <memory>
#include <optional>
#include <string>

#include "src/data/DBDto.h"
#include "src/data/ILocalDataProvider.h"

namespace Core::Data {

// Keeps the user id and publishes it, so save files from then on are enciphered with a key derived from it.
class DBHolder {
public:
    explicit DBHolder(std::shared_ptr<ILocalDataProvider> localDataProvider);
    // Withdraws the published id; a key already derived from it stays with its provider.
    ~DBHolder();
    DBHolder(const DBHolder&) = delete;
    DBHolder& operator=(const DBHolder&) = delete;

    // Publishes the id and writes it at once.
    void SetUserId(const std::string& userId);
    const std::string& GetUserId() const { return _data.userId; }

    // The published user id; none while no store exists.
    static const std::optional<std::string>& UserId() { return Published(); }

private:
    void Load();
    static std::optional<std::string>& Published();

    std::shared_ptr<ILocalDataProvider> _localDataProvider;
    DBDto _data;
};

}  // namespace Core::Data
