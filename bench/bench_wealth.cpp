// The wealth dashboard's sums over full catalogues, building the catalogue models, and building
// the home scene with everything owned.
#include <benchmark/benchmark.h>

#include <string>

#include "core/GamePrefs.h"
#include "core/UIManager.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/PrefStore.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UISystem.h"
#include "scenes/GameScenes.h"
#include "scenes/SceneBuilders.h"
#include "wealth/catalog/Catalogues.h"
#include "wealth/catalog/ItemModels.h"
#include "wealth/dashboard/DashboardManager.h"

namespace {
using namespace tt;

// Net worth and weekly income with every item of every catalogue owned.
void BM_NetWorthAllOwned(benchmark::State& state) {
  eng::Log::SetQuiet(true);
  eng::PrefStore store;
  store.OpenInMemory();
  InstallPrefs(&store);
  eng::World w;
  auto* dash = w.Create("Dashboard")->AddComponent<DashboardManager>();
  dash->itemList = DashboardManager::Standard();
  for (const auto& l : dash->itemList) Prefs().SetString(l.searchString, std::string(l.items.size(), '1'));
  using T = Consts::RentableItemType;
  for (auto _ : state) {
    const int64_t worth = dash->GetTotalValueOfItems();
    const int64_t income = dash->GetRentValueOfType(T::RealEstate) + dash->GetRentValueOfType(T::Ship) +
                           dash->GetRentValueOfType(T::Plane);
    benchmark::DoNotOptimize(worth);
    benchmark::DoNotOptimize(income);
  }
  InstallPrefs(nullptr);
}
BENCHMARK(BM_NetWorthAllOwned)->Unit(benchmark::kMicrosecond);

// Building one catalogue model (every model in turn; the slowest is reported by its own run).
void BM_BuildItemModel(benchmark::State& state) {
  eng::Log::SetQuiet(true);
  RegisterSceneItemModels();
  std::vector<std::string> ids;
  for (const std::string& key : Catalogues::Keys())
    for (const Item& it : Catalogues::Get(key).items) ids.push_back(it.itemObject.name());
  const std::string id = ids[static_cast<size_t>(state.range(0)) % ids.size()];
  eng::World w;
  for (auto _ : state) {
    eng::GameObject* g = ItemModels::Build(id, w);
    state.PauseTiming();
    w.Destroy(g);
    w.Step(0.0);
    state.ResumeTiming();
  }
  state.SetLabel(id);
}
BENCHMARK(BM_BuildItemModel)->DenseRange(0, 79)->Unit(benchmark::kMicrosecond);

// The home scene from its build to the end of its first frame (every owned item placed), with
// every item of every catalogue owned and the largest house selected.
void BM_BuildHomeAllOwned(benchmark::State& state) {
  eng::Log::SetQuiet(true);
  RegisterSceneItemModels();
  eng::PrefStore store;
  store.OpenInMemory();
  InstallPrefs(&store);
  for (const std::string& key : Catalogues::Keys())
    Prefs().SetString(key, std::string(Catalogues::Get(key).items.size(), '1'));
  Prefs().SetInt("houseselected", state.range(0));
  Prefs().SetInt("carselected", 3);
  Prefs().SetInt("charselected", 1);
  eng::World w;
  w.AddSystem<eng::UISystem>();
  w.AddSystem<eng::TweenManager>();
  w.RegisterScene(0, "Empty", [](eng::World&) {});
  w.RegisterScene(2, "Home", BuildHomeScene);
  for (auto _ : state) {
    w.LoadScene(2);
    w.Step(1.0 / 60);
    state.PauseTiming();
    w.LoadScene(0);
    w.Step(1.0 / 60);
    state.ResumeTiming();
  }
  InstallPrefs(nullptr);
}
BENCHMARK(BM_BuildHomeAllOwned)->Arg(0)->Arg(7)->Unit(benchmark::kMillisecond);

}  // namespace
