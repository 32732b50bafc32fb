#pragma once

#include <memory>
#include <optional>
#include <string>

#include "src/data/IDataProtectionProvider.h"
#include "src/data/PublishedUserId.h"

namespace Core::Data {

// Keys bound to this device (and, once a user id is published, to that user). The keys never leave this object
// except as cipher input, and are wiped when it goes.
class DataProtectionProvider final : public IDataProtectionProvider {
public:
    static constexpr int Iterations = 1000;

    // Derives the device key once, here. The user key follows the id published in `userId`.
    explicit DataProtectionProvider(const std::string& deviceId, std::shared_ptr<const PublishedUserId> userId =
                                                                     std::make_shared<PublishedUserId>());
    ~DataProtectionProvider() override;
    DataProtectionProvider(const DataProtectionProvider&) = delete;
    DataProtectionProvider& operator=(const DataProtectionProvider&) = delete;

    // PBKDF2-HMAC-SHA1 over the pass phrase with the salt; no pass phrase is an argument error.
    static Engine::Bytes GenerateKey(const std::optional<std::string>& passPhrase);
    // The salt bytes: the characters of the build's save salt themselves.
    static const Engine::Bytes& Salt();
    // The user id published by the user-id store, none while that store is not live.
    std::optional<std::string> UserId() const { return _userId->Get(); }

    const Engine::Bytes& GetSalt() const override;
    PassPhraseType GetPassPhraseType(std::string_view recordType) const override;
    const Engine::Bytes& GetKey(PassPhraseType type) override;

private:
    std::shared_ptr<const PublishedUserId> _userId;
    Engine::Bytes _deviceUidKey;
    std::optional<Engine::Bytes> _userUidKey;
};

}  // namespace Core::Data
