/*
 * Declares one free function per scene, all with the same signature: each takes the world by
 * reference and returns nothing, so whatever it builds is reached through that world.
 */
#pragma once
// The builders of the game's scenes: layout, widgets, 3D content and wiring.

namespace eng {
// A forward declaration is enough while the builders take only a reference; a source file that
// calls the world's members has to include engine/core/World.h itself.
class World;
}

namespace tt {

void BuildStartupScene(eng::World& w);
void BuildGameplayScene(eng::World& w);
void BuildChooseCharacterScene(eng::World& w);
void BuildHomeScene(eng::World& w);
void BuildMiningScene(eng::World& w);
void BuildUploadVirusScene(eng::World& w);
void BuildInfoTheftScene(eng::World& w);
void BuildUntangleGraphScene(eng::World& w);
void BuildMatchFlagCurrencyScene(eng::World& w);
void BuildHighestValueCurrencyScene(eng::World& w);
void BuildSortMoneyScene(eng::World& w);
void BuildSafeCrackScene(eng::World& w);
void BuildHouseShopScene(eng::World& w);
void BuildCarShopScene(eng::World& w);
void BuildPlaneShopScene(eng::World& w);
void BuildBoatShopScene(eng::World& w);
void BuildCityViewScene(eng::World& w);
void BuildGraphRaceScene(eng::World& w);
void BuildRotateGraphScene(eng::World& w);
void BuildFakeMoneyScene(eng::World& w);
void BuildCharShopScene(eng::World& w);
void BuildBlingShopScene(eng::World& w);

}  // namespace tt
