#pragma once
// The catalogues of assets/catalogues/<key>.json, loaded once per key and kept for the run.
//
// File format: {"key": "car", "rentable": false, "items": [{"asset": "Car_Sedan", "name": "Family
// Sedan", "phrase": "Car_Sedan", "price": 18000, "rent": 0, "model": "car.sedan", "index": 2}, ...]}
// "rent" and "index" are optional (0 and the list position). A missing or broken file gives an
// empty catalogue and one log line; a broken item is skipped with a log line.
#include <string>
#include <vector>

#include "wealth/catalog/Item.h"

namespace tt {

class Catalogues {
 public:
  // Every ownership key with a catalogue, in the dashboard's list order.
  static const std::vector<std::string>& Keys();
  // The catalogue of `key` from the game's assets folder (empty for an unknown key).
  static const Catalogue& Get(const std::string& key);
  // Parses one catalogue file's text; `error` says what was wrong when the result is empty.
  static Catalogue Parse(const std::string& json, std::string& error);
};

}  // namespace tt
