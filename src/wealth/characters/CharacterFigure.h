#pragma once
// The player's character as a stylised low-poly person built from shared primitive meshes.
//
//   GameObject* woman = CharacterFigure::Build(world, 0, office.characterPoint);
//   CharacterFigure::AnimatorOf(woman)->SetTrigger("Excited");
//
// The root ("Character<i>") has its pivot between the feet on the floor and faces -z, towards a
// camera in front of it. Sizes are metres: the figures stand about 1.7 m tall. Joints are child
// objects with fixed names, so that outfits and jewellery can hang things on them:
//   Body                   everything; moved up and down by jumps
//     LegL, LegR           hip joints (L is the figure's own left, at +x)
//     Hips                 the pelvis; its child Spine carries the torso
//       Spine / Head       the head turns about the neck
//       Spine / ArmL, ArmR shoulders; ForearmL, ForearmR are the elbows, HandL, HandR the hands
// Outfit pieces hang on these joints as nodes named "<kind>.<style>" ("Hair.Bun", "Hat.Cap"),
// each with a PropMaterials; "Skin" under the root lists the skin-coloured meshes.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene3d/Animator.h"

namespace tt {

class CharacterFigure {
 public:
  // Builds the figure of a catalogue position: 0 the woman, 1 the man, 2 .. 10 variants.
  // Positions outside the catalogue are clamped (with a log line). The root carries an Animator
  // with the states "Idle" (default, looping), "Excited" (a 1.5 s jump that returns to "Idle"),
  // "Dance" (looping), "Lose" (slumps and holds), "Typing" (hands on a keyboard, looping; its
  // pace follows the animator's speed) and "Angry" (fists shaken, looping); the triggers of the
  // same names switch to the state of that name from any state.
  // The figure wears its stored outfit (Outfit::Load).
  static eng::GameObject* Build(eng::World& world, int catalogueIndex, eng::GameObject* parent = nullptr);
  // The figure of a catalogue position in `outfit`. A wardrobe figure carries every style of
  // every outfit piece (the worn ones shown), each a PropMaterials, for the style view to switch.
  static eng::GameObject* Dress(eng::World& world, int catalogueIndex, const struct Outfit& outfit, bool wardrobe,
                                eng::GameObject* parent = nullptr);
  // A figure of any look (a guard in uniform, say) under a root of the given name.
  static eng::GameObject* Build(eng::World& world, const struct CharacterLook& look, const std::string& name,
                                eng::GameObject* parent = nullptr);

  // The animator of a figure root, or null for anything else.
  static eng::Animator* AnimatorOf(eng::GameObject* root);
};

}  // namespace tt
