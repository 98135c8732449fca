// Device services through SDL: the haptic subsystem is started on the first rumble only, so
// runs that never vibrate never touch it.
#include <SDL.h>

#include <algorithm>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/platform/Device.h"

namespace eng::Device {
namespace {

SDL_Haptic* g_haptic = nullptr;
bool g_searched = false;  // looked for a device since the subsystem was (re)started
bool g_initFailed = false;

// The first rumble-capable haptic device, or null. Looked up once per start of the subsystem:
// a full SDL_Quit elsewhere closes the device, and the next rumble then looks again.
SDL_Haptic* FirstHaptic() {
  if (g_initFailed) return nullptr;
  if (!SDL_WasInit(SDL_INIT_HAPTIC)) {
    g_haptic = nullptr;
    g_searched = false;
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) {
      Log::Info("haptics unavailable: {}", SDL_GetError());
      g_initFailed = true;
      return nullptr;
    }
  }
  if (g_searched) return g_haptic;
  g_searched = true;
  if (SDL_NumHaptics() < 1) return nullptr;
  g_haptic = SDL_HapticOpen(0);
  if (g_haptic && SDL_HapticRumbleInit(g_haptic) != 0) {
    Log::Info("haptic device without rumble: {}", SDL_GetError());
    SDL_HapticClose(g_haptic);
    g_haptic = nullptr;
  }
  return g_haptic;
}

}  // namespace

bool OpenUrl(const std::string& url) {
  if (url.empty()) return false;
  if (SDL_OpenURL(url.c_str()) != 0) {
    Log::Warn("could not open {}: {}", url, SDL_GetError());
    return false;
  }
  return true;
}

bool Rumble(float intensity, float seconds) {
  SDL_Haptic* h = FirstHaptic();
  if (!h) return false;
  const float strength = std::clamp(intensity, 0.f, 1.f);
  const auto ms = static_cast<Uint32>(std::max(1.f, seconds * 1000.f));
  return SDL_HapticRumblePlay(h, strength, ms) == 0;
}

std::vector<std::string> PreferredLocales() {
  std::vector<std::string> out;
  SDL_Locale* list = SDL_GetPreferredLocales();
  if (!list) return out;
  for (const SDL_Locale* l = list; l->language; ++l) {
    std::string code = l->language;
    if (l->country) code += std::string("-") + l->country;
    out.push_back(std::move(code));
  }
  SDL_free(list);
  return out;
}

}  // namespace eng::Device
