/*
 * Draws UI batches with four variants of one shader, and sorts their widgets into still, overlay
 * and live parts so that the first two can be cached. Prepare cuts a batch into pieces, gives each
 * a layer and returns a key for each cached picture. Draw then uploads the batch and draws the
 * chosen part as runs of triangles, reading the pieces of the last Prepare unless it draws all.
 * DrawOverlay lays the cached overlay texture over the boxes that Prepare found. BeginFrame must
 * come before a frame's draws, as it makes the buffers be compared with their batches again.
 */
#include "engine/render/gles3/GlesUiPass.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/core/Log.h"
#include "engine/render/gles3/GlTally.h"
#include "engine/render/gles3/GlUpload.h"

namespace eng {
namespace {
// One source, four programs: a draw only pays for the texture fetch and the shape test it
// uses, which keeps plain quads and text on the rasteriser's cheap paths.
const char* kVs = R"(
in vec2 a_pos;
in vec2 a_uv;
in vec4 a_col;
in vec2 a_local;
in vec4 a_shape;
uniform vec2 u_scale;
uniform vec2 u_offset;
uniform float u_z;
out mediump vec4 v_col;
#if TEXTURED
out highp vec2 v_uv;
#endif
#if SHAPED
out highp vec2 v_local;
flat out highp vec4 v_shape;
#endif
void main() {
  v_col = a_col;
#if TEXTURED
  v_uv = a_uv;
#endif
#if SHAPED
  v_local = a_local;
  v_shape = a_shape;
#endif
  gl_Position = vec4(a_pos * u_scale + u_offset, u_z, 1.0);
}
)";

// Texture x colour, then the rounded-rectangle coverage when the vertex carries a shape.
const char* kFs = R"(
precision mediump float;
in mediump vec4 v_col;
#if TEXTURED
uniform sampler2D u_tex;
in highp vec2 v_uv;
#endif
#if SHAPED
in highp vec2 v_local;
flat in highp vec4 v_shape;
#endif
out vec4 o_color;
void main() {
  vec4 c = v_col;
#if TEXTURED
  c *= texture(u_tex, v_uv);
#endif
#if SHAPED
  if (v_shape.z >= 0.0) {
    highp float r = min(v_shape.z, min(v_shape.x, v_shape.y));
    highp vec2 q = abs(v_local) - v_shape.xy + r;
    highp float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
    float t = clamp(0.5 - d / max(v_shape.w, 0.0001), 0.0, 1.0);
    c.a *= t * t * (3.0 - 2.0 * t);
  }
#endif
  o_color = c;
}
)";

// The two commands clip the same way.
bool SameClip(const UIDrawCmd& a, const UIDrawCmd& b) {
  // Without a scissor the rectangle fields mean nothing, so they are not compared.
  return a.scissor == b.scissor &&
         (!a.scissor || (a.sx == b.sx && a.sy == b.sy && a.sw == b.sw && a.sh == b.sh));
}

// The sum is made in size_t so that a large firstIndex does not wrap in 32 bits and pass. A
// command at index 6 with 6 indices needs a list of at least 12.
bool Drawable(const UIDrawCmd& cmd, size_t indices) {
  return cmd.indexCount > 0 && size_t(cmd.firstIndex) + cmd.indexCount <= indices;
}

// The radius of -1 means "no shape" to both Shaped and the fragment shader.
UIVertex Corner(float x, float y, const Color& c) {
  return UIVertex{x, y, 0, 0, c.PackRGBA8(), 0, 0, 0, 0, -1, 0};
}
}  // namespace

