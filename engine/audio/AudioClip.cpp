/*
 * Makes clips from WAV files and keeps the decoded effects in one table for the whole process. An
 * effect passes through the header check, then the current device's decoder, then into the table;
 * music stops after the header and remembers its path. The table must be emptied before the device
 * that decoded its samples is replaced.
 */
#include "engine/audio/AudioClip.h"

#include <filesystem>
#include <map>
#include <optional>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/WavInfo.h"
#include "engine/core/Log.h"

namespace Engine {

AudioClip::AudioClip(std::string name, double lengthSeconds, std::unique_ptr<Payload> payload)
    : _name(std::move(name)), _length(lengthSeconds < 0.0 ? 0.0 : lengthSeconds), _payload(std::move(payload)) {}

namespace {
// Keyed by the path text as given, so two spellings of one file make two clips.
std::map<std::string, std::shared_ptr<AudioClip>>& Decoded() {
    static std::map<std::string, std::shared_ptr<AudioClip>> clips;
    return clips;
}

std::optional<WavInfo> ReadHeader(const std::string& path) {
    auto info = WavInfo::Read(path);
    if (!info) Log::Error("Cannot read sound " + path + ": not a readable WAV file");
    return info;
}

// "sounds/pop.wav" gives "pop".
std::string NameOf(const std::string& path) {
    return std::filesystem::path(path).stem().string();
}
}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
    auto& decoded = Decoded();
    if (const auto found = decoded.find(path); found != decoded.end()) return found->second;
    const auto info = ReadHeader(path);
    // A failure is not stored, so a later call tries the file again.
    if (!info) return nullptr;
    IAudioDevice& device = AudioDevice::Current();
    auto payload = device.Decode(path);
    // A silent device returns null for every file, so only a real device's null deserves a
    // warning.
    if (!payload && !device.IsSilent()) Log::Warning("Sound " + path + " could not be decoded; it will play silently");
    auto clip = std::make_shared<AudioClip>(NameOf(path), info->LengthSeconds(), std::move(payload));
    decoded.emplace(path, clip);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::LoadMusic(const std::string& path) {
    const auto info = ReadHeader(path);
    if (!info) return nullptr;
    auto clip = std::make_shared<AudioClip>(NameOf(path), info->LengthSeconds());
    clip->_streamPath = path;
    return clip;
}

void AudioClip::ForgetDecoded() {
    // Clearing the table alone would leave the samples alive in clips that sources still hold, so
    // each payload is released first.
    for (auto& [path, clip] : Decoded()) clip->_payload.reset();
    Decoded().clear();
}

}  // namespace Engine
