#pragma once
// Output without a device (headless and offscreen runs): the app pumps it by frame time, so
// the mixer drains its queue and runs its voices as with a sound card, and the samples go
// nowhere.
#include <algorithm>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioOutput.h"

namespace eng {

class NullAudioOutput final : public AudioOutput {
 public:
  static constexpr int kChunkFrames = 1024;

  bool Open(Audio& audio) override {
    audio_ = &audio;
    scratch_.resize(2 * kChunkFrames);
    carry_ = 0;
    return true;
  }
  void Close() override { audio_ = nullptr; }
  void Pause(bool paused) override { paused_ = paused; }
  bool IsOpen() const override { return audio_ != nullptr; }
  void Pump(double seconds) override {
    if (!audio_ || paused_ || !(seconds > 0)) return;
    carry_ += seconds * audio_->SampleRate();
    int frames = static_cast<int>(carry_);
    carry_ -= frames;
    while (frames > 0) {
      const int n = std::min(frames, kChunkFrames);
      audio_->Mix(scratch_.data(), n);
      frames -= n;
    }
  }

 private:
  Audio* audio_ = nullptr;
  bool paused_ = false;
  double carry_ = 0;  // fraction of a frame left over from the last pump
  std::vector<float> scratch_;
};

}  // namespace eng
