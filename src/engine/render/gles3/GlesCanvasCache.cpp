/*
 * Keeps one texture per world canvas key and redraws it only when the canvas's content differs
 * from the copy kept with it. Update hands back a texture and a version for each canvas, in input
 * order, with zeros for those that have none. EndFrame must follow once per frame, since it
 * advances the counter by which unused targets age and are freed.
 */
#include "engine/render/gles3/GlesCanvasCache.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"

namespace eng {
namespace {
bool SameCmd(const UIDrawCmd& a, const UIDrawCmd& b) {
  // The rectangle has no effect while scissor is off, so differences in it are ignored then.
  return a.texture == b.texture && a.firstIndex == b.firstIndex && a.indexCount == b.indexCount &&
         a.scissor == b.scissor &&
         (!a.scissor || (a.sx == b.sx && a.sy == b.sy && a.sw == b.sw && a.sh == b.sh));
}

template <class T>
bool SameBytes(const std::vector<T>& a, const std::vector<T>& b) {
  // Compares bits, not values: 0.0 and -0.0 differ, which costs just a redraw.
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}
}  // namespace

bool GlesCanvasCache::Shows(const Target& t, const WorldCanvasDraw& c) {
  const UIBatch& a = t.batch;
  const UIBatch& b = c.batch;
  return t.drawn && t.background == c.background && a.targetW == b.targetW && a.targetH == b.targetH &&
         SameBytes(a.vertices, b.vertices) && SameBytes(a.indices, b.indices) &&
         a.cmds.size() == b.cmds.size() && std::equal(a.cmds.begin(), a.cmds.end(), b.cmds.begin(), SameCmd);
}

// Zeroing the names and the size makes a second call harmless, and clearing drawn forces a redraw
// into new storage.
void GlesCanvasCache::Free(Target& t) {
  if (t.fbo) glDeleteFramebuffers(1, &t.fbo);
  if (t.texture) glDeleteTextures(1, &t.texture);
  t.fbo = t.texture = 0;
  t.w = t.h = 0;
  t.drawn = false;
}

bool GlesCanvasCache::Resize(Target& t, int w, int h) {
  Free(t);
  glGenTextures(1, &t.texture);
  glBindTexture(GL_TEXTURE_2D, t.texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glGenFramebuffers(1, &t.fbo);
  glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.texture, 0);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    Log::Error("world canvas target {}x{} is not usable", w, h);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    Free(t);
    return false;
  }
  t.w = w;
  t.h = h;
  return true;
}

void GlesCanvasCache::Update(const std::vector<WorldCanvasDraw>& canvases, GlesUiPass& ui,
                             const GlesUiPass::TextureLookup& textures, std::vector<GLuint>& out,
                             std::vector<uint64_t>& versions) {
  out.assign(canvases.size(), 0);
  versions.assign(canvases.size(), 0);
  bool bound = false;
  for (size_t i = 0; i < canvases.size(); ++i) {
    const WorldCanvasDraw& c = canvases[i];
    if (c.texW <= 0 || c.texH <= 0) continue;
    const int w = std::min(c.texW, kMaxSize), h = std::min(c.texH, kMaxSize);
    Target& t = targets_[c.key];
    t.lastFrame = frame_;
    // A resized target has undefined contents, but Free has cleared drawn, so Shows fails below
    // and it gets painted.
    if ((t.w != w || t.h != h || !t.texture) && !Resize(t, w, h)) continue;
    if (!Shows(t, c)) {
      glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
      bound = true;
      glViewport(0, 0, w, h);
      const Color& bg = c.background;
      // The clear colour is premultiplied: white at alpha 0.5 becomes 0.5 in all four channels.
      glClearColor(bg.r * bg.a, bg.g * bg.a, bg.b * bg.a, bg.a);
      glClear(GL_COLOR_BUFFER_BIT);
      ui.Draw(c.batch, w, h, textures, GlesUiPass::Part::All, false, c.key);
      t.batch = c.batch;
      t.background = c.background;
      t.drawn = true;
      // The counter is shared by all canvases, so two redraws never get the same version and 0
      // stays free for no picture.
      t.version = ++redraws_;
    }
    out[i] = t.texture;
    versions[i] = t.version;
  }
  if (bound) glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlesCanvasCache::EndFrame() {
  ++frame_;
  for (auto it = targets_.begin(); it != targets_.end();) {
    // The counter has already advanced, so a target used this frame has age 1 here.
    if (frame_ - it->second.lastFrame > kEvictAfterFrames) {
      Free(it->second);
      it = targets_.erase(it);
    } else {
      ++it;
    }
  }
}

// redraws_ keeps counting, so canvases drawn again later get new versions.
void GlesCanvasCache::Release() {
  for (auto& [key, t] : targets_) Free(t);
  targets_.clear();
}

}  // namespace eng
