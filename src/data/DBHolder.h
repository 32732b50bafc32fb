#pragma once

#include <memory>
#include <optional>
#include <string>

#include "src/data/DBDto.h"
#include "src/data/ILocalDataProvider.h"
#include "src/data/PublishedUserId.h"

namespace Core::Data {

// Keeps the user id and publishes it, so save files from then on are enciphered with a key derived from it.
class DBHolder {
public:
    DBHolder(std::shared_ptr<ILocalDataProvider> localDataProvider, std::shared_ptr<PublishedUserId> published);
    // Withdraws the published id; a key already derived from it stays with its provider.
    ~DBHolder();
    DBHolder(const DBHolder&) = delete;
    DBHolder& operator=(const DBHolder&) = delete;

    // Publishes the id and writes it at once.
    void SetUserId(const std::string& userId);
    const std::string& GetUserId() const { return _data.userId; }

private:
    void Load();

    std::shared_ptr<ILocalDataProvider> _localDataProvider;
    std::shared_ptr<PublishedUserId> _published;
    DBDto _data;
};

}  // namespace Core::Data
