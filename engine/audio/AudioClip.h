#pragma once

#include <memory>
#include <string>

namespace Engine {

// A sound loaded once and shared by every source that plays it (hence shared_ptr).
class AudioClip {
public:
    // Whatever the device keeps for a clip (decoded samples); empty on a silent device.
    class Payload {
    public:
        virtual ~Payload() = default;
    };

    AudioClip(std::string name, double lengthSeconds, std::unique_ptr<Payload> payload = nullptr);
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // A WAV file: its length from the header, its samples from the current device. Null with an error logged
    // when the file cannot be read.
    static std::shared_ptr<AudioClip> Load(const std::string& path);

    const std::string& Name() const { return _name; }
    double Length() const { return _length; }
    const Payload* GetPayload() const { return _payload.get(); }

private:
    std::string _name;
    double _length;
    std::unique_ptr<Payload> _payload;
};

}  // namespace Engine
