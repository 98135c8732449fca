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
#include <vector>

#include "engine/render/FrameData.h"
#include "engine/render/gles3/GlProgram.h"

namespace eng {

class GlesUiPass {
 public:
  // GL texture of a TextureId; 0 when the id is unknown (its commands are skipped).
  using TextureLookup = std::function<GLuint(TextureId)>;

  bool Create(std::string& err);
  void Release();
  bool ready() const { return programs_[0].valid(); }

  // Draws the batch over the bound framebuffer, whose viewport is viewW x viewH pixels;
  // batch coordinates are scaled from targetW x targetH when the two differ.
  void Draw(const UIBatch& batch, int viewW, int viewH, const TextureLookup& textures);
  // Fills the viewport with a vertical gradient, without blending; behindDepth only fills
  // pixels whose depth is still the cleared far plane.
  void DrawGradient(const Color& top, const Color& bottom, bool behindDepth = false);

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
  void SplitRuns(const UIBatch& batch, const TextureLookup& textures);
  void UseVariant(int variant, float scaleX, float scaleY, float z);
  void Upload(GLuint buffer, GLenum target, const void* data, size_t bytes, size_t& capacity);
  void BindVertexLayout();

  GlProgram programs_[kVariants];
  GLint uScale_[kVariants] = {-1, -1, -1, -1}, uZ_[kVariants] = {-1, -1, -1, -1};
  GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
  size_t vboCapacity_ = 0, iboCapacity_ = 0;
  GLuint bgVao_ = 0, bgVbo_ = 0;
  Color bgTop_, bgBottom_;
  bool bgValid_ = false;
  bool warnedBadBatch_ = false, warnedUnknownTexture_ = false;
  std::vector<Run> runs_;  // scratch, reused every draw
};

}  // namespace eng
