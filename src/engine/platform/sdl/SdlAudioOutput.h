#pragma once
// Sound through an SDL audio device: float stereo at the mixer's rate, pulled by SDL's
// audio thread. SDL converts if the hardware wants another format.
#include <cstdint>

#include "engine/audio/AudioOutput.h"

namespace eng {

class SdlAudioOutput final : public AudioOutput {
 public:
  // Frames per device callback (about 21 ms at 48 kHz).
  static constexpr int kBufferFrames = 1024;

  SdlAudioOutput() = default;
  SdlAudioOutput(const SdlAudioOutput&) = delete;
  SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;
  ~SdlAudioOutput() override { Close(); }

  bool Open(Audio& audio) override;
  void Close() override;
  // Pausing leaves the sounds queued meanwhile behind: resuming starts from silence.
  void Pause(bool paused) override;
  bool IsOpen() const override { return device_ != 0; }

 private:
  static void Callback(void* user, uint8_t* stream, int bytes);

  Audio* audio_ = nullptr;
  uint32_t device_ = 0;  // SDL_AudioDeviceID; 0 when closed
  bool ownsSubsystem_ = false;
  bool paused_ = false;
};

}  // namespace eng
