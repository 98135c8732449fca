#pragma once
// Small services of the host device that game code reaches without seeing the platform layer.
// Every function is safe to call when the device lacks the feature: it reports false or
// nothing. Main thread only.
#include <string>
#include <vector>

namespace eng::Device {

// Opens a web page (or any URL the system knows) in the system's handler; false on failure.
bool OpenUrl(const std::string& url);
// Rumbles the first haptic device at `intensity` (0..1) for `seconds`; false when there is no
// such device or it refuses.
bool Rumble(float intensity, float seconds);
// The user's preferred locales, most preferred first, as "language" or "language-COUNTRY"
// (e.g. "de-AT", "en"); empty when the system says nothing.
std::vector<std::string> PreferredLocales();

}  // namespace eng::Device
