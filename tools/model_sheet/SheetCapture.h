#pragma once
// Steps through a sheet plan one tile per few frames: puts the tile's model (or heading) on a
// small stage of camera, light and label, lets it settle, reads the rendered frame back and
// pastes it into the sheet. When the last tile is in, writes the PNG and ends the app.
#include <memory>
#include <string>

#include "engine/app/App.h"
#include "engine/core/Component.h"
#include "tools/model_sheet/SheetImage.h"
#include "tools/model_sheet/SheetPlan.h"

namespace eng {
class Camera;
class Image;
class Text;
}  // namespace eng

namespace sheet {

// Pixel sizes of one tile (the app's frame), of the label band at its bottom and of the gaps
// between tiles.
struct TileMetrics {
  int width = 240, height = 280;
  int label = 54;
  int gutter = 6;
};

// What the run did, read by main once the app is done.
struct SheetResult {
  int captured = 0;
  bool written = false;
};

class SheetCapture : public eng::Component {
 public:
  // Frames a tile lives before its picture is taken: new objects start and update once first.
  static constexpr int kSettleFrames = 2;

  SheetCapture(eng::App& app, SheetPlan plan, TileMetrics metrics, std::string outPath, SheetResult* result);
  void Start() override;
  void Update() override;

 private:
  void BuildStage();
  void Show(const SheetTile& tile);
  bool Capture(const SheetTile& tile);
  void Finish();

  eng::App& app_;
  SheetPlan plan_;
  TileMetrics m_;
  std::string outPath_;
  SheetResult* result_;
  std::unique_ptr<SheetImage> image_;
  int current_ = -1;  // tile on stage
  int age_ = 0;       // frames it has been there
  bool done_ = false;

  eng::GameObject* cameraObj_ = nullptr;
  eng::Camera* camera_ = nullptr;
  eng::GameObject* model_ = nullptr;
  eng::GameObject* label_ = nullptr;
  eng::GameObject* heading_ = nullptr;
  eng::Text *name_ = nullptr, *modelId_ = nullptr, *size_ = nullptr;
  eng::Text* placeholderTag_ = nullptr;
  eng::Text *title_ = nullptr, *count_ = nullptr, *placeholders_ = nullptr;
  eng::Image* labelPanel_ = nullptr;
};

}  // namespace sheet