bool GlesUiPass::Create(std::string& err) {
  if (ready()) return true;
  // The bits of v are the variant: kTextured | kShaped compiles with both defines at 1, and 0 with
  // neither. AddRuns builds the same number to pick a program.
  for (int v = 0; v < kVariants; ++v) {
    const std::string defines = fmt::format("#version 300 es\n#define TEXTURED {}\n#define SHAPED {}\n",
                                            (v & kTextured) ? 1 : 0, (v & kShaped) ? 1 : 0);
    GlProgram& p = programs_[v];
    // The names stand in the order of the locations 0 to 4 that BindVertexLayout fills; keep the
    // two in step.
    if (!p.Build("ui", (defines + kVs).c_str(), (defines + kFs).c_str(),
                 {"a_pos", "a_uv", "a_col", "a_local", "a_shape"}, err)) {
      Release();
      return false;
    }
    uScale_[v] = p.Uniform("u_scale");
    uOffset_[v] = p.Uniform("u_offset");
    uZ_[v] = p.Uniform("u_z");
    if (v & kTextured) {
      // glUniform1i acts on the program in use. Draw and DrawOverlay bind their textures to unit 0
      // to match.
      glUseProgram(p.id());
      glUniform1i(p.Uniform("u_tex"), 0);
    }
  }

  MakeBuffers(screen_);

  glGenVertexArrays(1, &bgVao_);
  glGenBuffers(1, &bgVbo_);
  glBindVertexArray(bgVao_);
  glBindBuffer(GL_ARRAY_BUFFER, bgVbo_);
  glBufferData(GL_ARRAY_BUFFER, 4 * sizeof(UIVertex), nullptr, GL_STATIC_DRAW);
  bgCapacity_ = 4 * sizeof(UIVertex);
  // Attribute pointers remember the buffer bound at this moment, so bgVbo_ has to be bound before
  // this call.
  BindVertexLayout();
  glBindVertexArray(0);
  // The buffer has storage but no corners yet; this makes the first DrawGradient fill it.
  bgValid_ = false;
  return true;
}

// The index buffer binding is part of the vertex array's state, so Draw gets it back by binding
// the vertex array alone. The new vertex array stays bound on return.
bool GlesUiPass::MakeBuffers(Buffers& b) {
  glGenVertexArrays(1, &b.vao);
  glGenBuffers(1, &b.vbo);
  glGenBuffers(1, &b.ibo);
  glBindVertexArray(b.vao);
  glBindBuffer(GL_ARRAY_BUFFER, b.vbo);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.ibo);
  BindVertexLayout();
  return b.vao != 0;
}

void GlesUiPass::ReleaseBuffers(Buffers& b) {
  GLuint buffers[] = {b.vbo, b.ibo};
  glDeleteBuffers(2, buffers);
  glDeleteVertexArrays(1, &b.vao);
  // Clears the recorded capacity and contents along with the names, so that new buffers are not
  // taken for already filled.
  b = Buffers{};
}

void GlesUiPass::BeginFrame() {
  ++frame_;
  // Draw recognises a batch by its address, and a batch refilled in place keeps that address.
  // Forgetting it here forces a new comparison each frame.
  screen_.uploaded = nullptr;
  for (auto it = canvasBuffers_.begin(); it != canvasBuffers_.end();) {
    it->second.uploaded = nullptr;
    // A canvas not drawn for a while (gone with its scene) lets its buffers go.
    if (it->second.usedFrame + 600 < frame_) {
      ReleaseBuffers(it->second);
      it = canvasBuffers_.erase(it);
    } else {
      ++it;
    }
  }
}

void GlesUiPass::BindVertexLayout() {
  const GLsizei stride = sizeof(UIVertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(UIVertex, x));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(UIVertex, u));
  glEnableVertexAttribArray(2);
  // Normalised: the bytes 0 to 255 reach the shader as 0.0 to 1.0.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, (void*)offsetof(UIVertex, color));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(UIVertex, lx));
  glEnableVertexAttribArray(4);
  // Reads four floats in a row from hw on. The shader takes them as half size (x, y), corner
  // radius (z) and edge softness (w), so their order in UIVertex matters.
  glVertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(UIVertex, hw));
}

// GL ignores the name 0 when deleting, so this also cleans up after a Create that failed halfway.
// Create can build everything again afterwards.
void GlesUiPass::Release() {
  for (GlProgram& p : programs_) p.Release();
  ReleaseBuffers(screen_);
  for (auto& [key, b] : canvasBuffers_) ReleaseBuffers(b);
  canvasBuffers_.clear();
  glDeleteBuffers(1, &bgVbo_);
  glDeleteVertexArrays(1, &bgVao_);
  bgVao_ = bgVbo_ = 0;
  bgValid_ = false;
}

