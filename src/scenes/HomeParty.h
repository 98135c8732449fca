#pragma once
// The home scene's boat party: a button (shown with a boat owned) that opens the DJ deck.
namespace eng {
class Audio;
class GameObject;
class World;
}  // namespace eng

namespace tt {

// Adds the party button to the home canvas `root`; `audio` plays the music (null: silent).
void BuildBoatParty(eng::World& w, eng::GameObject* root, eng::Audio* audio);

}  // namespace tt
