#pragma once
// Draws UI batches into the bound framebuffer (the screen or a canvas texture) and the
// background gradient. One buffer upload per batch; one draw per command, or per run of
// commands that follow each other with the same texture, clip and shader.
//
// Shapes: with radius >= 0 a vertex carries a rounded rectangle (centre-relative position
// lx, ly; half size hw, hh; corner radius; softness). Coverage is 50 % on the outline and
// falls smoothly from 1 at softness/2 inside to 0 at softness/2 outside, so softness ~1 px
// antialiases an edge and a large softness blurs a drop shadow (its quad must reach
// softness/2 beyond the shape).
#include <GLES3/gl3.h>

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/FrameData.h"
#include "engine/render/gles3/GlProgram.h"
#include "engine/render/gles3/GlesStillLayer.h"

namespace eng {

class GlesUiPass {
 public:
  // GL texture of a TextureId; 0 when the id is unknown (its commands are skipped).
  using TextureLookup = std::function<GLuint(TextureId)>;

  bool Create(std::string& err);
  void Release();
  bool ready() const { return programs_[0].valid(); }

  // Which commands of a screen batch Draw draws: all, or those of the layers Prepare put them
  // in (bits): still (under nothing that moves, for the still layer), overlay (unchanged but
  // over something that moves in 3D, for the overlay layer), live (the others).
  enum class Part { All = 0, Still = 1, Overlay = 2, Live = 4, OverlayAndLive = 6 };
  // What Prepare found, besides the live rectangles.
  struct Layers {
    uint64_t stillKey = 0, overlayKey = 0;
    size_t still = 0, overlay = 0, total = 0;  // widgets
    ScreenRect overlayArea;                    // pixels, y down
  };
  // For the still and overlay layers (see GlesStillLayer): keys the batch's widgets (its
  // pieces) and puts each in a layer by the rules of WidgetPlanner, given live (the screen
  // rectangles of what moves underneath); live widgets' rectangles are added to it. Every
  // command's texture is looked up, so the images stay in use.
  Layers Prepare(const UIBatch& batch, int viewW, int viewH, const TextureLookup& textures,
                 std::vector<ScreenRect>& live);
  // Draws the batch over the bound framebuffer, whose viewport is viewW x viewH pixels;
  // batch coordinates are scaled from targetW x targetH when the two differ. Part other than
  // All uses the marks of the last Prepare of this batch; upsideDown flips y (still layer).
  // source tells batches apart that are drawn every frame (0: the screen's; a world canvas's
  // key): each keeps buffers of its own, so one frame sends each only what changed in it.
  void Draw(const UIBatch& batch, int viewW, int viewH, const TextureLookup& textures, Part part = Part::All,
            bool upsideDown = false, uint64_t source = 0);
  // Fills the viewport with a vertical gradient, without blending; behindDepth only fills
  // pixels whose depth is still the cleared far plane.
  void DrawGradient(const Color& top, const Color& bottom, bool behindDepth = false, bool upsideDown = false);
  // Lays a viewport-sized texture with premultiplied alpha over the part of the viewport where
  // the last Prepare's overlay widgets are (the overlay layer).
  void DrawOverlay(GLuint texture, int viewW, int viewH);
  // Call once per frame before the first Draw: batches may have changed since the last one.
  void BeginFrame();

 private:
  // Program variants: bit 0 samples a texture, bit 1 tests shapes.
  static constexpr int kTextured = 1, kShaped = 2, kVariants = 4;

  // Indices [first, first + count) drawn with one program, texture and clip (of batch.cmds[cmd]).
  struct Run {
    uint32_t first, count;
    GLuint texture;
    int variant;
    uint32_t cmd;
  };
  // The triangle starting at firstIndex carries a shape.
  static bool Shaped(const UIBatch& batch, uint32_t firstIndex);
  // Indices [first, first + count) of batch.cmds[cmd]: one widget, for the still layer.
  struct Piece {
    uint32_t first, count, cmd;
    Part layer;
  };
  void SplitRuns(const UIBatch& batch, const TextureLookup& textures, Part part);
  // Adds indices [from, to) of command c as runs, split where the shape test starts or stops.
  void AddRuns(const UIBatch& batch, uint32_t c, GLuint tex, uint32_t from, uint32_t to);
  // Batch pixels (x right, y down) to clip space: scaled, then shifted by offset.
  void UseVariant(int variant, Vec2 scale, Vec2 offset, float z);
  void BindVertexLayout();

  GlProgram programs_[kVariants];
  GLint uScale_[kVariants] = {-1, -1, -1, -1}, uOffset_[kVariants] = {-1, -1, -1, -1};
  GLint uZ_[kVariants] = {-1, -1, -1, -1};
  // A batch's vertex and index buffers, what they hold, and the batch they were filled from
  // this frame.
  struct Buffers {
    GLuint vao = 0, vbo = 0, ibo = 0;
    size_t vboCapacity = 0, iboCapacity = 0;
    std::vector<uint8_t> vboHolds, iboHolds;
    const UIBatch* uploaded = nullptr;
    uint64_t usedFrame = 0;
  };
  bool MakeBuffers(Buffers& b);
  static void ReleaseBuffers(Buffers& b);
  Buffers screen_;
  std::unordered_map<uint64_t, Buffers> canvasBuffers_;  // by canvas key
  uint64_t frame_ = 0;
  GLuint bgVao_ = 0, bgVbo_ = 0;
  Color bgTop_, bgBottom_;
  bool bgValid_ = false;
  bool warnedBadBatch_ = false, warnedUnknownTexture_ = false;
  std::vector<Run> runs_;                          // scratch, reused every draw
  std::vector<Piece> pieces_;                      // of the last prepared batch
  WidgetPlanner planner_;
  ScreenRect overlayArea_;
  std::vector<ScreenRect> overlayBoxes_;  // the overlay's disjoint boxes, pixels, y down
  std::vector<UIVertex> overlayQuads_;    // DrawOverlay's scratch
  size_t bgCapacity_ = 0;                 // bytes of bgVbo_
};

}  // namespace eng
