#pragma once
// A small scene that exercises the engine end to end (3D meshes under a camera, a screen of
// widgets, a tween, a routine and a delayed call), so screenshot, script and benchmark tests
// have something real to run without any game. Registered as scene 0, "Showcase".

namespace eng {

class World;

class Showcase {
 public:
  // Registers the scene and loads it.
  static void Register(World& world);
  static constexpr int kBuildIndex = 0;
};

}  // namespace eng
