#pragma once
// What the contact sheet shows and where: one block of rows per catalogue, a heading tile in
// the first column, then the catalogue's items in list order, `perRow` to a row.
#include <string>
#include <vector>

namespace sheet {

struct SheetTile {
  enum class Kind { Heading, Item };
  Kind kind = Kind::Item;
  int column = 0, row = 0;
  std::string title;                // heading: the catalogue; item: its display name
  std::string modelId;              // items only
  bool placeholder = false;         // item: no model registered for its id
  int items = 0, placeholders = 0;  // heading: counts of its catalogue
};

struct SheetPlan {
  int columns = 0, rows = 0;
  std::vector<SheetTile> tiles;
  int items = 0, placeholders = 0;

  // Catalogue keys in sheet order.
  static const std::vector<std::string>& Order();
  // The plan over the game's catalogues, with the models registered now.
  static SheetPlan Make(int perRow);
};

}  // namespace sheet
