#pragma once
// Sound data: mono float samples at a sample rate, from WAV bytes or made by code (see Synth). Shared
// through std::shared_ptr; the audio device's converted copy is freed with the clip. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    static constexpr int kDefaultFrequency = 44100;

    static std::shared_ptr<AudioClip> Create(std::string name, std::vector<float> samples,
                                             int frequency = kDefaultFrequency);
    // Decodes WAV bytes (any format SDL reads, mixed down to mono). An undecodable clip logs one line
    // and comes back silent (a tenth of a second), so the game goes on.
    static std::shared_ptr<AudioClip> FromWav(std::string name, const std::vector<uint8_t>& bytes);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return name_; }
    float length() const { return static_cast<float>(samples_.size()) / static_cast<float>(frequency_); }
    int frequency() const { return frequency_; }
    int samples() const { return static_cast<int>(samples_.size()); }
    const std::vector<float>& data() const { return samples_; }
    // False for the silent stand-in of an undecodable clip.
    bool loaded() const { return loaded_; }

    // Device side, used by audio devices only.
    void* deviceHandle() const { return handle_; }
    uint64_t deviceSerial() const { return serial_; }
    void SetDeviceHandle(void* handle, uint64_t serial) { handle_ = handle, serial_ = serial; }

private:
    AudioClip() = default;
    std::string name_;
    std::vector<float> samples_;
    int frequency_ = kDefaultFrequency;
    bool loaded_ = true;
    void* handle_ = nullptr;
    uint64_t serial_ = 0;
};

}  // namespace engine