// Looks at one vertex and takes it to speak for the whole triangle. The index is not checked here;
// Draw has checked the batch's indices before any run is built.
bool GlesUiPass::Shaped(const UIBatch& batch, uint32_t firstIndex) {
  return batch.vertices[batch.indices[firstIndex]].radius >= 0;
}

void GlesUiPass::AddRuns(const UIBatch& batch, uint32_t c, GLuint tex, uint32_t from, uint32_t to) {
  const UIDrawCmd& cmd = batch.cmds[c];
  const int textured = cmd.texture != 0 ? kTextured : 0;
  // Only whole triangles count: 8 indices from 0 end at 6.
  const uint32_t end = from + (to - from) / 3 * 3;
  // A widget's plain parts and shaped parts (corners, edges) draw with different programs.
  for (uint32_t i = from; i < end;) {
    const bool shaped = Shaped(batch, i);
    uint32_t j = i + 3;
    while (j < end && Shaped(batch, j) == shaped) j += 3;
    const int variant = textured | (shaped ? kShaped : 0);
    // Fetched again each time round because push_back may move the runs. Only the newest run is
    // considered, which keeps the drawing order: plain 0-12, shaped 12-30 and plain 30-36 stay
    // three runs.
    Run* last = runs_.empty() ? nullptr : &runs_.back();
    // Runs that continue each other with the same texture, clip and program become one draw.
    if (last && last->texture == tex && last->variant == variant && last->first + last->count == i &&
        SameClip(batch.cmds[last->cmd], cmd))
      last->count += j - i;
    else
      runs_.push_back({i, j - i, tex, variant, c});
    i = j;
  }
}

void GlesUiPass::SplitRuns(const UIBatch& batch, const TextureLookup& textures, Part part) {
  runs_.clear();
  const size_t indices = batch.indices.size();
  // True with tex 0 means an untextured command, while false means the lookup found nothing and
  // the command is skipped. The warning is logged once, not each frame.
  auto texture = [&](const UIDrawCmd& cmd, GLuint& tex) {
    tex = 0;
    if (cmd.texture == 0 || (tex = textures(cmd.texture)) != 0) return true;
    if (!warnedUnknownTexture_) Log::Warn("ui draw skipped: unknown texture {}", cmd.texture);
    warnedUnknownTexture_ = true;
    return false;
  };
  GLuint tex = 0;
  // Works from the commands alone, so a batch can be drawn whole without a Prepare.
  if (part == Part::All) {
    for (uint32_t c = 0; c < batch.cmds.size(); ++c) {
      const UIDrawCmd& cmd = batch.cmds[c];
      if (Drawable(cmd, indices) && texture(cmd, tex))
        AddRuns(batch, c, tex, cmd.firstIndex, cmd.firstIndex + cmd.indexCount);
    }
    return;
  }
  for (const Piece& piece : pieces_) {
    // Parts are bits, so one call can ask for several layers. The pieces must come from a Prepare
    // of this same batch; the range check covers only the command number.
    if (!(int(piece.layer) & int(part)) || piece.cmd >= batch.cmds.size()) continue;
    if (texture(batch.cmds[piece.cmd], tex))
      AddRuns(batch, piece.cmd, tex, piece.first, piece.first + piece.count);
  }
}

// Uniform values belong to each program, so they are set again at every switch.
void GlesUiPass::UseVariant(int variant, Vec2 scale, Vec2 offset, float z) {
  glUseProgram(programs_[variant].id());
  glUniform2f(uScale_[variant], scale.x, scale.y);
  glUniform2f(uOffset_[variant], offset.x, offset.y);
  glUniform1f(uZ_[variant], z);
}

