#pragma once

#include <memory>
#include <string>

namespace Engine {

// A sound shared by every source that plays it (hence shared_ptr). An effect is decoded once per process and kept
// in memory; music is streamed from its file while it plays and holds nothing else.
class AudioClip {
public:
    // Whatever the device keeps for a clip (decoded samples); empty on a silent device and for music.
    class Payload {
    public:
        virtual ~Payload() = default;
    };

    AudioClip(std::string name, double lengthSeconds, std::unique_ptr<Payload> payload = nullptr);
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // A WAV effect: its length from the header, its samples decoded by the current device the first time the path
    // is asked for; later calls give the same clip. Null with an error logged when the file cannot be read.
    static std::shared_ptr<AudioClip> Load(const std::string& path);
    // A WAV music track: its length from the header; the device streams the file when it plays.
    static std::shared_ptr<AudioClip> LoadMusic(const std::string& path);
    // Drops the decoded effects, samples and all, even those still held: the device that decoded them is about to
    // close (a clip held on plays silently).
    static void ForgetDecoded();

    const std::string& Name() const { return _name; }
    double Length() const { return _length; }
    const Payload* GetPayload() const { return _payload.get(); }
    bool IsStreamed() const { return !_streamPath.empty(); }
    const std::string& StreamPath() const { return _streamPath; }

private:
    std::string _name;
    double _length;
    std::unique_ptr<Payload> _payload;
    std::string _streamPath;
};

}  // namespace Engine
