/*
 * Turns the device id and, once published, the user id into cipher keys, both through PBKDF2 with
 * the build's salt. A caller asks GetPassPhraseType which key a record type takes, then hands the
 * answer to GetKey. The device key exists from construction, while the user key waits for its
 * first request because the id may be published later.
 */
#include "src/data/DataProtectionProvider.h"

#include <stdexcept>
#include <string_view>

#include "engine/core/BuildConfig.h"

namespace Core::Data {
namespace {

static_assert(std::string_view(Engine::BuildConfig::SaveSalt).size() == Engine::Crypto::BlockSize,
              "ISOMERGE_SAVE_SALT must be 16 characters: it is the cipher's IV too");

// The user-id store's own record is always under the device key: it has to be readable before the id it holds is
// published.
constexpr std::string_view UserIdRecord = "DBDto";

}  // namespace

DataProtectionProvider::DataProtectionProvider(const std::string& deviceId,
                                               std::shared_ptr<const PublishedUserId> userId)
    : _userId(std::move(userId)), _deviceUidKey(GenerateKey(deviceId)) {}

DataProtectionProvider::~DataProtectionProvider() {
    Engine::Crypto::Cleanse(_deviceUidKey);
    if (_userUidKey) Engine::Crypto::Cleanse(*_userUidKey);
}

Engine::Bytes DataProtectionProvider::GenerateKey(const std::optional<std::string>& passPhrase) {
    // Only an absent phrase is rejected here; an empty one goes on to the derivation.
    if (!passPhrase) throw std::invalid_argument("Value cannot be null. (Parameter 'passPhrase')");
    const auto* password = reinterpret_cast<const std::uint8_t*>(passPhrase->data());
    return Engine::Crypto::Pbkdf2HmacSha1({password, passPhrase->size()}, Salt(), Iterations, Engine::Crypto::KeySize);
}

const Engine::Bytes& DataProtectionProvider::Salt() {
    // Built on the first call and kept, so the returned reference stays valid for later callers.
    static const Engine::Bytes salt = [] {
        const std::string_view text = Engine::BuildConfig::SaveSalt;
        return Engine::Bytes(text.begin(), text.end());
    }();
    return salt;
}

const Engine::Bytes& DataProtectionProvider::GetSalt() const {
    return Salt();
}

// Decided anew at each call: with id "u1" published, "DBDto" still gives DeviceId and other types
// give UserId.
PassPhraseType DataProtectionProvider::GetPassPhraseType(std::string_view recordType) const {
    const std::optional<std::string> userId = UserId();
    if (recordType == UserIdRecord || !userId || userId->empty()) return PassPhraseType::DeviceId;
    return PassPhraseType::UserId;
}

const Engine::Bytes& DataProtectionProvider::GetKey(PassPhraseType type) {
    if (type != PassPhraseType::UserId) return _deviceUidKey;
    // With no id published GenerateKey throws before the assignment, so a later call can still
    // derive the key.
    if (!_userUidKey) _userUidKey = GenerateKey(UserId());
    return *_userUidKey;
}

}  // namespace Core::Data