GlesUiPass::Layers GlesUiPass::Prepare(const UIBatch& batch, int viewW, int viewH,
                                       const TextureLookup& textures, std::vector<ScreenRect>& live) {
  // Batch units to view pixels: a target 960 wide in a view of 1920 gives 2. A target size of 0
  // means the batch is already in view pixels.
  const float sx = float(viewW) / float(batch.targetW > 0 ? batch.targetW : viewW);
  const float sy = float(viewH) / float(batch.targetH > 0 ? batch.targetH : viewH);
  const size_t indices = batch.indices.size(), vertices = batch.vertices.size();
  pieces_.clear();
  planner_.BeginFrame();
  Hasher picture, overlay;
  // The view size is part of both keys, so a resize changes them even when no widget does.
  picture.Add(viewW);
  picture.Add(viewH);
  overlay.Add(viewW);
  overlay.Add(viewH);
  for (uint32_t c = 0; c < batch.cmds.size(); ++c) {
    const UIDrawCmd& cmd = batch.cmds[c];
    if (cmd.texture) textures(cmd.texture);  // keeps the image in use on frames that reuse the layer
    if (!Drawable(cmd, indices)) continue;
    // The command's widgets: from its first index and from each piece start inside it.
    const uint32_t end = cmd.firstIndex + cmd.indexCount;
    // Relies on batch.pieces being sorted. With a command over indices 30 to 90 and pieces
    // starting at 0, 48 and 72, the loop yields 30-48, 48-72 and 72-90.
    auto p = std::upper_bound(batch.pieces.begin(), batch.pieces.end(), cmd.firstIndex);
    for (uint32_t from = cmd.firstIndex; from < end;) {
      while (p != batch.pieces.end() && *p <= from) ++p;
      // The piece that starts at or before `from`.
      const size_t index = static_cast<size_t>(p - batch.pieces.begin());
      // Widget 0 stands for "not known": the last piece start lies before this command, as for
      // 30-48 in that example, or has no widget listed.
      const uint64_t widget = index > 0 && batch.pieces[index - 1] >= cmd.firstIndex &&
                                      index - 1 < batch.pieceWidgets.size()
                                  ? batch.pieceWidgets[index - 1]
                                  : 0;
      const uint32_t to = p != batch.pieces.end() && *p < end ? *p : end;
      Piece piece{from, to - from, c, Part::Live};
      // Moved on before the checks below, whose continue would otherwise repeat the same piece
      // forever.
      from = to;
      uint32_t lo = UINT32_MAX, hi = 0;
      for (uint32_t i = piece.first; i < piece.first + piece.count; ++i) {
        lo = std::min(lo, batch.indices[i]);
        hi = std::max(hi, batch.indices[i]);
      }
      if (hi >= vertices) continue;  // Draw refuses such a batch
      Hasher key;
      key.Add(cmd.texture);
      key.Add(cmd.scissor);
      if (cmd.scissor) {
        const int clip[4] = {cmd.sx, cmd.sy, cmd.sw, cmd.sh};
        key.Add(clip);
      }
      // Hashes the whole vertex range that the piece spans, so a change of position, colour or
      // shape gives another key.
      key.Bytes(&batch.vertices[lo], size_t(hi - lo + 1) * sizeof(UIVertex));
      ScreenRect r{1e30f, 1e30f, -1e30f, -1e30f};
      for (uint32_t i = piece.first; i < piece.first + piece.count; ++i) {
        // Indices count from the piece's lowest vertex: 40, 41, 42 and 80, 81, 82 both hash as 0,
        // 1, 2. A widget keeps its key when others before it in the batch grow or shrink.
        const uint32_t rel = batch.indices[i] - lo;
        key.Add(rel);
        const UIVertex& v = batch.vertices[batch.indices[i]];
        r = {std::min(r.x0, v.x), std::min(r.y0, v.y), std::max(r.x1, v.x), std::max(r.y1, v.y)};
      }
      // One pixel of margin takes in borders that fall between pixels: x from 10 to 20 at scale 2
      // becomes 19 to 41. The clip comes after it, so the margin cannot reach outside the scissor.
      r = {r.x0 * sx - 1, r.y0 * sy - 1, r.x1 * sx + 1, r.y1 * sy + 1};
      if (cmd.scissor) {
        r.x0 = std::max(r.x0, float(cmd.sx) * sx);
        r.y0 = std::max(r.y0, float(cmd.sy) * sy);
        r.x1 = std::min(r.x1, float(cmd.sx + cmd.sw) * sx);
        r.y1 = std::min(r.y1, float(cmd.sy + cmd.sh) * sy);
      }
      // Live pieces add to neither key, so a moving widget does not by itself change the key of a
      // cached picture.
      switch (planner_.Place(widget, key.h, r, live)) {
        case WidgetPlanner::Layer::Still:
          piece.layer = Part::Still;
          picture.Add(key.h);
          break;
        case WidgetPlanner::Layer::Overlay:
          piece.layer = Part::Overlay;
          overlay.Add(key.h);
          break;
        case WidgetPlanner::Layer::Live:
          break;
      }
      pieces_.push_back(piece);
    }
  }
  Layers layers;
  layers.total = pieces_.size();
  for (const Piece& p : pieces_) {
    layers.still += p.layer == Part::Still;
    layers.overlay += p.layer == Part::Overlay;
  }
  layers.stillKey = picture.h;
  layers.overlayKey = overlay.h;
  const std::vector<ScreenRect>& overlayRects = planner_.overlayRects();
  // Starts inside out so that the first rectangle replaces it. With no overlay widgets it stays
  // that way, x0 greater than x1.
  ScreenRect area{1e30f, 1e30f, -1e30f, -1e30f};
  for (const ScreenRect& r : overlayRects)
    area = {std::min(area.x0, r.x0), std::min(area.y0, r.y0), std::max(area.x1, r.x1),
            std::max(area.y1, r.y1)};
  layers.overlayArea = overlayArea_ = area;
  // The overlay is laid over the screen box by box: widgets apart (a money pill at the top, a
  // button at the bottom) do not cost a copy of everything between them. Boxes that touch are
  // merged, so no pixel is blended twice.
  overlayBoxes_ = overlayRects;
  // A merged box can reach one that was clear before, so the search starts over after each merge.
  // In one row, 0-10, 20-30 and 5-25 first become 0-25 and 20-30, then 0-30.
  for (bool merged = true; merged;) {
    merged = false;
    for (size_t i = 0; i < overlayBoxes_.size() && !merged; ++i)
      for (size_t j = i + 1; j < overlayBoxes_.size() && !merged; ++j) {
        ScreenRect& a = overlayBoxes_[i];
        const ScreenRect& b = overlayBoxes_[j];
        if (!a.Overlaps(b)) continue;
        a = {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
        // b refers to the erased element and must not be read after this; the merged flag also
        // ends both loops, whose indices no longer fit.
        overlayBoxes_.erase(overlayBoxes_.begin() + std::ptrdiff_t(j));
        merged = true;
      }
  }
  planner_.EndFrame();
  return layers;
}

void GlesUiPass::Draw(const UIBatch& batch, int viewW, int viewH, const TextureLookup& textures, Part part,
                      bool upsideDown, uint64_t source) {
  if (!ready() || batch.cmds.empty() || batch.indices.empty() || batch.vertices.empty()) return;
  // Checks the whole list, whichever part is drawn: an index past the end would make both Shaped
  // and the GPU read outside the vertices.
  const uint32_t maxIndex = *std::max_element(batch.indices.begin(), batch.indices.end());
  if (maxIndex >= batch.vertices.size()) {
    if (!warnedBadBatch_)
      Log::Error("ui batch skipped: index {} past {} vertices", maxIndex, batch.vertices.size());
    warnedBadBatch_ = true;
    return;
  }
  const float tw = float(batch.targetW > 0 ? batch.targetW : viewW);
  const float th = float(batch.targetH > 0 ? batch.targetH : viewH);
  const float sx = float(viewW) / tw, sy = float(viewH) / th;

  Buffers* own = &screen_;
  // Each source keeps buffers of its own, so batches drawn in turn do not overwrite each other and
  // unchanged data can stay on the GPU.
  if (source != 0) {
    own = &canvasBuffers_[source];
    if (!own->vao && !MakeBuffers(*own)) return;
  }
  own->usedFrame = frame_;
  // Bound before the upload because binding an index buffer changes whichever vertex array is
  // current.
  glBindVertexArray(own->vao);
  // Once a frame per batch, and then only what changed since its buffers were last filled.
  if (&batch != own->uploaded) {
    glupload::Changed(own->vbo, GL_ARRAY_BUFFER, batch.vertices.data(), batch.vertices.size() * sizeof(UIVertex),
                      own->vboCapacity, own->vboHolds, 16 * 1024);
    glupload::Changed(own->ibo, GL_ELEMENT_ARRAY_BUFFER, batch.indices.data(),
                      batch.indices.size() * sizeof(uint32_t), own->iboCapacity, own->iboHolds, 16 * 1024);
    // Drawing the still and live parts of one batch in the same frame thus uploads once. The batch
    // must not change between those draws.
    own->uploaded = &batch;
  }
  glDisable(GL_DEPTH_TEST);
  // An upside-down target reverses the winding, so culling would drop the quads there.
  glDisable(GL_CULL_FACE);
  // Depth writes stay off and blending stays on after this method; later passes have to set what
  // they need.
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  // Alpha accumulates too, so a canvas texture keeps a usable (premultiplied) alpha.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glActiveTexture(GL_TEXTURE0);

  SplitRuns(batch, textures, part);
  // Maps x from 0 to tw onto -1 to 1. Row 0 goes to 1, the top, or to -1 when the target is upside
  // down.
  const Vec2 scale(2.f / tw, upsideDown ? 2.f / th : -2.f / th), offset(-1.f, upsideDown ? -1.f : 1.f);
  // These mirror the GL state to skip repeated calls. The scissor test is taken to be off on entry
  // and is left off at the end.
  GLuint bound = 0;
  int program = -1;
  bool scissor = false;
  for (const Run& run : runs_) {
    const UIDrawCmd& cmd = batch.cmds[run.cmd];
    if (run.variant != program) UseVariant(program = run.variant, scale, offset, 0.f);
    if (run.texture && run.texture != bound) glBindTexture(GL_TEXTURE_2D, bound = run.texture);
    if (cmd.scissor != scissor) {
      scissor = cmd.scissor;
      scissor ? glEnable(GL_SCISSOR_TEST) : glDisable(GL_SCISSOR_TEST);
    }
    if (scissor) {
      // Top-left origin in batch pixels -> bottom-left origin in viewport pixels (the same
      // numbers when the target is upside down).
      int x0 = int(float(cmd.sx) * sx + 0.5f), x1 = int(float(cmd.sx + cmd.sw) * sx + 0.5f);
      int y0 = int(float(cmd.sy) * sy + 0.5f), y1 = int(float(cmd.sy + cmd.sh) * sy + 0.5f);
      // With a view 600 high at scale 1, a clip at y 100 of height 50 starts at 600 - 150 = 450,
      // or at 100 upside down. Negative sizes are a GL error, hence the clamp to 0.
      glScissor(x0, upsideDown ? y0 : viewH - y1, std::max(x1 - x0, 0), std::max(y1 - y0, 0));
    }
    gltally::Draw(GL_TRIANGLES, GLsizei(run.count));
    // The last argument is a byte offset into the bound index buffer: first index 6 starts at byte
    // 24.
    glDrawElements(GL_TRIANGLES, GLsizei(run.count), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(size_t(run.first) * sizeof(uint32_t)));
  }
  if (scissor) glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(0);
}

void GlesUiPass::DrawGradient(const Color& top, const Color& bottom, bool behindDepth, bool upsideDown) {
  if (!ready()) return;
  glBindVertexArray(bgVao_);
  if (!bgValid_ || !(top == bgTop_) || !(bottom == bgBottom_)) {
    // Unit square, mapped to the whole viewport by u_scale.
    const UIVertex quad[4] = {Corner(0, 0, top), Corner(1, 0, top), Corner(0, 1, bottom),
                              Corner(1, 1, bottom)};
    // The corners stay in the buffer until a colour changes or DrawOverlay reuses it, so a steady
    // background uploads nothing.
    glBindBuffer(GL_ARRAY_BUFFER, bgVbo_);
    glBufferSubData(GL_ARRAY_BUFFER, 0, sizeof quad, quad);
    gltally::Upload(sizeof quad);
    bgTop_ = top;
    bgBottom_ = bottom;
    bgValid_ = true;
  }
  // At the far plane (z = 1) with LEQUAL, pixels already covered by geometry are skipped.
  UseVariant(0, Vec2(2.f, upsideDown ? 2.f : -2.f), Vec2(-1.f, upsideDown ? -1.f : 1.f),
             behindDepth ? 1.f : 0.f);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  if (behindDepth) {
    glEnable(GL_DEPTH_TEST);
    // Depth cleared to 1 equals the quad's own depth, so GL_LESS would reject the empty pixels
    // too.
    glDepthFunc(GL_LEQUAL);
  } else {
    glDisable(GL_DEPTH_TEST);
  }
  gltally::Draw(GL_TRIANGLE_STRIP, 4);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  glBindVertexArray(0);
}

// Uses the boxes of the last Prepare, so it has to follow the Prepare whose overlay the texture
// shows.
void GlesUiPass::DrawOverlay(GLuint texture, int viewW, int viewH) {
  if (!ready() || !texture || viewW <= 0 || viewH <= 0) return;
  // Each box in viewport fractions (y down, as u_scale maps them); the texture's rows run
  // bottom up.
  overlayQuads_.clear();
  for (const ScreenRect& r : overlayBoxes_) {
    // Widened to whole pixels, then cut to the view: 99.5 to 200.2 in a view 800 wide becomes 99
    // to 201, or 0.12375 to 0.25125.
    const float x0 = std::clamp(std::floor(r.x0), 0.f, float(viewW)) / float(viewW);
    const float x1 = std::clamp(std::ceil(r.x1), 0.f, float(viewW)) / float(viewW);
    const float y0 = std::clamp(std::floor(r.y0), 0.f, float(viewH)) / float(viewH);
    const float y1 = std::clamp(std::ceil(r.y1), 0.f, float(viewH)) / float(viewH);
    // Boxes wholly outside the view collapse to nothing in the clamp and are left out.
    if (x1 <= x0 || y1 <= y0) continue;
    const UIVertex c[4] = {Corner(x0, y0, Color::White()), Corner(x1, y0, Color::White()),
                           Corner(x0, y1, Color::White()), Corner(x1, y1, Color::White())};
    // Two triangles that share the corners 1 (top right) and 2 (bottom left).
    for (int k : {0, 1, 2, 2, 1, 3}) {
      UIVertex v = c[k];
      v.u = v.x;
      // The texture covers the whole view, so a position is also its texture coordinate, with y
      // turned round: 0.25 from the top reads at 0.75.
      v.v = 1 - v.y;
      overlayQuads_.push_back(v);
    }
  }
  if (overlayQuads_.empty()) return;
  glBindVertexArray(bgVao_);
  glBindBuffer(GL_ARRAY_BUFFER, bgVbo_);
  const size_t bytes = overlayQuads_.size() * sizeof(UIVertex);
  // Even one box needs 6 vertices, more than the gradient's 4. The buffer keeps its name as it
  // grows, so the vertex array's pointers stay valid.
  if (bytes > bgCapacity_) {
    bgCapacity_ = bytes;
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(bytes), nullptr, GL_DYNAMIC_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), overlayQuads_.data());
  gltally::Upload(bytes);
  bgValid_ = false;  // the gradient uploads its own corners again
  UseVariant(kTextured, Vec2(2.f, -2.f), Vec2(-1.f, 1.f), 0.f);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  // The colours were multiplied by alpha when drawn into the texture: half-opaque red is stored as
  // (0.5, 0, 0, 0.5). GL_ONE adds that 0.5 as it is, where GL_SRC_ALPHA would halve it again to
  // 0.25.
  glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  gltally::Draw(GL_TRIANGLES, GLsizei(overlayQuads_.size()));
  glDrawArrays(GL_TRIANGLES, 0, GLsizei(overlayQuads_.size()));
  glBindVertexArray(0);
}

}  // namespace eng
