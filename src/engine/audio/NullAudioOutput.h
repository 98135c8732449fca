#pragma once
// Headless output: no device, nothing pulls the mixer (its queue simply stays full).
#include "engine/audio/AudioOutput.h"

namespace eng {

class NullAudioOutput final : public AudioOutput {
 public:
  bool Open(Audio&) override { return open_ = true; }
  void Close() override { open_ = false; }
  void Pause(bool) override {}
  bool IsOpen() const override { return open_; }

 private:
  bool open_ = false;
};

}  // namespace eng
