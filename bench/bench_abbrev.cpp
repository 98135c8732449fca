// Cost of one money label: AbbreviateNumber over amounts from small change to the largest money.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "core/AbbrevationUtility.h"

static void BM_AbbreviateNumber(benchmark::State& state) {
  std::vector<double> values;
  // Every magnitude from 1 to 1e19, a few mantissas each, both signs, and bitcoin fractions.
  for (int e = 0; e <= 19; ++e)
    for (double m : {1.0, 1.234567, 5.5, 9.99999}) values.push_back(m * std::pow(10.0, e));
  for (double v : {0.0, 0.5, 1.5, 12.345, -12345.0, -999.0, -1e9}) values.push_back(v);
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(tt::AbbrevationUtility::AbbreviateNumber(values[i]));
    if (++i == values.size()) i = 0;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AbbreviateNumber);
