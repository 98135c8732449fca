/*
 * Dresses avatars by showing one piece of each type and painting it, and stores the outfit per
 * character. Open selects the character and loads its outfit. The change methods then bring an
 * index into range, write it to the outfit, apply it to the model through Step or the skin's
 * Paint, and finish in Changed, which saves and notifies.
 */
#include "wealth/characters/CharCustomizer.h"

#include <algorithm>

#include "core/Theme.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "wealth/characters/PropMaterials.h"

namespace tt {
namespace {
// The remainder keeps the sign of v in C++, hence the added n: Wrap(-1, 4) is 3 and Wrap(4, 4) is
// 0.
int Wrap(int v, int n) { return n <= 0 ? 0 : ((v % n) + n) % n; }
}  // namespace

CharCustomizer::Char CharCustomizer::Char::Of(eng::GameObject* avatar) {
  Char c;
  c.avatar = avatar;
  if (!avatar) return c;
  c.name = avatar->name;
  std::vector<PropMaterials*> all;
  avatar->GetComponentsInChildren(all, true);
  for (PropMaterials* p : all) {
    // The skin is kept out of the piece lists, which is why Styleable and ChangeColor treat it
    // separately.
    if (p->type == Outfit::Char) {
      c.skin = p;
    } else if (p->type > 0 && p->type < Outfit::kTypes) {
      c.pieces[static_cast<size_t>(p->type)].push_back(p);
    }
  }
  // Step uses a style number as a position in these lists, so their order decides which piece a
  // saved style means.
  for (auto& list : c.pieces)
    std::sort(list.begin(), list.end(), [](PropMaterials* a, PropMaterials* b) { return a->style < b->style; });
  return c;
}

CharCustomizer::Char* CharCustomizer::Current() {
  return charIndex >= 0 && charIndex < static_cast<int>(chars.size()) && chars[static_cast<size_t>(charIndex)].avatar
             ? &chars[static_cast<size_t>(charIndex)]
             : nullptr;
}

const std::vector<PropMaterials*>& CharCustomizer::Pieces(ItemType t) const {
  // Gives callers a valid empty list to refer to when the character or type is out of range.
  static const std::vector<PropMaterials*> none;
  if (charIndex < 0 || charIndex >= static_cast<int>(chars.size()) || t <= 0 || t >= Outfit::kTypes) return none;
  return chars[static_cast<size_t>(charIndex)].pieces[static_cast<size_t>(t)];
}

bool CharCustomizer::Styleable(ItemType t) const {
  if (t == Outfit::Char)
    return charIndex >= 0 && charIndex < static_cast<int>(chars.size()) && chars[size_t(charIndex)].skin;
  return !Pieces(t).empty();
}

void CharCustomizer::Open(int index) {
  charIndex = index;
  // Only loads the choice; this method itself shows or paints nothing on the avatar.
  outfit = Outfit::Load(index);
  if (onChanged) onChanged();
}

void CharCustomizer::SelectButton(int index) {
  if (index < 0 || index >= Outfit::kTypes) return;
  for (eng::GameObject* g : {skinSelector, hairColorSelector, colorSelector})
    if (g) g->SetActive(false);
  for (eng::Image* b : buttons)
    if (b) b->color = eng::Color::White();
  if (index < static_cast<int>(buttons.size()) && buttons[static_cast<size_t>(index)])
    buttons[static_cast<size_t>(index)]->color = theme::kPrimary;
  selectedType = static_cast<ItemType>(index);
  // Hair and skin have selectors of their own; the remaining types share colorSelector.
  eng::GameObject* show = selectedType == Outfit::Hair   ? hairColorSelector
                          : selectedType == Outfit::Char ? skinSelector
                                                         : colorSelector;
  if (show) show->SetActive(true);
  if (onChanged) onChanged();
}

// Moves i styles on, wrapping at both ends: with three pieces, style 2 and a step of 1 lead to
// style 0. A step of 0 keeps an in-range style and just repaints it, which is how the colour
// methods apply a new colour.
void CharCustomizer::Step(ItemType t, int i) {
  const auto& pieces = Pieces(t);
  if (pieces.empty()) return;
  const int n = static_cast<int>(pieces.size());
  const int style = Wrap(outfit[t].style + i, n);
  // Hides the whole list first, so exactly one piece of the type ends up shown, whatever was
  // visible before.
  for (PropMaterials* p : pieces) p->Show(false);
  PropMaterials* worn = pieces[static_cast<size_t>(style)];
  worn->Show(true);
  worn->Paint(worn->GetMatByIndex(outfit[t].color));
  outfit[t].style = style;
}

void CharCustomizer::ChangeHairColor(int index) {
  // The colour has to be stored before Step, which reads it from the outfit to paint the worn
  // piece.
  outfit[Outfit::Hair].color = std::clamp(index, 0, Outfit::ColorCount(Outfit::Hair) - 1);
  Step(Outfit::Hair, 0);
  Changed();
}

void CharCustomizer::ChangeTColor(int index) {
  outfit[Outfit::Shirt].color = std::clamp(index, 0, Outfit::ColorCount(Outfit::Shirt) - 1);
  Step(Outfit::Shirt, 0);
  Changed();
}

void CharCustomizer::ChangeSkin(int index) {
  Char* c = Current();
  if (!c || !c->skin) return;
  // The limit comes from the avatar's own skin part, so a current avatar with a skin is needed
  // before anything is stored.
  outfit[Outfit::Char].color = std::clamp(index, 0, c->skin->GetSkinLength() - 1);
  c->skin->Paint(c->skin->GetSkinMaterial(outfit[Outfit::Char].color));
  Changed();
}

void CharCustomizer::ChangeColor(int index) {
  if (selectedType == Outfit::Char) return ChangeSkin(index);
  if (!Styleable(selectedType)) return;
  outfit[selectedType].color = std::clamp(index, 0, Outfit::ColorCount(selectedType) - 1);
  Step(selectedType, 0);
  Changed();
}

void CharCustomizer::NextPrevStyle(int i) {
  if (!Styleable(selectedType) || selectedType == Outfit::Char) return;
  Step(selectedType, i);
  Changed();
}

void CharCustomizer::NextPrevColor(int i) {
  if (!Styleable(selectedType)) return;
  // Wrapping here makes the buttons cycle, where ChangeColor alone would clamp: with five colours,
  // one step past 4 gives 0.
  ChangeColor(Wrap(outfit[selectedType].color + i, Outfit::ColorCount(selectedType)));
}

void CharCustomizer::Changed() {
  // With no current avatar nothing is saved, but the listener is still told.
  if (Current()) outfit.Save(charIndex);
  if (onChanged) onChanged();
}

}  // namespace tt
