/*
 * Runs the SDL output against a real Audio mixer, with the driver picked through the environment,
 * and watches FramesMixed to tell whether the device callback is pulling. One test walks through
 * open, pause, resume and close on SDL's dummy driver; the other asks for a driver that does not
 * exist and checks that the failure stays quiet. The environment must be set before Open.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/platform/sdl/SdlAudioOutput.h"

namespace eng {
namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
 public:
  // The old value is copied before setenv runs, since setenv may invalidate the pointer that
  // getenv returned. A variable that was not set leaves old_ empty, and the destructor then unsets
  // it.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value, 1);
  }
  ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

 private:
  // Kept as a bare pointer, so the name must outlive this object; string literals do.
  const char* name_;
  std::optional<std::string> old_;
};

// Waits (up to 2 s) until the device has rendered more than `frames`.
bool MixedBeyond(const Audio& audio, uint64_t frames) {
  for (int i = 0; i < 200 && audio.FramesMixed() <= frames; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return audio.FramesMixed() > frames;
}

TEST(AudioSdlOutput, DummyDriverPullsPausesAndCloses) {
  ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  // Declared before output and so destroyed after it: the device must not outlive the mixer it
  // pulls from.
  Audio audio;
  SdlAudioOutput output;
  ASSERT_TRUE(output.Open(audio));
  EXPECT_TRUE(output.IsOpen());
  ASSERT_TRUE(MixedBeyond(audio, 0));

  // Paused, the callback no longer runs; a note asked for meanwhile is dropped on resume.
  output.Pause(true);
  const uint64_t held = audio.FramesMixed();
  audio.PlayTone(440, 5.0f);
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(audio.FramesMixed(), held);
  output.Pause(false);
  ASSERT_TRUE(MixedBeyond(audio, held));
  EXPECT_EQ(audio.ActiveVoices(), 0);

  // Resumed, notes play again.
  audio.PlayTone(440, 5.0f);
  // Waiting for more than a full buffer allows for a block already in progress when the note was
  // queued.
  const uint64_t now = audio.FramesMixed();
  ASSERT_TRUE(MixedBeyond(audio, now + SdlAudioOutput::kBufferFrames));
  EXPECT_EQ(audio.ActiveVoices(), 1);

  output.Close();
  EXPECT_FALSE(output.IsOpen());
  const uint64_t closed = audio.FramesMixed();
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(audio.FramesMixed(), closed);
  output.Close();
  output.Pause(false);
  EXPECT_FALSE(output.IsOpen());
}

TEST(AudioSdlOutput, MissingDeviceLogsOneLineAndFailsQuietly) {
  ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
  Audio audio;
  SdlAudioOutput output;
  Log::Info("-- audio open --");
  EXPECT_FALSE(output.Open(audio));
  EXPECT_FALSE(output.IsOpen());
  const std::string recent = Log::Recent(200);
  // 17 is the length of the marker with its newline, so after holds what was logged from Open on.
  const std::string after = recent.substr(recent.rfind("-- audio open --\n") + 17);
  EXPECT_EQ(std::count(after.begin(), after.end(), '\n'), 1) << after;
  EXPECT_NE(after.find("audio"), std::string::npos) << after;
  output.Pause(true);
  output.Close();
  EXPECT_FALSE(output.IsOpen());
}

}  // namespace
}  // namespace eng
