/*
 * Builds the whole interface tree for one screen shape and returns pointers to its changing parts
 * in a CoreWidgets. BuildPersistentLayout picks the spacing, makes the root and the four menu
 * nodes, then runs one builder per window; each hangs nodes under the root or a menu and records
 * in the widgets what must be updated later. Taps travel the other way: most buttons capture the
 * UIManager pointer and call it, so it must outlive them. Order matters, since later nodes lie
 * over earlier ones and the money effect looks up the balance pill built before it.
 */
#include "scenes/PersistentUI.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "core/AdButtonActivator.h"
#include "core/ButtonShineMover.h"
#include "core/Phrases.h"
#include "core/Scenes.h"
#include "core/Theme.h"
#include "core/UIManager.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UIBuilder.h"
#include "core/UIKit.h"
#include "scenes/WealthUI.h"
#include "services/Services.h"
#include "wealth/effects/MoneyCollectScript.h"

namespace tt {
namespace {
using namespace eng;
using kit::RoundButton;
using kit::VideoButton;
using kit::WideButton;
using kit::Window;
using ui::Place;

// Vertical spacing per shape: tall phones spread the rows, squarer screens pull them together.
struct ShapeMetrics {
  float top;     // inset of the first row from the top edge
  float dayGap;  // from the balance pills down to "Day N"
  float bottom;  // inset of the play button from the bottom edge
};
// Indexed by the shape number, 0 to 2. Every inset shrinks along the way: the day title sits 150 +
// 260 = 410 below the top edge for shape 0, 260 for shape 1 and 190 for shape 2.
constexpr ShapeMetrics kShapes[3] = {{150, 260, 260}, {60, 200, 170}, {40, 150, 120}};

// A caption under a round button.
void Caption(GameObject* button, const std::string& text) {
  // A child of the button, so it moves and hides with it. The negative offset drops it below the
  // button's bottom edge.
  ui::MakeText(button, "Caption", Place::At(ui::kBottom, {0, -54}, {220, 50}), text,
               {.size = 34, .color = theme::kTextDark, .bold = true});
}

// Everything is derived from the height in p, so p must carry a real size and not a fill. A height
// of 110 gives round ends of radius 55, a 94 wide icon inset by 8, and text that starts 114 from
// the left. The text pointer goes out through the parameter, the pill itself through the return
// value.
GameObject* Pill(GameObject* parent, const char* name, const Place& p, Color iconColor, const char* icon,
                 const char* textName, Text** text, Color textColor) {
  Image* pill = ui::MakePanel(parent, name, p, theme::kPillDark, p.size.y / 2);
  pill->shadow = theme::kSoftShadow;
  // BuildMoneyEffect finds this node by the name "Icon" to aim the flying bills, so renaming it
  // here breaks that lookup.
  Image* coin = ui::MakeCircle(pill->gameObject(), "Icon",
                               Place::At(ui::kLeft, {8, 0}, {p.size.y - 16, p.size.y - 16}), iconColor);
  ui::MakeText(coin->gameObject(), "Glyph", Place::Fill(), icon,
               {.size = p.size.y * 0.5f, .color = theme::kPillDark, .bold = true});
  *text = ui::MakeText(pill->gameObject(), textName, Place::Fill(p.size.y + 4, 24, 4, 4), "",
                       {.size = p.size.y * 0.52f,
                        .color = textColor,
                        .bold = true,
                        .align = TextAnchor::MiddleLeft,
                        .bestFit = true,
                        .minSize = 28});
  return pill->gameObject();
}

// All week widgets hang from one vertical position measured down from the top edge, so a change to
// the shape's spacing moves them as a block. The play button is measured from the bottom instead.
void BuildStartMenu(GameObject* menu, const ShapeMetrics& m, UIManager* um, CoreWidgets& w, World& world) {
  const float dayY = -(m.top + m.dayGap);
  w.levelText = ui::MakeText(menu, "levelText", Place::At(ui::kTop, {0, dayY}, {900, 140}), Phrase("Day", "Day") + " 1",
                             {.size = 110,
                              .color = theme::kTextDark,
                              .bold = true,
                              .shadowColor = Color(1, 1, 1, 0.85f),
                              .shadowOffset = {0, -5}});
  // The week: a label, a bar of six days and the weekend house at its end, on a card a little
  // below the title, so the title never sits on its edge.
  const float cardY = dayY - 24;
  Image* card =
      ui::MakePanel(menu, "WeekCard", Place::At(ui::kTop, {0, cardY - 130}, {960, 190}), theme::kPanel, 36);
  card->shadow = theme::kSoftShadow;
  w.weekText =
      ui::MakeText(menu, "weekText", Place::At(ui::kTop, {-60, cardY - 145}, {600, 60}), Phrase("week", "Week") + " 1",
                   {.size = 46, .color = theme::kTextDark, .bold = true, .align = TextAnchor::MiddleLeft});
  w.dayText =
      ui::MakeText(menu, "dayText", Place::At(ui::kTop, {250, cardY - 145}, {200, 60}), "1/6",
                   {.size = 46, .color = theme::kTextDark, .bold = true, .align = TextAnchor::MiddleRight});
  // The bar is 760 wide and centred at -60, so it runs from -440 to 320. The house circle starts
  // at 340, and both fit on the 960 wide card.
  Image* track =
      ui::MakePanel(menu, "dayBar", Place::At(ui::kTop, {-60, cardY - 215}, {760, 64}), theme::kPillDark, 32);
  w.dayBarFill = ui::MakePanel(track->gameObject(), "dayBarFill", Place::Fill(6, 6, 6, 6), theme::kGain, 26);
  w.dayBarFill->fillMethod = Image::FillMethod::Horizontal;
  // Starts empty; the fill grows from this fraction, not by resizing the panel.
  w.dayBarFill->fillAmount = 0;
  // Five lines divide six cells of 126.67 each. Subtracting 3 centres the 6 wide line on the
  // boundary.
  for (int i = 1; i < 6; ++i)  // day separators
    ui::MakePanel(track->gameObject(), "Tick", Place::At(ui::kLeft, {i * 760.f / 6 - 3, 0}, {6, 64}),
                  theme::kPillDark);
  // Today's segment, lit: the week card counts the weekdays without a second "Day".
  for (int i = 0; i < 6; ++i) {
    // Inset by 8 on both sides of its cell: the third day starts at 2 * 126.67 + 8 = 261.3 and is
    // 110.7 wide. Made after the fill and the separators, so it lies over them. Names count from
    // 1, the array from 0.
    Image* lit = ui::MakePanel(track->gameObject(), "DayLit" + std::to_string(i + 1),
                               Place::At(ui::kLeft, {i * 760.f / 6 + 8, 0}, {760.f / 6 - 16, 40}), theme::kGold, 20);
    w.dayLit[static_cast<size_t>(i)] = lit->gameObject();
    lit->gameObject()->SetActive(false);
  }
  Image* shop =
      ui::MakeCircle(menu, "shopImage", Place::At(ui::kTop, {400, cardY - 185}, {120, 120}), theme::kGold);
  shop->shadow = theme::kSoftShadow;
  ui::MakeText(shop->gameObject(), "Glyph", Place::Fill(), "\u2302",
               {.size = 76, .color = theme::kPillDark, .bold = true});
  w.shopImage = shop->gameObject();

  // Play, low in the thumb zone, with a shine sweeping across it.
  Button* play = ui::MakeButton(menu, "PlayButton", Place::At(ui::kBottom, {0, m.bottom}, {760, 210}), Phrase("PlayCaps", "PLAY"),
                                {.color = theme::kPrimary,
                                 .radius = 48,
                                 .edgeColor = theme::Darker(theme::kPrimary),
                                 .edgeHeight = 14,
                                 .shadow = theme::kSoftShadow,
                                 .label = {.size = 110,
                                           .color = Color::White(),
                                           .bold = true,
                                           .shadowColor = Color(0, 0, 0, 0.2f),
                                           .shadowOffset = {0, -5}}},
                                [um] { um->PlayGame(); });
  // Clips the shine to the button. The strip starts 160 outside the left edge and is taller than
  // the button, so without the mask it would show over the menu.
  play->gameObject()->AddComponent<RectMask>();
  Image* shine = ui::MakePanel(play->gameObject(), "Shine", Place::At(ui::kLeft, {-160, 0}, {90, 260}),
                               Color(1, 1, 1, 0.28f));
  shine->transform().SetLocalEulerAngles({0, 0, -20});
  auto* mover = shine->gameObject()->AddComponent<ButtonShineMover>();
  mover->moveAmount = 1000;
  mover->duration = 1.2f;
  w.playButton = play->gameObject();

  // The free-money offer on the left: a video for a sum of money, shown while one is available.
  Button* free = RoundButton(menu, "getFreeMoney", Place::At(ui::kLeft, {64, 160}, {170, 170}), "$",
                             theme::kGold, [um] { um->ShowRewarded(UIManager::RewardedAds::StoreCoins); });
  Image* badge = ui::MakeCircle(free->gameObject(), "VideoBadge",
                                Place::At(ui::kTopRight, {14, 14}, {70, 70}), theme::kLoss);
  ui::MakeText(badge->gameObject(), "Play", Place::Fill(5, 0, 0, 0), "\u25B6",
               {.size = 30, .color = Color::White(), .bold = true});
  Image* amount = ui::MakePanel(free->gameObject(), "FreeMoneyChip",
                                Place::At(ui::kBottom, {0, -70}, {210, 66}), theme::kPillDark, 33);
  w.freeMoneyText =
      ui::MakeText(amount->gameObject(), "freeMoneyText", Place::Fill(12, 12, 0, 0), "$0",
                   {.size = 40, .color = theme::kGold, .bold = true, .bestFit = true, .minSize = 24});
  free->gameObject()->AddComponent<AdButtonActivator>();
  w.getFreeMoney = free->gameObject();
  // Starts hidden, so the offer does not flash up before its availability is known.
  w.getFreeMoney->SetActive(false);

  // Side buttons: shown only where what they open is part of the build.
  struct Side {
    const char* name;
    const char* glyph;
    std::string caption;
    Color face;
    // False hides the button but still builds it, so the widget pointers are filled in either way.
    bool available;
    std::function<void()> click;
    // The address of the widget field that receives this button's mark, which lets one loop fill
    // three different fields.
    GameObject** mark;
  } sides[] = {
      {"StatsButton", "\u2605", Phrase("StatsCaps", "STATS"), theme::kSecondary, true, [um] { um->OpenStats(); },
       &w.exclamationPCUpgrade},
      {"InvestButton", "$", Phrase("InvestCaps", "INVEST"), theme::kBitcoin, InvestShopsBuilt(world),
       [um] { um->OpenInvestMenu(); }, &w.exclamationRealEstate},
      {"HomeButton", "\u2302", Phrase("HomeCaps", "HOME"), theme::kPrimary, world.HasScene(static_cast<int>(Scenes::Home)),
       [um] { um->GoHome(); }, &w.exclamationShop},
  };
  // Rows step down by 230 from 160 to -70 and -300. The 150 tall button and the caption hanging
  // under it both have to fit in that step.
  float y = 160;
  for (auto& s : sides) {
    Button* b =
        RoundButton(menu, s.name, Place::At(ui::kRight, {-40, y}, {150, 150}), s.glyph, s.face, s.click);
    Caption(b->gameObject(), s.caption);
    // The affordability marks: property on invest, the home shops on home, a machine the
    // level has unlocked on stats (the way on to the machines).
    *s.mark = MakeMark(b->gameObject(), "Exclamation");
    // Moves on even when the button is unavailable, so the others keep their places and a gap is
    // left.
    y -= 230;
    // Unavailable buttons stay out of this list, so code that shows the whole list again cannot
    // bring them back.
    if (s.available)
      w.otherButtons.push_back(b->gameObject());
    else
      b->gameObject()->SetActive(false);
  }
}

// A row of choices across the settings card, from its left inset; returns the faces, in order.
std::vector<Image*> ChoiceRow(GameObject* panel, const char* prefix, float y, const std::vector<std::string>& labels,
                              const std::function<void(int)>& choose) {
  // Inset 40 plus width 880 leaves the same 40 free on the right of the 960 wide settings card.
  constexpr float kInset = 40, kGap = 14, kWidth = 880, kHeight = 104;
  const size_t n = labels.size();
  // Two choices get (880 - 14) / 2 = 433 each, three get 284. An empty list must not reach the
  // division: n - 1 would wrap round in an unsigned type and n would divide by zero.
  const float each = n ? (kWidth - kGap * static_cast<float>(n - 1)) / static_cast<float>(n) : kWidth;
  std::vector<Image*> faces(n);
  for (size_t i = 0; i < n; ++i) {
    // The callback holds its own copies of choose and i, since the reference passed in may be gone
    // by the time of a tap.
    Button* b = ui::MakeButton(panel, prefix + std::to_string(i), Place::At(ui::kTopLeft, {kInset + i * (each + kGap), y}, {each, kHeight}),
                               labels[i],
                               {.color = Color::Hex(0xE6ECF4),
                                .radius = 30,
                                .edgeColor = Color::Hex(0xC5D0DE),
                                .edgeHeight = 8,
                                .label = {.size = 40, .color = theme::kTextDark, .bold = true, .bestFit = true, .minSize = 24}},
                               [choose, i] { choose(static_cast<int>(i)); });
    ui::LabelOf(b)->gameObject()->GetComponent<RectTransform>()->SetInsets(12, 12, 0, 0);
    // The cast is unchecked: it relies on the button's target graphic being its Image face. The
    // faces are handed back so that the chosen one can be marked later.
    faces[i] = static_cast<Image*>(b->targetGraphic());
  }
  return faces;
}

// The heading is 56 tall. Callers put their row 64 below the same y, which leaves a gap of 8.
Text* SectionHeading(GameObject* panel, const char* name, float y, const std::string& text) {
  return ui::MakeText(panel, name, Place::At(ui::kTopLeft, {48, y}, {860, 56}), text,
                      {.size = 40, .color = Color::Hex(0x6B7A90), .bold = true, .align = TextAnchor::MiddleLeft});
}

// Lays the window out from the top with a running y, which is negative and drops after each row.
// Rows that are switched, recoloured or reworded later leave their pointers in w; the others need
// just their callback.
void BuildSettings(GameObject* root, UIManager* um, CoreWidgets& w) {
  // The switches, one row each; then the choices in sections, the save, and rating and privacy.
  struct Switch {
    const char* name;
    std::string label;
    std::function<void()> click;
    // Where to store the label, so that its words can follow the setting.
    Text** text;
    const char* textName;
  } switches[] = {
      {"MusicToggle", Phrase("MusicOn", "Music On"), [um] { um->ToggleMusic(); }, &w.musicSettingText,
       "musicSettingText"},
      {"EffectsToggle", Phrase("SoundEffectsOn", "Sound Effects On"), [um] { um->ToggleEffects(); },
       &w.effectsSettingText, "effectsSettingText"},
      {"VibrationToggle", Phrase("VibrationOn", "Vibration On"), [um] { um->ToggleHaptics(); }, &w.hapticSettingText,
       "hapticSettingText"},
  };
  // A switch is 112 tall plus a gap of 20. A section is 64 down to its row, 104 for the row and 14
  // before the next heading.
  constexpr float kSwitchRow = 132, kSectionRow = 182;
  // With three switches this is 1716. The height follows the number of switches, but the other
  // rows are covered by the fixed 1320: y ends at -1629, so a new section also needs a larger
  // constant.
  const float height = 1320 + kSwitchRow * static_cast<float>(std::size(switches));
  GameObject* panel = Window(root, "settingObject", {960, height}, Phrase("Settings", "Settings"));
  // The parent is kept because it holds the dimming as well as the card. Hiding the card alone
  // would leave the screen dimmed.
  w.settingObject = panel->parent();
  RoundButton(panel, "CloseSettings", Place::At(ui::kTopRight, {20, 20}, {110, 110}), "\u2715", theme::kLoss,
              [um] { um->CloseSettings(); });
  float y = -175;
  // Each switch shows its state twice: in words, and by a knob on a track at its right end.
  for (Switch& s : switches) {
    // The label becomes the state text: it is stored, given its own node name, and kept 160 clear
    // of the right edge. The track takes 30 + 112 = 142 of that.
    Button* b = WideButton(panel, s.name, Place::At(ui::kTop, {0, y}, {880, 112}), s.label, theme::kSecondary, s.click);
    *s.text = ui::LabelOf(b);
    (*s.text)->gameObject()->name = s.textName;
    (*s.text)->gameObject()->GetComponent<RectTransform>()->SetInsets(36, 160, 0, 0);
    Image* track = ui::MakePanel(b->gameObject(), "SwitchTrack", Place::At(ui::kRight, {-30, 0}, {112, 62}),
                                 theme::kGain, 31);
    // Built in the "on" position, with the track in the gain colour, to match the first wording of
    // the labels. A setting that is off needs a refresh before the window is seen.
    ui::MakeCircle(track->gameObject(), "SwitchKnob", Place::At(ui::kRight, {-6, 0}, {50, 50}), Color::White());
    y -= kSwitchRow;
  }

  // Each language in its own name, in the order of their codes.
  y -= 6;
  SectionHeading(panel, "LanguageHeading", y, Phrase("LanguageHeading", "Language"));
  // Two parallel lists: the same index gives a language's code and its name. The row reports an
  // index, which is turned back into a code below.
  std::vector<std::string> codes, names;
  for (auto& [code, name] : Services::loc().Languages()) {
    codes.push_back(code);
    names.push_back(name);
  }
  // codes is copied into the callback because the local list is gone once this function returns.
  const auto langFaces = ChoiceRow(panel, "Language_", y - 64, names, [um, codes](int i) {
    um->ChooseLanguage(codes[static_cast<size_t>(i)]);
  });
  // Swaps the index in each node name for the language code and stores the code beside its face,
  // so finding a language does not depend on its position.
  for (size_t i = 0; i < langFaces.size(); ++i) {
    langFaces[i]->gameObject()->name = "Language_" + codes[i];
    w.languageChoices.emplace_back(codes[i], langFaces[i]);
  }
  y -= kSectionRow;

  SectionHeading(panel, "NumbersHeading", y, Phrase("NumbersHeading", "Numbers"));
  // The labels are samples of each style, not translated. The position is what goes to
  // ChooseNotation, so reordering them changes what a tap selects.
  const auto notation = ChoiceRow(panel, "Notation_", y - 64, {"$1.23M", "$1,234,567", "$1.23e6"},
                                  [um](int i) { um->ChooseNotation(i); });
  // Copies without a bounds check: the array must have a slot for every label above. The same
  // holds for the palette faces below.
  std::copy(notation.begin(), notation.end(), w.notationChoices.begin());
  y -= kSectionRow;

  SectionHeading(panel, "ColoursHeading", y, Phrase("ColoursHeading", "Gain and loss colours"));
  const auto palette =
      ChoiceRow(panel, "Palette_", y - 64, {Phrase("PaletteStandard", "Standard"), Phrase("PaletteSafe", "Colour-blind safe")},
                [um](int i) { um->ChoosePalette(i); });
  std::copy(palette.begin(), palette.end(), w.paletteChoices.begin());
  // Each choice shows its own gain and loss marks on a white chip, so the colours read on any face.
  const Color marks[2][2] = {{theme::kGain, theme::kLoss}, {theme::kGainSafe, theme::kLossSafe}};
  // The row in marks follows the order of the palette labels: 0 is standard, 1 is colour-blind
  // safe. Change both together.
  for (size_t i = 0; i < 2; ++i) {
    GameObject* face = w.paletteChoices[i]->gameObject();
    Image* chip = ui::MakePanel(face, "Marks", Place::At(ui::kLeft, {14, 4}, {112, 72}), Color::White(), 24);
    // Lets a tap on the chip go through to the button under it.
    chip->raycastTarget = false;
    ui::MakeText(chip->gameObject(), "Up", Place::At(ui::kLeft, {8, 0}, {50, 64}), "\u25B2",
                 {.size = 40, .color = marks[i][0], .bold = true});
    ui::MakeText(chip->gameObject(), "Down", Place::At(ui::kRight, {-8, 0}, {50, 64}), "\u25BC",
                 {.size = 40, .color = marks[i][1], .bold = true});
    Text* label = ui::LabelOf(face->GetComponent<Button>());
    // Clears the chip, which ends at 14 + 112 = 126 from the left, with 10 to spare.
    label->gameObject()->GetComponent<RectTransform>()->SetInsets(136, 12, 0, 0);
    label->wrap = true;  // a long name takes two lines rather than a small size
    label->minSize = 34;
  }
  y -= kSectionRow;

  // Half-width buttons: a long label takes two lines rather than a small size.
  auto half = [](Button* b) {
    Text* label = ui::LabelOf(b);
    label->wrap = true;
    label->minSize = 34;
    label->gameObject()->GetComponent<RectTransform>()->SetInsets(16, 16, 0, 0);
  };
  SectionHeading(panel, "SaveHeading", y, Phrase("SaveHeading", "Your save"));
  // The pair fills the same 880 as the rows above: the first runs from 40 to 473, then a gap of
  // 14, and the second starts at 487.
  half(WideButton(panel, "ExportSaveButton", Place::At(ui::kTopLeft, {40, y - 64}, {433, 112}), Phrase("ExportSave", "Export save"),
             theme::kSecondary, [um] { um->ExportSave(); }));
  half(WideButton(panel, "ImportSaveButton", Place::At(ui::kTopLeft, {487, y - 64}, {433, 112}), Phrase("ImportSave", "Import save"),
             theme::kSecondary, [um] { um->ImportSave(); }));
  // The extra 24 sets the rating and privacy entries apart from the sections.
  y -= kSectionRow + 24;

  WideButton(panel, "RateUsButton", Place::At(ui::kTop, {0, y}, {880, 112}), Phrase("RateUs", "Rate us") + " \u2605",
             theme::kPrimary, [um] { um->ShowReviewPopup(); });
  y -= kSwitchRow;
  // The privacy entries as links under the buttons: read rarely, and long in some languages.
  auto link = [&](const char* name, const std::string& label, std::function<void()> click) {
    // y is captured by reference, so each call places a link and moves the cursor on by its 76
    // height and a gap of 8. The order of the calls is the order on screen.
    ui::MakeButton(panel, name, Place::At(ui::kTop, {0, y}, {880, 76}), label,
                   {.color = Color::Clear(),
                    .label = {.size = 42, .color = theme::kSecondary, .bold = true, .bestFit = true, .minSize = 30}},
                   std::move(click));
    y -= 84;
  };
  link("PrivacySettingsButton", Phrase("PrivacySettings", "Privacy settings"), [um] { um->OpenPrivacySettings(); });
  link("PrivacyButton", Phrase("PrivacyPolicy", "Privacy policy"), [um] { um->Privacy(); });
  // Last, as it shows only where it is needed.
  Button* data = ui::MakeButton(
      panel, "dataSettingsButton", Place::At(ui::kBottom, {0, 20}, {640, 80}), Phrase("DataSettings", "Data settings"),
      {.color = Color::Clear(), .label = {.size = 40, .color = theme::kSecondary, .bold = true}},
      [um] { um->DataSettingsClickHandler(); });
  // Anchored to the bottom edge of the window rather than to y, so hiding it leaves no hole
  // between other rows.
  w.dataSettingsButton = data->gameObject();

  // What an export or import did, over the settings window.
  GameObject* message = Window(root, "saveMessage", {880, 700}, Phrase("SaveHeading", "Your save"));
  w.saveMessage = message->parent();
  w.saveMessageText = ui::MakeText(message, "saveMessageText", Place::Fill(60, 60, 160, 220), "",
                                   {.size = 44, .color = theme::kTextDark, .wrap = true});
  // Closes the window without going through the manager. The node pointer is copied into the
  // callback, since w is a local of BuildPersistentLayout and must not be referred to after it
  // returns.
  WideButton(message, "CloseSaveMessage", Place::At(ui::kBottom, {0, 50}, {520, 130}), "OK", theme::kPrimary,
             [g = w.saveMessage] { g->SetActive(false); });

  // The privacy screen of platforms whose publisher has none of its own.
  GameObject* privacy = Window(root, "privacyPanel", {860, 900}, Phrase("Privacy", "Privacy"));
  w.privacyPanel = privacy->parent();
  ui::MakeText(
      privacy, "PrivacyText", Place::Fill(60, 60, 170, 220),
      Phrase("PrivacyText", "We keep your progress on this device only. No personal data leaves it, and nothing is tracked."),
      {.size = 46, .color = theme::kTextDark, .wrap = true});
  WideButton(privacy, "ClosePrivacy", Place::At(ui::kBottom, {0, 50}, {520, 130}), "OK", theme::kPrimary,
             [g = w.privacyPanel] { g->SetActive(false); });
}

void BuildRating(GameObject* root, UIManager* um, CoreWidgets& w) {
  GameObject* panel = Window(root, "ratingWindow", {900, 820}, Phrase("EnjoyingTheGame", "Enjoying the game?"));
  w.ratingWindow = panel->parent();
  RoundButton(panel, "CloseRating", Place::At(ui::kTopRight, {20, 20}, {110, 110}), "\u2715", theme::kLoss,
              [um] { um->CloseRatingWindow(); });
  // Offsets run from -300 to 300 in steps of 150, which leaves 10 between the 140 wide stars. The
  // index counts from 0, but StarCount gets 1 to 5.
  for (int i = 0; i < 5; ++i) {
    const std::string name = "Star" + std::to_string(i + 1);
    Button* star = ui::MakeButton(
        panel, name, Place::At(ui::kTop, {(i - 2) * 150.f, -250}, {140, 140}), "\u2605",
        {.color = Color::Clear(), .label = {.size = 120, .color = Color::Hex(0xD5D9E0), .bold = true}},
        [um, i] { um->StarCount(i + 1); });
    // A clear panel that carries a gold star of the same size exactly over the grey one. Turning
    // it on lights the star without recolouring the button.
    Image* lit = ui::MakePanel(star->gameObject(), "Lit", Place::Fill(), Color::Clear());
    ui::MakeText(lit->gameObject(), "Glyph", Place::Fill(), "\u2605",
                 {.size = 120, .color = theme::kGold, .bold = true});
    lit->gameObject()->SetActive(false);
    w.starsLit[static_cast<size_t>(i)] = lit;
  }
  w.rateButton = WideButton(panel, "rateButton", Place::At(ui::kBottom, {0, 60}, {560, 150}), Phrase("RateCaps", "RATE"),
                            theme::kPrimary, [um] { um->ShowAndroidReview(); });
  // Shown by the review service on platforms without a rating sheet of their own.
  Image* thanks =
      ui::MakePanel(root, "reviewThanks", Place::At(ui::kBottom, {0, 520}, {800, 140}), theme::kPillDark, 70);
  ui::MakeText(thanks->gameObject(), "Text", Place::Fill(30, 30, 0, 0), Phrase("ThanksForRating", "Thank you for rating!"),
               {.size = 52, .color = theme::kGold, .bold = true});
  // Hangs under the root, not the rating window, so it can still be seen after that window closes.
  thanks->gameObject()->SetActive(false);
  w.reviewThanks = thanks->gameObject();
  Image* toast = ui::MakePanel(root, "toast", Place::At(ui::kBottom, {0, 380}, {900, 150}), theme::kPillDark, 40);
  toast->shadow = theme::kSoftShadow;
  // The toast is only for reading: taps on it reach whatever lies below.
  toast->raycastTarget = false;
  w.toastText = ui::MakeText(toast->gameObject(), "toastText", Place::Fill(36, 36, 10, 10), "",
                             {.size = 44, .color = Color::White(), .bold = true, .wrap = true});
  toast->gameObject()->SetActive(false);
  w.toast = toast->gameObject();
}

// The trade level's own rows: the goal line under the balance pills, the tax hint low on the
// screen, and the pop-up that announces a raised trade limit.
void BuildGameplayMenu(GameObject* menu, GameObject* root, const ShapeMetrics& m, UIManager* um,
                       CoreWidgets& w) {
  // The bitcoin pill ends 130 + 96 = 226 below the top inset, so 250 leaves a gap of 24. The save
  // warning uses the same place and, being made later, covers this line when both are shown.
  Image* goal = ui::MakePanel(menu, "TargetBar", Place::At(ui::kTop, {0, -(m.top + 250)}, {860, 120}),
                              theme::kPanel, 60);
  goal->shadow = theme::kSoftShadow;
  w.targetText =
      ui::MakeText(goal->gameObject(), "targetText", Place::Fill(30, 30, 0, 0), "",
                   {.size = 60, .color = theme::kTextDark, .bold = true, .bestFit = true, .minSize = 36});
  Image* hint = ui::MakePanel(menu, "TaxStopText", Place::At(ui::kBottom, {0, m.bottom + 60}, {900, 130}),
                              theme::kPillDark, 65);
  ui::MakeText(hint->gameObject(), "Text", Place::Fill(30, 30, 0, 0), Phrase("TaxStopHint", "Tap STOP when the arrow is low!"),
               {.size = 50, .color = theme::kGold, .bold = true, .bestFit = true, .minSize = 30});
  hint->gameObject()->SetActive(false);
  w.taxStopText = hint->gameObject();

  // A sheet at the bottom, so the camera's view of the new machine above it stays clear.
  GameObject* panel = Window(root, "tradeUpgradePopup", {900, 600}, Phrase("NewMachine", "New Machine!"));
  // Replaces the placement that Window gave the card, with the same 900 by 600 size but anchored
  // to the bottom edge.
  Place::At(ui::kBottom, {0, m.bottom + 60}, {900, 600}).ApplyTo(*panel->GetComponent<RectTransform>());
  // Lightens the dimming so that the scene stays visible. Neither the child nor its Image is
  // checked, so Window must keep providing a "Dim" node with an Image.
  panel->parent()->FindChild("Dim")->GetComponent<Image>()->color = Color(0, 0, 0, 0.2f);
  // Under the root and not the gameplay menu, so switching that menu off does not take the pop-up
  // with it.
  w.tradeUpgradePopup = panel->parent();
  w.tradeUpgradeText = ui::MakeText(panel, "tradeUpgradeText", Place::At(ui::kCenter, {0, 30}, {780, 200}),
                                    "", {.size = 60, .color = theme::kGain, .bold = true, .wrap = true});
  WideButton(panel, "CloseUpgradePopUp", Place::At(ui::kBottom, {0, 60}, {560, 150}), Phrase("GreatCaps", "GREAT!"),
             theme::kPrimary, [um] { um->CloseUpgradePopUp(); });
}

// One line of the result window, a node "<name>Row" holding a caption on the left and the
// amount on a dark chip on the right; the window shows only the rows a day is about and
// stacks them from the top.
Text* ResultRow(GameObject* panel, const char* name, float y, const std::string& caption,
                Text** captionOut = nullptr) {
  // Caption and chip share the row's centre line: the caption covers -420 to 20 and the chip 30 to
  // 390. The caption box is 116 tall, more than the row, so rows must be at least that far apart;
  // the result window spaces them by 120.
  GameObject* row =
      ui::MakeNode(panel, std::string(name) + "Row", Place::At(ui::kTop, {0, y}, {860, 100}))->gameObject();
  // One size for every caption: a long phrase wraps onto a second line rather than shrinking
  // its own row.
  Text* c = ui::MakeText(row, std::string(name) + "Caption", Place::At(ui::kCenter, {-200, 0}, {440, 116}),
                         caption,
                         {.size = 44,
                          .color = theme::kTextDark,
                          .bold = true,
                          .align = TextAnchor::MiddleLeft,
                          .wrap = true});
  // Asked for by rows whose caption changes with the kind of day; the others pass nothing.
  if (captionOut) *captionOut = c;
  Image* chip = ui::MakePanel(row, std::string(name) + "Chip", Place::At(ui::kCenter, {210, 0}, {360, 96}),
                              theme::kPillDark, 48);
  return ui::MakeText(chip->gameObject(), name, Place::Fill(20, 20, 0, 0), "$0",
                      {.size = 54, .color = theme::kGold, .bold = true, .bestFit = true, .minSize = 30});
}

// The result window of a level, shown with the win and the lose menu.
void BuildResultWindow(GameObject* root, UIManager* um, CoreWidgets& w) {
  // A full-screen node that holds the card, so the whole window is shown or hidden by one switch.
  RectTransform* win = ui::MakeNode(root, "resultWindow", Place::Fill());
  w.resultWindow = win->gameObject();
  GameObject* p =
      kit::Card(w.resultWindow, "ResultPanel", Place::Center({940, 1200}, {0, -40}))->gameObject();
  // The banner across the top, wider than the card, with the headline.
  w.bandImage = ui::MakePanel(p, "bandImage", Place::At(ui::kTop, {0, 70}, {1000, 200}), w.bandColors[0], 40);
  w.bandImage->shadow = theme::kSoftShadow;
  w.completedFailed = ui::MakeText(w.bandImage->gameObject(), "completedFailed", Place::Fill(40, 40, 10, 10),
                                   Phrase("Completed", "COMPLETED!"), kit::Headline(92));
  w.resultDayText = ui::MakeText(p, "resultDayText", Place::At(ui::kTop, {0, -150}, {600, 80}), Phrase("Day", "Day") + " 1",
                                 {.size = 56, .color = Color::Hex(0x7A8699), .bold = true});
  // The amount text and its row are tied by name: the row is called "tradeProfitTextRow", and the
  // same pattern holds for the next two. Changing a name here also changes its row's name.
  w.tradeProfitText = ResultRow(p, "tradeProfitText", -250, Phrase("TradeProfit", "Trade Profit"));
  w.biddingAmountText =
      ResultRow(p, "biddingAmountText", -370, Phrase("Stake", "Stake"), &w.biddingAmountCaption);
  // The caption starts empty because it has to be set for each result before the row is shown. Its
  // node is renamed on the next line from the name ResultRow gives it.
  w.taxAmount = ResultRow(p, "taxAmount", -490, "", &w.taxExchangeHeaderText);
  w.taxExchangeHeaderText->gameObject()->name = "taxExchangeHeaderText";
  ui::MakePanel(p, "Rule", Place::At(ui::kTop, {0, -590}, {800, 6}), Color::Hex(0xE3E7EE), 3);
  ui::MakeText(p, "TotalCaption", Place::At(ui::kTop, {-200, -640}, {440, 110}), Phrase("Total", "TOTAL"),
               {.size = 64, .color = theme::kTextDark, .bold = true, .align = TextAnchor::MiddleLeft});
  Image* totalChip =
      ui::MakePanel(p, "TotalChip", Place::At(ui::kTop, {210, -640}, {340, 120}), theme::kPillDark, 60);
  w.totalProfitText =
      ui::MakeText(totalChip->gameObject(), "totalProfitText", Place::Fill(20, 20, 0, 0), "$0",
                   {.size = 70, .color = theme::kGold, .bold = true, .bestFit = true, .minSize = 34});
  w.rewardButtonWin =
      VideoButton(p, "rewardButtonWin", Place::At(ui::kBottom, {0, 210}, {760, 170}), Phrase("GetX13", "GET x1.3"),
                  theme::kBitcoin, [um] { um->ShowRewarded(UIManager::RewardedAds::LevelComplete); })
          ->gameObject();
  // Takes exactly the same place as the win button above, so at most one of the two should be
  // active. Its caption pointer is kept because the sum in it changes.
  w.rewardButtonLose =
      VideoButton(
          p, "rewardButtonLose", Place::At(ui::kBottom, {0, 210}, {760, 170}), Phrase("Get", "Get") + " $0", theme::kBitcoin,
          [um] { um->ShowRewarded(UIManager::RewardedAds::LevelFail); }, &w.rewardButtonLoseText)
          ->gameObject();
  w.rewardButtonLoseText->gameObject()->name = "rewardButtonLoseText";
  Button* next = WideButton(p, "continueButtonObject", Place::At(ui::kBottom, {0, 50}, {560, 130}),
                            Phrase("NextDay", "Next Day"), theme::kSecondary, [um] { um->NextLevel(); });
  w.continueButtonObject = next->gameObject();
  w.continueButtonText = ui::LabelOf(next);
  w.continueButtonText->gameObject()->name = "continueButtonText";
  // Hidden as a whole, while the rows and both reward buttons inside are still active. They must
  // be sorted out before the window is shown.
  w.resultWindow->SetActive(false);
}

// The welcome-back screen: what the mining farm made while the game was away.
void BuildWelcomeBack(GameObject* root, UIManager* um, CoreWidgets& w) {
  GameObject* panel = Window(root, "welcomeBackScreen", {900, 900}, Phrase("WelcomeBack", "Welcome Back!"));
  w.welcomeBackScreen = panel->parent();
  ui::MakeText(panel, "WelcomeLine", Place::At(ui::kTop, {0, -200}, {780, 130}),
               Phrase("WelcomeBackText", "Your mining farm kept working while you were away:"),
               {.size = 44, .color = theme::kTextDark, .wrap = true});
  Image* chip =
      ui::MakePanel(panel, "BtcChip", Place::At(ui::kTop, {0, -370}, {620, 150}), theme::kPillDark, 75);
  Image* coin =
      ui::MakeCircle(chip->gameObject(), "Icon", Place::At(ui::kLeft, {14, 0}, {122, 122}), theme::kBitcoin);
  ui::MakeText(coin->gameObject(), "Glyph", Place::Fill(), "B",
               {.size = 70, .color = theme::kPillDark, .bold = true});
  // The left inset of 150 clears the coin, which ends at 14 + 122 = 136.
  w.welcomBitcoinAmount =
      ui::MakeText(chip->gameObject(), "welcomBitcoinAmount", Place::Fill(150, 30, 0, 0), "+0.00 Btc",
                   {.size = 66, .color = theme::kBitcoin, .bold = true, .bestFit = true, .minSize = 30});
  // The reward kind passed along is what tells ShowRewarded which video this is; the plain button
  // below goes straight to closing the screen.
  VideoButton(panel, "WelcomeDoubleButton", Place::At(ui::kBottom, {0, 210}, {700, 160}), Phrase("CollectX2", "COLLECT x2"),
              theme::kBitcoin, [um] { um->ShowRewarded(UIManager::RewardedAds::WelcomeBack); });
  WideButton(panel, "CloseWelcomeScreen", Place::At(ui::kBottom, {0, 50}, {560, 130}), Phrase("Collect", "Collect"),
             theme::kSecondary, [um] { um->CloseWelcomeScreen(); });
}

// The flying bills of every payout: they burst out at the middle of the screen and end on the
// money pill's coin.
void BuildMoneyEffect(GameObject* root, CoreWidgets& w) {
  // A small node that draws nothing itself; it marks the starting point, 120 above the centre.
  RectTransform* node = ui::MakeNode(root, "MoneyCollect", Place::Center({10, 10}, {0, 120}));
  auto* fx = node->gameObject()->AddComponent<MoneyCollectScript>();
  fx->sprites = {Color::Hex(0x5FBF6A), Color::Hex(0x6CCB8F), Color::Hex(0x4FAE5C)};
  // The pill must already exist, so this runs after it has been made. Without a pill the target is
  // null.
  fx->target = w.myMoneyBar ? w.myMoneyBar->FindChild("Icon") : nullptr;
  w.moneyCollectScript = fx;
}
}  // namespace

// Returns the widgets by value. Callbacks therefore capture the manager or single nodes, not the
// local w.
CoreWidgets BuildPersistentLayout(GameObject* canvasRoot, int shape, UIManager* um) {
  World& world = canvasRoot->world();
  // A number outside the table falls back to the nearest shape: -1 uses 0 and 5 uses 2. The root's
  // name below keeps the number as it was passed in.
  const ShapeMetrics& m = kShapes[std::clamp(shape, 0, 2)];
  CoreWidgets w;
  RectTransform* root = ui::MakeNode(canvasRoot, "Layout" + std::to_string(shape), Place::Fill());
  w.root = root->gameObject();
  GameObject* r = w.root;

  w.myMoneyBar = Pill(r, "myMoneyBar", Place::At(ui::kTopLeft, {36, -m.top}, {420, 110}), theme::kGold, "$",
                      "moneyText", &w.moneyText, theme::kGold);
  // Starts 20 to the right of the money pill, at 36 + 420 + 20 = 476. It is 20 shorter than the
  // pill, so lowering it by 10 puts both on one centre line.
  Image* stake = ui::MakePanel(r, "stakeChip", Place::At(ui::kTopLeft, {476, -(m.top + 10)}, {400, 90}),
                               Color::Hex(0x3A2A10, 0.85f), 45);
  stake->shadow = theme::kSoftShadow;
  w.stakeChip = stake->gameObject();
  w.stakeText = ui::MakeText(w.stakeChip, "stakeText", Place::Fill(28, 28, 4, 4), "",
                             {.size = 46, .color = Color::White(), .bold = true, .bestFit = true, .minSize = 26});
  w.stakeChip->SetActive(false);
  // 130 is the money pill's height of 110 plus a gap of 20.
  w.myBtcBar = Pill(r, "myBtcBar", Place::At(ui::kTopLeft, {36, -(m.top + 130)}, {360, 96}), theme::kBitcoin,
                    "B", "btcAmount", &w.btcAmount, Color::White());
  const char* menuNames[4] = {"StartMenu", "GameplayMenu", "WinMenu", "LoseMenu"};
  // Start is the one menu switched on. The win and lose nodes get no content here, because the
  // result window they share hangs under the root.
  for (int i = 0; i < 4; ++i) {
    w.menus[static_cast<size_t>(i)] = ui::MakeNode(r, menuNames[i], Place::Fill())->gameObject();
    w.menus[static_cast<size_t>(i)]->SetActive(i == 0);
  }
  BuildStartMenu(w.menus[0], m, um, w, world);
  RoundButton(w.menus[0], "SettingsButton", Place::At(ui::kTopRight, {-36, -m.top}, {130, 130}), "\u2699",
              theme::kSecondary, [um] { um->OpenSettings(); });
  BuildGameplayMenu(w.menus[1], r, m, um, w);
  // The order of these calls is also the stacking order: settings and rating come after the other
  // windows and so lie over them. The bills come later still and fly across any open window.
  BuildResultWindow(r, um, w);
  BuildGiftWindow(r, um, w);
  BuildStatsPanel(r, um, w);
  BuildRentWindow(r, um, w);
  BuildInvestMenu(r, um, w);
  BuildWelcomeBack(r, um, w);
  BuildSettings(r, um, w);
  BuildRating(r, um, w);
  BuildMoneyEffect(r, w);
  // A note that the save cannot be written: the player keeps playing, but should know.
  Image* warn = ui::MakePanel(r, "saveWarning", Place::At(ui::kTop, {0, -(m.top + 250)}, {900, 120}),
                              theme::kLoss, 60);
  warn->shadow = theme::kSoftShadow;
  warn->raycastTarget = false;
  ui::MakeText(warn->gameObject(), "saveWarningText", Place::Fill(40, 40, 0, 0),
               Phrase("CannotSave", "Progress can't be saved: storage is full or locked"),
               {.size = 44, .color = Color::White(), .bold = true, .bestFit = true, .minSize = 26});
  w.saveWarning = warn->gameObject();
  w.saveWarning->SetActive(false);
  // A bonus game's end menu offers it again for a video, under the menu's card.
  w.repeatBonusLevel = VideoButton(r, "repeatBonusLevel", Place::At(ui::kBottom, {0, m.bottom}, {440, 140}),
                                   Phrase("Replay", "REPLAY"), theme::kSecondary, [um] { um->WatchRepeatMini(); })
                           ->gameObject();
  w.repeatBonusLevel->SetActive(false);

  // Above everything: the click blocker until the publisher is ready, and the fader.
  Image* blocker = ui::MakePanel(r, "clickBlocker", Place::Fill(), Color::Clear());
  // Clear but still hit by taps, which is how it blocks the layout below. It is left active, so
  // nothing under it responds until it is switched off.
  blocker->raycastTarget = true;
  w.clickBlocker = blocker->gameObject();
  // Created last so that it covers everything, the blocker included. It starts fully transparent
  // and inactive, so it costs no taps until a fade begins.
  w.fader = ui::MakePanel(r, "fader", Place::Fill(), Color(0, 0, 0, 0));
  w.fader->gameObject()->SetActive(false);
  return w;
}

}  // namespace tt
