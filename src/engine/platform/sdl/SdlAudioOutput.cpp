#include "engine/platform/sdl/SdlAudioOutput.h"

#include <SDL.h>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"

namespace eng {

bool SdlAudioOutput::Open(Audio& audio) {
  Close();
  if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      Log::Warn("audio: no sound device ({}); playing silently", SDL_GetError());
      return false;
    }
    ownsSubsystem_ = true;
  }
  SDL_AudioSpec want{};
  want.freq = audio.SampleRate();
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = kBufferFrames;
  want.callback = &SdlAudioOutput::Callback;
  want.userdata = &audio;
  SDL_AudioSpec have{};
  // No allowed changes: SDL converts to whatever the hardware takes, so Mix keeps its format.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device_ == 0) {
    Log::Warn("audio: no sound device ({}); playing silently", SDL_GetError());
    if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    ownsSubsystem_ = false;
    return false;
  }
  audio_ = &audio;
  paused_ = false;
  Log::Info("audio: {} driver, {} Hz stereo", SDL_GetCurrentAudioDriver(), have.freq);
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void SdlAudioOutput::Close() {
  if (device_ != 0) {
    // Waits for a running callback to finish, so `audio_` is not touched afterwards.
    SDL_CloseAudioDevice(device_);
    device_ = 0;
  }
  audio_ = nullptr;
  if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  ownsSubsystem_ = false;
}

void SdlAudioOutput::Pause(bool paused) {
  if (device_ == 0 || paused == paused_) return;
  if (!paused) {
    // Sounds requested while in the background are stale by now; the lock keeps the
    // callback out while the mixer is cleared.
    SDL_LockAudioDevice(device_);
    audio_->Reset();
    SDL_UnlockAudioDevice(device_);
  }
  SDL_PauseAudioDevice(device_, paused ? 1 : 0);
  paused_ = paused;
}

void SdlAudioOutput::Callback(void* user, uint8_t* stream, int bytes) {
  const int frames = bytes / static_cast<int>(2 * sizeof(float));
  static_cast<Audio*>(user)->Mix(reinterpret_cast<float*>(stream), frames);
}

}  // namespace eng
