// The wealth dashboard's sums over full catalogues, and building the catalogue models.
#include <benchmark/benchmark.h>

#include <string>

#include "core/GamePrefs.h"
#include "core/UIManager.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/PrefStore.h"
#include "scenes/GameScenes.h"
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

}  // namespace
