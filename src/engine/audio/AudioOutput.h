#pragma once
// Where the mixer's samples go: a sound device, or nowhere when running headless.

namespace eng {

class Audio;

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  // Starts pulling `audio` (which must outlive the output). Without a usable device this
  // logs one line and returns false; the game carries on silently.
  virtual bool Open(Audio& audio) = 0;
  // Stops pulling and releases the device. Safe to call when not open.
  virtual void Close() = 0;
  // Holds the output while the app is in the background; false resumes it.
  virtual void Pause(bool paused) = 0;
  // True between a successful Open and Close.
  virtual bool IsOpen() const = 0;
  // Called every frame with its real length; outputs without a device of their own pull the
  // mixer here.
  virtual void Pump(double seconds) {}
};

}  // namespace eng
