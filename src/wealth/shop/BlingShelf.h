#pragma once
// The shelf of owned jewellery: before its first frame it reads the four ownership strings and
// puts a copy of each owned piece on the next point of its category, in the order watch,
// necklace, ring, glass. Pieces beyond a category's points are not shown.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "wealth/catalog/Item.h"

namespace tt {

class BlingShelf : public eng::Component {
 public:
  std::vector<eng::Transform*> watchPoints, necklacePoints, ringPoints, glassPoints;
  std::vector<Item> watches, necklaces, rings, glasses;
  std::string watch, necklace, ring, glass;  // as read at the start

  void Start() override { Refresh(); }
  // Reads the strings again and puts the pieces up anew.
  void Refresh();
  // How many pieces stand on the shelf.
  int Placed() const { return static_cast<int>(placed_.size()); }

 private:
  std::vector<eng::ObjectRef> placed_;
};

}  // namespace tt
