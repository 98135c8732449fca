#include <SDL.h>

#include "engine/platform/Platform.h"

namespace eng {

std::string DefaultDataDir(const std::string& org, const std::string& app) {
  // SDL_GetPrefPath creates the folder and works before SDL_Init.
  char* path = SDL_GetPrefPath(org.c_str(), app.c_str());
  if (!path) return {};
  std::string dir(path);
  SDL_free(path);
  return dir;
}

std::string ProgramDir() {
  char* path = SDL_GetBasePath();
  if (!path) return {};
  std::string dir(path);
  SDL_free(path);
  return dir;
}

}  // namespace eng
