#pragma once
// Registers every scene of the game with the app and loads the first one.

namespace eng {
class App;
}

namespace tt {

void SetupGame(eng::App& app);

}  // namespace tt
