/*
 * Runs the capture as a state machine advanced by Update, one call per frame, over a stage that
 * BuildStage makes once. Camera, light and texts are reused for all tiles and only switched or
 * rewritten by Show, while the model is built and destroyed tile by tile. Capture copies the frame
 * into the sheet image, and Finish saves that image and reports through the caller's SheetResult.
 */
#include "tools/model_sheet/SheetCapture.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/Light.h"
#include "engine/scene3d/ModelKit.h"
#include "engine/ui/UIBuilder.h"
#include "tools/model_sheet/TileFraming.h"
#include "wealth/catalog/ItemModels.h"

namespace sheet {
namespace {

constexpr eng::Color kSheetBackground = eng::Color::Hex(0x3A4A63);
constexpr eng::Color kBackdropTop = eng::Color::Hex(0xF8FBFE), kBackdropBottom = eng::Color::Hex(0xD5E0EC);
constexpr eng::Color kInk = eng::Color::Hex(0x23324A), kMuted = eng::Color::Hex(0x6B7A90);
constexpr eng::Color kLoss = eng::Color::Hex(0xE74C3C), kGold = eng::Color::Hex(0xFFC83D);
constexpr eng::Color kLabel = eng::Color::White(), kLabelMissing = eng::Color::Hex(0xFDE3E0);
constexpr eng::Color kHeading = eng::Color::Hex(0x23324A);

// "4.3 × 1.5 × 1.8 m" (width, height, length); centimetres below a metre, whole numbers from 10.
std::string FormatSize(eng::Vec3 s) {
  // The largest side picks one unit for all three numbers: 0.5 by 0.02 by 0.02 m reads "50 × 2.0 ×
  // 2.0 cm".
  const bool cm = std::max({s.x, s.y, s.z}) < 1.f;
  auto n = [k = cm ? 100.f : 1.f](float v) {
    // The limit is 9.95 rather than 10 because one decimal would round 9.96 to "10.0"; this way it
    // prints as "10".
    return v * k >= 9.95f ? fmt::format("{:.0f}", v * k) : fmt::format("{:.1f}", v * k);
  };
  return fmt::format("{} × {} × {} {}", n(s.x), n(s.y), n(s.z), cm ? "cm" : "m");
}

}  // namespace

// Keeps a reference to the app and a plain pointer to the result, which Update and Finish write
// to, so both must outlive this component.
SheetCapture::SheetCapture(eng::App& app, SheetPlan plan, TileMetrics metrics, std::string outPath,
                           SheetResult* result)
    : app_(app), plan_(std::move(plan)), m_(metrics), outPath_(std::move(outPath)), result_(result) {}

void SheetCapture::Start() {
  // One gutter leads and one follows each tile: with the default metrics six columns take 6 + 6 *
  // 246 = 1482 pixels.
  image_ = std::make_unique<SheetImage>(m_.gutter + plan_.columns * (m_.width + m_.gutter),
                                        m_.gutter + plan_.rows * (m_.height + m_.gutter), kSheetBackground);
  BuildStage();
}

void SheetCapture::BuildStage() {
  eng::World& w = world();
  cameraObj_ = w.Create("SheetCamera");
  camera_ = cameraObj_->AddComponent<eng::Camera>();
  // Must equal the fovDeg default in ViewAngles, which Show leaves unset; a different value here
  // would make models overflow or underfill their tiles.
  camera_->fieldOfView = 30;
  camera_->clearTop = kBackdropTop;
  camera_->clearBottom = kBackdropBottom;
  // Sun from above the camera's shoulder: the faces towards the camera lit, the sides shaded.
  eng::GameObject* sun = w.Create("SheetLight");
  auto* light = sun->AddComponent<eng::Light>();
  light->intensity = 0.9f;
  light->ambient = eng::Color(0.5f, 0.5f, 0.55f, 1);
  sun->transform.SetLocalEulerAngles({50, 20, 0});

  // The canvas keeps the reference area visible; lay it out in tile pixels.
  const float s = eng::Canvas::ExpandScale(m_.width, m_.height);
  // Turns tile pixels into canvas units: at a scale of 0.25 the 54 pixel label band is 216 units
  // high.
  auto px = [s](float v) { return v / s; };
  eng::Canvas* canvas = eng::ui::MakeCanvas(w, "SheetCanvas");
  eng::GameObject* root = canvas->gameObject();

  labelPanel_ = eng::ui::MakePanel(root, "Label", eng::ui::Place::BottomBand(px(m_.label)), kLabel);
  label_ = labelPanel_->gameObject();
  eng::ui::MakePanel(label_, "Rule", eng::ui::Place::TopBand(px(1)), kBackdropBottom);
  name_ =
      eng::ui::MakeText(label_, "Name", eng::ui::Place::TopBand(px(26), px(4), px(8)), "",
                        {.size = px(16), .color = kInk, .bold = true, .bestFit = true, .minSize = px(11)});
  modelId_ = eng::ui::MakeText(label_, "ModelId", eng::ui::Place::BottomBand(px(18), px(5), px(8)), "",
                               {.size = px(12), .color = kMuted});
  // Over the picture's top corners: the model's size, and a tag when it is a stand-in.
  size_ = eng::ui::MakeText(root, "Size", eng::ui::Place::TopBand(px(16), px(4), px(7)), "",
                            {.size = px(11), .color = kMuted, .align = eng::TextAnchor::MiddleRight});
  placeholderTag_ =
      eng::ui::MakeText(root, "Placeholder", eng::ui::Place::TopBand(px(16), px(4), px(7)), "placeholder",
                        {.size = px(11), .color = kLoss, .bold = true, .align = eng::TextAnchor::MiddleLeft});

  heading_ = eng::ui::MakePanel(root, "Heading", eng::ui::Place::Fill(), kHeading)->gameObject();
  title_ = eng::ui::MakeText(heading_, "Title", eng::ui::Place::Fill(px(14), px(14), px(60), px(120)), "",
                             {.size = px(30),
                              .color = eng::Color::White(),
                              .bold = true,
                              .wrap = true,
                              .bestFit = true,
                              .minSize = px(18)});
  count_ = eng::ui::MakeText(heading_, "Count", eng::ui::Place::BottomBand(px(24), px(84), px(14)), "",
                             {.size = px(17), .color = eng::Color::White().WithAlpha(0.85f)});
  placeholders_ =
      eng::ui::MakeText(heading_, "Placeholders", eng::ui::Place::BottomBand(px(24), px(56), px(14)), "",
                        {.size = px(15), .color = kGold, .bold = true});
}

// The first call finds current_ at -1, so it captures nothing and shows tile 0. A tile shown in
// frame n is captured in frame n + 2, and the same call then shows the next one. An empty plan
// goes straight to Finish.
void SheetCapture::Update() {
  // Without this an Update arriving after Finish would write the file again.
  if (done_) return;
  if (current_ >= 0) {
    if (++age_ < kSettleFrames) return;
    // Has to run before Show replaces the stage. A failed tile is not retried: its place keeps the
    // background colour and the count stays lower.
    if (Capture(plan_.tiles[size_t(current_)])) ++result_->captured;
  }
  if (++current_ >= int(plan_.tiles.size())) {
    Finish();
    return;
  }
  age_ = 0;
  Show(plan_.tiles[size_t(current_)]);
}

void SheetCapture::Show(const SheetTile& tile) {
  if (model_) world().Destroy(model_);
  // Heading tiles build no model, so a stale pointer would be destroyed a second time by the next
  // Show or by Finish.
  model_ = nullptr;
  const bool item = tile.kind == SheetTile::Kind::Item;
  cameraObj_->SetActive(item);
  label_->SetActive(item);
  size_->gameObject()->SetActive(item);
  placeholderTag_->gameObject()->SetActive(item && tile.placeholder);
  heading_->SetActive(!item);
  if (!item) {
    title_->text = tile.title;
    count_->text = fmt::format("{} item{}", tile.items, tile.items == 1 ? "" : "s");
    // The text object is shared by all headings, so a count of zero must clear what the last
    // heading wrote.
    placeholders_->text = tile.placeholders ? fmt::format("{} placeholder{}", tile.placeholders,
                                                          tile.placeholders == 1 ? "" : "s")
                                            : "";
    return;
  }
  model_ = tt::ItemModels::Build(tile.modelId, world());
  const eng::Bounds3 b = eng::ModelKit::WorldBounds(model_);
  // Top edge of the label band in device coordinates: 54 of 280 pixels gives -1 + 108 / 280, about
  // -0.61. The model's region starts 0.09 above that, so the label never covers it.
  const float bandTop = -1.f + 2.f * float(m_.label) / float(m_.height);
  const TileView v = FrameBounds(b, {.aspect = float(m_.width) / float(m_.height)},
                                 {.left = -0.86f, .right = 0.86f, .bottom = bandTop + 0.09f, .top = 0.84f});
  cameraObj_->transform.localPosition = v.position;
  cameraObj_->transform.localRotation = v.rotation;
  // The clip planes follow each model's size, since one fixed pair would not suit both a ring and
  // a skyscraper.
  camera_->nearClip = v.nearClip;
  camera_->farClip = v.farClip;

  name_->text = tile.title;
  modelId_->text = tile.modelId;
  modelId_->color = tile.placeholder ? kLoss : kMuted;
  // FrameBounds still returns a usable view for empty bounds, by framing a 1 m box, so only the
  // text tells that nothing was measured.
  size_->text = b.empty ? "no mesh" : FormatSize(b.Size());
  labelPanel_->color = tile.placeholder ? kLabelMissing : kLabel;
}

bool SheetCapture::Capture(const SheetTile& tile) {
  std::vector<uint8_t> rgba;
  int w = 0, h = 0;
  if (!app_.ReadFrame(rgba, w, h)) {
    eng::Log::Error("model sheet: no frame to read for \"{}\"", tile.title);
    return false;
  }
  // Paste clips at the sheet's edge and not at the tile's, so a larger frame would spill over its
  // neighbours.
  if (w != m_.width || h != m_.height) {
    eng::Log::Error("model sheet: the frame is {}x{}, a tile {}x{}", w, h, m_.width, m_.height);
    return false;
  }
  // The tile in column 2, row 0 lands at x = 6 + 2 * 246 = 498, y = 6.
  image_->Paste(rgba, w, h, m_.gutter + tile.column * (m_.width + m_.gutter),
                m_.gutter + tile.row * (m_.height + m_.gutter));
  return true;
}

void SheetCapture::Finish() {
  done_ = true;
  if (model_) world().Destroy(model_);
  model_ = nullptr;
  // Stored before Quit, so the outcome is in place when the app ends; a failed write still ends
  // the run.
  result_->written = image_->Write(outPath_);
  app_.Quit();
}

}  // namespace sheet
