#include "engine/render/gles3/GlesMeshPass.h"

#include <algorithm>
#include <cstddef>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Log.h"
#include "engine/render/Frustum.h"
#include "engine/render/gles3/GlTally.h"

namespace eng {
namespace {
// Vertices arrive in world space, lit per vertex on the CPU with their draw's colour and
// emission folded in: the shaders only place them. Each source is built twice: with the
// colour blended across each triangle, and with one colour per triangle ("flat"), which
// spares the rasteriser the blending where all three corners agree.
const char* kLitVs = R"(#version 300 es
in vec3 a_pos;
in vec4 a_col;
uniform mat4 u_viewProj;
INTERP out vec4 v_col;
void main() {
  v_col = a_col;
  gl_Position = u_viewProj * vec4(a_pos, 1.0);
}
)";
const char* kLitFs = R"(#version 300 es
precision mediump float;
INTERP in vec4 v_col;
out vec4 o_color;
void main() { o_color = v_col; }
)";

// World canvases are unlit so their screens read like screens.
const char* kCanvasVs = R"(#version 300 es
in vec2 a_pos;
uniform mat4 u_mvp;
out highp vec2 v_uv;
void main() {
  v_uv = a_pos + 0.5;
  gl_Position = u_mvp * vec4(a_pos, 0.0, 1.0);
}
)";
const char* kCanvasFs = R"(#version 300 es
precision mediump float;
uniform sampler2D u_tex;
in highp vec2 v_uv;
out vec4 o_color;
void main() { o_color = texture(u_tex, v_uv); }
)";

float ViewDepth(const Mat4& view, const Vec3& p) { return (view * Vec4(p, 1.f)).z; }

// Parts whose bounding sphere spans less than this radius on screen are not drawn; below the
// second, a part with a lighter stand-in mesh is drawn with that.
constexpr float kMinPixelRadius = 1.5f, kCoarseBelowPixelRadius = 10.f;
// Parts at least this wide (bounding radius, world units) are sorted by their far side.
constexpr float kWide = 10.f;

bool Opaque(const WorldCanvasDraw& c) { return c.background.a >= 0.999f; }

// What a mesh draw shows, wherever the camera is: the mesh, where it stands, its colour.
void AddDrawn(Hasher& h, const Mesh& mesh, const MeshDraw& d) {
  h.Add(mesh.id);
  h.Add(mesh.version);
  h.Add(d.model);
  h.Add(d.color);
  h.Add(d.emission);
}

// Bytes r, g, b, a in memory order.
Color Unpack(uint32_t rgba) {
  const auto* b = reinterpret_cast<const unsigned char*>(&rgba);
  return Color(b[0] / 255.f, b[1] / 255.f, b[2] / 255.f, b[3] / 255.f);
}

}  // namespace

bool GlesMeshPass::Create(std::string& err) {
  if (ready()) return true;
  for (bool smooth : {false, true}) {
    auto source = [&](std::string text) {
      text.replace(text.find("INTERP"), 6, smooth ? "" : "flat");
      return text;
    };
    LitProgram& lit = lit_[smooth];
    if (!lit.program.Build(smooth ? "lit" : "lit-flat", source(kLitVs).c_str(), source(kLitFs).c_str(),
                           {"a_pos", "a_col"}, err)) {
      lit_[0].program.Release();
      return false;
    }
    lit.viewProj = lit.program.Uniform("u_viewProj");
  }
  if (!canvas_.Build("canvas", kCanvasVs, kCanvasFs, {"a_pos"}, err)) {
    for (LitProgram& lit : lit_) lit.program.Release();
    return false;
  }
  uCanvasMvp_ = canvas_.Uniform("u_mvp");
  glUseProgram(canvas_.id());
  glUniform1i(canvas_.Uniform("u_tex"), 0);

  // Strip order keeps both triangles clockwise seen from -z, the canvas's front.
  const float quad[] = {-0.5f, -0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f, 0.5f};
  glGenVertexArrays(1, &quadVao_);
  glGenBuffers(1, &quadVbo_);
  glBindVertexArray(quadVao_);
  glBindBuffer(GL_ARRAY_BUFFER, quadVbo_);
  glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);

  glGenVertexArrays(1, &batchVao_);
  glGenBuffers(1, &batchVbo_);
  glGenBuffers(1, &batchIbo_);
  glBindVertexArray(batchVao_);
  glBindBuffer(GL_ARRAY_BUFFER, batchVbo_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, batchIbo_);
  const GLsizei stride = sizeof(BatchVertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(BatchVertex, pos));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, (void*)offsetof(BatchVertex, color));
  glBindVertexArray(0);
  vboVertices_ = iboCapacity_ = 0;
  iboHolds_ = 0;
  return true;
}

void GlesMeshPass::Release() {
  for (LitProgram& lit : lit_) lit.program.Release();
  canvas_.Release();
  GLuint buffers[] = {quadVbo_, batchVbo_, batchIbo_};
  glDeleteBuffers(3, buffers);
  GLuint arrays[] = {quadVao_, batchVao_};
  glDeleteVertexArrays(2, arrays);
  quadVao_ = quadVbo_ = batchVao_ = batchVbo_ = batchIbo_ = 0;
  vboVertices_ = iboCapacity_ = 0;
  iboHolds_ = 0;
  kept_.clear();
  keptEnd_ = 0;
  lastKeys_.clear();
}

const GlesMeshPass::FaceCache& GlesMeshPass::Faces(const Mesh& mesh) {
  FaceCache& f = faces_[mesh.id];
  f.used = frame_;
  if (f.version == mesh.version && !f.planes.empty()) return f;
  f.version = mesh.version;
  f.planes.clear();
  f.planes.reserve(mesh.indices.size() / 3);
  f.smooth = false;
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const Vertex3D &a = mesh.vertices[mesh.indices[i]], &b = mesh.vertices[mesh.indices[i + 1]],
                   &c = mesh.vertices[mesh.indices[i + 2]];
    const Vec3 n = glm::cross(b.pos - a.pos, c.pos - a.pos);
    f.planes.emplace_back(n, glm::dot(a.pos, n));
    f.smooth =
        f.smooth || a.color != b.color || a.color != c.color || a.normal != b.normal || a.normal != c.normal;
  }
  return f;
}

namespace {
// The screen-space signed area of an object-space triangle, times the product of its corners'
// clip w, is dot(Winding(mvp), (n.x, n.y, n.z, dot(p0, n))) with n = cross(p1 - p0, p2 - p0):
// negative when the triangle turns clockwise on screen (a front face).
Vec4 Winding(const Mat4& mvp) {
  // Rows x, y and w of the matrix (glm stores columns), minus one column each.
  auto det = [&](int a, int b, int c) {
    const Vec3 ca(mvp[a][0], mvp[a][1], mvp[a][3]), cb(mvp[b][0], mvp[b][1], mvp[b][3]),
        cc(mvp[c][0], mvp[c][1], mvp[c][3]);
    return glm::dot(ca, glm::cross(cb, cc));
  };
  return {det(1, 2, 3), -det(0, 2, 3), det(0, 1, 3), det(0, 1, 2)};
}
}  // namespace

void GlesMeshPass::Lighting::Set(const LightData& L) {
  toLight = glm::length(L.direction) > 1e-6f ? -glm::normalize(L.direction) : Vec3(0, 1, 0);
  light = Vec3(L.color.r, L.color.g, L.color.b) * L.intensity;
  ambient = Vec3(L.ambient.r, L.ambient.g, L.ambient.b);
  Hasher h;
  h.Add(toLight);
  h.Add(light);
  h.Add(ambient);
  key = h.h;
}

uint32_t GlesMeshPass::Lighting::Shade(const Color& c, const Vec3& normal, float emission) const {
  const float len2 = glm::dot(normal, normal);
  const float lambert =
      len2 > 1e-12f ? std::max(glm::dot(normal * glm::inversesqrt(len2), toLight), 0.f) : 1.f;
  const Vec3 base(c.r, c.g, c.b);
  const Vec3 lit = glm::mix(base * (ambient + light * lambert), base, std::clamp(emission, 0.f, 1.f));
  return Color(lit.x, lit.y, lit.z, c.a).PackRGBA8();
}

void GlesMeshPass::Transform(const MeshDraw& d, const Mesh& mesh, std::vector<BatchVertex>& out) const {
  const glm::mat3 normalMat = glm::inverseTranspose(glm::mat3(d.model));
  // The corners of a flat face share their colour and normal: each face is lit once.
  uint32_t lastColor = 0, lit = 0;
  Vec3 lastNormal(0.f);
  bool first = true;
  for (const Vertex3D& v : mesh.vertices) {
    if (first || v.color != lastColor || v.normal != lastNormal) {
      const Color c = Unpack(v.color);
      lit = lighting_.Shade(Color(c.r * d.color.r, c.g * d.color.g, c.b * d.color.b, c.a * d.color.a),
                            normalMat * v.normal, d.emission);
      lastColor = v.color;
      lastNormal = v.normal;
      first = false;
    }
    out.push_back({Vec3(d.model * Vec4(v.pos, 1.f)), lit});
  }
}

uint32_t GlesMeshPass::PlaceMesh(const MeshDraw& d, const Mesh& mesh, bool& streamed) {
  streamed = false;
  // What the draw puts into world space; meshes without an id are never kept.
  uint64_t key = 0;
  if (mesh.id != 0) {
    Hasher h;
    AddDrawn(h, mesh, d);
    h.Add(lighting_.key);
    key = h.h | 1;
    drawnKeys_.push_back(key);
  }
  const auto count = uint32_t(mesh.vertices.size());
  if (key) {
    auto it = kept_.find(key);
    if (it != kept_.end() && it->second.count == count) {
      keptLive_ += count;
      return it->second.base;
    }
    if (std::binary_search(lastDrawnKeys_.begin(), lastDrawnKeys_.end(), key)) {
      // Drawn the same way two frames running: it likely stands still, so it is kept.
      const auto base = uint32_t(keptEnd_ + fresh_.size());
      Transform(d, mesh, fresh_);
      kept_[key] = {base, count};
      keptLive_ += count;
      return base;
    }
  }
  streamed = true;
  const auto base = uint32_t(stream_.size());
  Transform(d, mesh, stream_);
  return base;
}

void GlesMeshPass::Append(const FrameData& frame, Item& item) {
  item.first = uint32_t(indices_.size());
  item.count = 0;
  bool streamed = true;
  if (item.kind == Kind::Mesh) {
    const MeshDraw& d = frame.meshes[item.index];
    const Mesh& mesh = item.mesh ? *item.mesh : *d.mesh;
    const bool valid = std::all_of(mesh.indices.begin(), mesh.indices.end(),
                                   [&](uint32_t i) { return i < mesh.vertices.size(); });
    if (!valid) {
      if (!warnedBadMesh_)
        Log::Error("mesh {} skipped: an index is past its {} vertices", mesh.id, mesh.vertices.size());
      warnedBadMesh_ = true;
      return;
    }
    const uint32_t base = PlaceMesh(d, mesh, streamed);
    const size_t n = mesh.indices.size() - mesh.indices.size() % 3;
    // Meshes without an id have no face cache: drawn blended, culled by the rasteriser.
    const FaceCache* faces = mesh.id != 0 ? &Faces(mesh) : nullptr;
    item.smooth = !faces || faces->smooth;
    if (item.faceCull && faces) {
      // Back faces are left out here rather than by the rasteriser, which would first light
      // and set up every one of them.
      const std::vector<Vec4>& planes = faces->planes;
      const Vec4 w = Winding(viewProj_ * d.model);
      for (size_t t = 0, i = 0; i < n; ++t, i += 3) {
        const Vec4& p = planes[t];
        if (w.x * p.x + w.y * p.y + w.z * p.z + w.w * p.w >= 0.f) continue;
        indices_.push_back(base + mesh.indices[i]);
        indices_.push_back(base + mesh.indices[i + 1]);
        indices_.push_back(base + mesh.indices[i + 2]);
      }
    } else {
      for (size_t i = 0; i < n; ++i) indices_.push_back(base + mesh.indices[i]);
    }
  } else if (item.kind == Kind::Dynamic) {
    const DynamicDraw& d = frame.dynamic[item.index];
    const auto base = uint32_t(stream_.size());
    for (const Vertex3D& v : d.vertices)
      stream_.push_back({v.pos, lighting_.Shade(Unpack(v.color), v.normal, d.emission)});
    for (uint32_t i : d.indices)
      if (i < d.vertices.size()) indices_.push_back(base + i);
    indices_.resize(item.first + (indices_.size() - item.first) / 3 * 3);
  }
  item.count = uint32_t(indices_.size()) - item.first;
  if (streamed && item.count) streamRuns_.push_back({item.first, item.count});
}

void GlesMeshPass::Build(const FrameData& frame, bool withSteady) {
  indices_.clear();
  fresh_.clear();
  stream_.clear();
  streamRuns_.clear();
  drawnKeys_.clear();
  keptLive_ = 0;
  lighting_.Set(frame.light);
  // Room for every vertex this frame could add. When the kept ones would not fit, or most of
  // them are no longer drawn, they are dropped and kept again from what is drawn now; twice a
  // frame's worth of room makes that rare.
  size_t most = 0;
  for (const std::vector<Item>* list : {&opaque_, &blended_})
    for (const Item& item : *list) {
      if (item.kind == Kind::Canvas || (item.steady && !withSteady)) continue;
      if (item.kind == Kind::Mesh)
        most += (item.mesh ? item.mesh : frame.meshes[item.index].mesh.get())->vertices.size();
      else
        most += frame.dynamic[item.index].vertices.size();
    }
  if (dropKept_ || keptEnd_ + most > vboVertices_) {
    kept_.clear();
    keptEnd_ = 0;
    dropKept_ = false;
  }
  glBindVertexArray(batchVao_);
  glBindBuffer(GL_ARRAY_BUFFER, batchVbo_);
  if (most > vboVertices_) {
    vboVertices_ = std::max(2 * most + most / 2, size_t(4096));
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vboVertices_ * sizeof(BatchVertex)), nullptr, GL_DYNAMIC_DRAW);
  }

  if (withSteady)
    for (Item& item : opaque_)
      if (item.steady) Append(frame, item);
  for (Item& item : opaque_)
    if (item.kind != Kind::Canvas && !item.steady) Append(frame, item);
  for (Item& item : blended_)
    if (item.kind != Kind::Canvas && (withSteady || !item.steady)) Append(frame, item);

  // The newly kept vertices go after the kept ones, this frame's others after them.
  const size_t freshAt = keptEnd_;
  keptEnd_ += fresh_.size();
  const auto streamAt = uint32_t(keptEnd_);
  for (const auto& [first, count] : streamRuns_)
    for (uint32_t i = first; i < first + count; ++i) indices_[i] += streamAt;
  constexpr size_t kV = sizeof(BatchVertex);
  if (!fresh_.empty())
    glBufferSubData(GL_ARRAY_BUFFER, GLintptr(freshAt * kV), GLsizeiptr(fresh_.size() * kV), fresh_.data());
  if (!stream_.empty())
    glBufferSubData(GL_ARRAY_BUFFER, GLintptr(streamAt * kV), GLsizeiptr(stream_.size() * kV),
                    stream_.data());
  gltally::Upload((fresh_.size() + stream_.size()) * kV);
  Hasher indexKey;
  indexKey.Bytes(indices_.data(), indices_.size() * sizeof(uint32_t));
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, batchIbo_);
  // A frame that draws the same triangles as the last (a still camera) keeps its index list.
  if (!indices_.empty() && indexKey.h != iboHolds_) {
    iboHolds_ = indexKey.h;
    const size_t bytes = indices_.size() * sizeof(uint32_t);
    if (bytes > iboCapacity_) iboCapacity_ = std::max(bytes + bytes / 2, size_t(64 * 1024));
    // Orphan the old storage so a draw still reading it never stalls this upload.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(iboCapacity_), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, GLsizeiptr(bytes), indices_.data());
    gltally::Upload(bytes);
  }
  glBindVertexArray(0);
  if (keptEnd_ > 2 * keptLive_ + kKeptSlack) dropKept_ = true;
  std::sort(drawnKeys_.begin(), drawnKeys_.end());
  lastDrawnKeys_.swap(drawnKeys_);
  // Face planes of meshes not drawn for a while are let go.
  if (frame_ % 600 == 0)
    std::erase_if(faces_, [this](const auto& e) { return e.second.used + 600 < frame_; });
}

void GlesMeshPass::SetBlend(BlendMode mode) {
  if (mode == BlendMode::Opaque) {
    glDisable(GL_BLEND);
    return;
  }
  glEnable(GL_BLEND);
  if (mode == BlendMode::Additive)
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
  else
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

BlendMode GlesMeshPass::BlendOf(const FrameData& frame, const Item& item) {
  switch (item.kind) {
    case Kind::Mesh:
      return frame.meshes[item.index].blend;
    case Kind::Dynamic:
      return frame.dynamic[item.index].blend;
    default:
      return BlendMode::Alpha;
  }
}

void GlesMeshPass::DrawCanvas(const FrameData& frame, const Item& item,
                              const std::vector<GLuint>& canvasTextures) {
  const WorldCanvasDraw& c = frame.worldCanvases[item.index];
  glUseProgram(canvas_.id());
  const Mat4 flip = upsideDown_ ? glm::scale(Mat4(1.f), Vec3(1.f, -1.f, 1.f)) : Mat4(1.f);
  const Mat4 mvp = flip * viewProj_ * c.model;
  glUniformMatrix4fv(uCanvasMvp_, 1, GL_FALSE, glm::value_ptr(mvp));
  if (Opaque(c)) {
    glDisable(GL_BLEND);
  } else {
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);  // the canvas texture is premultiplied
  }
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, canvasTextures[item.index]);
  glBindVertexArray(quadVao_);
  gltally::Draw(GL_TRIANGLE_STRIP, 4);
  // A screen turned away (a flipped one) still shows its picture, as seen from behind.
  glDisable(GL_CULL_FACE);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  glEnable(GL_CULL_FACE);
}

void GlesMeshPass::DrawList(const FrameData& frame, const std::vector<Item>& list, bool blended,
                            const std::vector<GLuint>& canvasTextures, bool (*want)(const Item&)) {
  for (size_t i = 0; i < list.size();) {
    const Item& item = list[i];
    if (!want(item) || (item.kind != Kind::Canvas && item.count == 0)) {
      ++i;
      continue;
    }
    if (item.kind == Kind::Canvas) {
      DrawCanvas(frame, item, canvasTextures);
      ++i;
      continue;
    }
    // Neighbours in the batch with the same kind and blend mode go in the same call.
    const BlendMode mode = BlendOf(frame, item);
    uint32_t count = item.count;
    size_t j = i + 1;
    for (; j < list.size(); ++j) {
      const Item& next = list[j];
      if (!want(next)) continue;
      if (next.kind != item.kind || next.first != item.first + count || next.smooth != item.smooth ||
          BlendOf(frame, next) != mode)
        break;
      count += next.count;
    }
    glUseProgram(lit_[item.smooth].program.id());
    if (blended) SetBlend(mode);
    // Particles and lines are flat strips built facing any way: never culled.
    if (item.kind == Kind::Dynamic) glDisable(GL_CULL_FACE);
    glBindVertexArray(batchVao_);
    gltally::Draw(GL_TRIANGLES, GLsizei(count));
    glDrawElements(GL_TRIANGLES, GLsizei(count), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(size_t(item.first) * sizeof(uint32_t)));
    if (item.kind == Kind::Dynamic) glEnable(GL_CULL_FACE);
    i = j;
  }
}

void GlesMeshPass::BeginOpaque(const FrameData& frame, bool upsideDown) {
  upsideDown_ = upsideDown;
  const Mat4 viewProj = upsideDown ? glm::scale(Mat4(1.f), Vec3(1.f, -1.f, 1.f)) * viewProj_ : viewProj_;
  for (const LitProgram& lit : lit_) {
    glUseProgram(lit.program.id());
    glUniformMatrix4fv(lit.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
  }
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(upsideDown ? GL_CCW : GL_CW);  // a mirrored picture turns the winding round
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

void GlesMeshPass::Collect(const FrameData& frame, const std::vector<GLuint>& canvasTextures) {
  const Mat4& view = frame.camera.view;
  opaque_.clear();
  blended_.clear();
  const Frustum frustum(viewProj_);
  const Mat4& proj = frame.camera.proj;
  const bool perspective = proj[3][3] == 0.f;
  // Screen pixels per world unit at view depth 1.
  const float pxPerUnit = proj[1][1] * 0.5f * float(viewH_);
  for (uint32_t i = 0; i < frame.meshes.size(); ++i) {
    const MeshDraw& d = frame.meshes[i];
    if (!d.mesh || d.mesh->indices.empty()) continue;
    if (d.blend != BlendMode::Opaque && d.color.a <= 0.f) continue;
    if (!frustum.MayShow(d.mesh->boundsMin, d.mesh->boundsMax, d.model)) continue;
    const Vec3 centre = Vec3(d.model * Vec4((d.mesh->boundsMin + d.mesh->boundsMax) * 0.5f, 1.f));
    const float radius = 0.5f * glm::length(Vec3(d.model * Vec4(d.mesh->boundsMax - d.mesh->boundsMin, 0.f)));
    const float depth = ViewDepth(view, centre);
    // A part too far away to cover a few pixels costs its whole triangle setup for nothing.
    if (perspective && depth > radius && radius * pxPerUnit < kMinPixelRadius * depth) continue;
    // Small on screen, a round part is drawn with its lighter stand-in.
    // Each stand-in further down the chain is drawn below half the size of the one before.
    const Mesh* mesh = d.mesh.get();
    for (float below = kCoarseBelowPixelRadius;
         perspective && mesh->coarser && radius * pxPerUnit < below * std::max(depth, radius); below *= 0.5f)
      mesh = mesh->coarser.get();
    // Opaque parts go front to back: small ones by their near side, so a body comes before
    // the parts it hides inside; wide ones (grounds, walls) by their far side, so they come
    // after what stands on them. Either way the depth test spares the hidden pixels.
    if (d.blend == BlendMode::Opaque)
      opaque_.push_back({radius < kWide ? depth - radius : depth + radius, Kind::Mesh, i});
    else
      blended_.push_back({depth, Kind::Mesh, i});
    Item& item = (d.blend == BlendMode::Opaque ? opaque_ : blended_).back();
    item.mesh = mesh;
    // Wholly in front of the eye, every corner's clip w is positive and the winding test holds.
    item.faceCull = !perspective || depth > radius;
  }
  for (uint32_t i = 0; i < frame.dynamic.size(); ++i) {
    const DynamicDraw& d = frame.dynamic[i];
    if (d.vertices.empty() || d.indices.size() < 3) continue;
    Vec3 centre(0.f);
    for (const Vertex3D& v : d.vertices) centre += v.pos;
    centre /= float(d.vertices.size());
    (d.blend == BlendMode::Opaque ? opaque_ : blended_)
        .push_back({ViewDepth(view, centre), Kind::Dynamic, i});
  }
  for (uint32_t i = 0; i < frame.worldCanvases.size() && i < canvasTextures.size(); ++i) {
    if (!canvasTextures[i]) continue;
    const WorldCanvasDraw& c = frame.worldCanvases[i];
    const Item item{ViewDepth(view, Vec3(c.model[3])), Kind::Canvas, i};
    (Opaque(c) ? opaque_ : blended_).push_back(item);
  }
  // Front to back lets the depth test skip hidden fragments; blended layers go back to front.
  std::sort(opaque_.begin(), opaque_.end(), [](const Item& a, const Item& b) { return a.depth < b.depth; });
  std::sort(blended_.begin(), blended_.end(), [](const Item& a, const Item& b) { return a.depth > b.depth; });
}

ScreenRect GlesMeshPass::RectOf(const FrameData& frame, const Item& item, int viewW, int viewH, float* nearZ,
                                float* farZ) const {
  Vec3 lo(0.f), hi(0.f);
  Mat4 model(1.f);
  if (item.kind == Kind::Mesh) {
    const MeshDraw& d = frame.meshes[item.index];
    lo = d.mesh->boundsMin;
    hi = d.mesh->boundsMax;
    model = d.model;
  } else if (item.kind == Kind::Dynamic) {
    const DynamicDraw& d = frame.dynamic[item.index];
    lo = hi = d.vertices.front().pos;
    for (const Vertex3D& v : d.vertices) {
      lo = glm::min(lo, v.pos);
      hi = glm::max(hi, v.pos);
    }
  } else {
    lo = Vec3(-0.5f, -0.5f, 0.f);
    hi = Vec3(0.5f, 0.5f, 0.f);
    model = frame.worldCanvases[item.index].model;
  }
  const ScreenRect whole{0, 0, float(viewW), float(viewH)};
  ScreenRect r{float(viewW), float(viewH), 0, 0};
  const Mat4 mvp = viewProj_ * model;
  // Under a perspective projection a corner's clip w is its view depth, so each corner is
  // projected once; an orthographic one needs the view transform for depth.
  const bool perspective = frame.camera.proj[3][3] == 0.f;
  const Mat4 mv = perspective ? Mat4(1.f) : frame.camera.view * model;
  float zNear = 1e30f, zFar = -1e30f;
  bool behind = false;
  for (int i = 0; i < 8; ++i) {
    const Vec4 p(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z, 1.f);
    const Vec4 c = mvp * p;
    const float z = perspective ? c.w : (mv * p).z;
    zNear = std::min(zNear, z);
    zFar = std::max(zFar, z);
    if (c.w <= 1e-5f) {  // reaches behind the eye: take the whole screen
      behind = true;
      continue;
    }
    const float x = (c.x / c.w * 0.5f + 0.5f) * float(viewW), y = (0.5f - c.y / c.w * 0.5f) * float(viewH);
    r = {std::min(r.x0, x), std::min(r.y0, y), std::max(r.x1, x), std::max(r.y1, y)};
  }
  if (nearZ) *nearZ = zNear;
  if (farZ) *farZ = zFar;
  if (behind) return whole;
  constexpr float kMargin = 2;  // edge pixels the rasteriser may still touch
  return {r.x0 - kMargin, r.y0 - kMargin, r.x1 + kMargin, r.y1 + kMargin};
}

uint64_t GlesMeshPass::Prepare(const FrameData& frame, int viewW, int viewH,
                               const std::vector<GLuint>& canvasTextures,
                               const std::vector<uint64_t>& canvasVersions, std::vector<ScreenRect>& live,
                               size_t& steady, size_t& total) {
  viewProj_ = frame.camera.proj * frame.camera.view;
  viewH_ = viewH;
  Collect(frame, canvasTextures);
  Hasher scene;  // camera, light and screen: part of every key
  scene.Add(frame.camera.view);
  scene.Add(frame.camera.proj);
  scene.Add(frame.light);
  scene.Add(viewW);
  scene.Add(viewH);
  keys_.clear();
  for (std::vector<Item>* list : {&opaque_, &blended_}) {
    for (Item& item : *list) {
      if (item.kind == Kind::Canvas) {
        const WorldCanvasDraw& c = frame.worldCanvases[item.index];
        Hasher h = scene;
        h.Add(c.key);
        h.Add(c.model);
        h.Add(item.index < canvasVersions.size() ? canvasVersions[item.index] : 0);
        item.key = h.h;
        item.seen = FramesSeen(lastKeys_, h.h);
        keys_.push_back({h.h, item.seen});
        continue;
      }
      if (item.kind != Kind::Mesh) continue;
      const MeshDraw& d = frame.meshes[item.index];
      const Mesh& mesh = item.mesh ? *item.mesh : *d.mesh;
      Hasher h = scene;
      AddDrawn(h, mesh, d);
      h.Add(d.blend);
      item.key = h.h;
      item.seen = FramesSeen(lastKeys_, h.h);
      keys_.push_back({h.h, item.seen});
    }
  }
  Hasher picture = scene;
  picture.Add(frame.camera.clearTop);
  picture.Add(frame.camera.clearBottom);
  picture.Add(frame.camera.clearGradient);
  steady = total = 0;
  liveOpaque_.clear();
  pictureKeys_.clear();
  for (Item& item : opaque_) {
    item.steady = item.kind != Kind::Dynamic && item.seen >= kSteadyFrames;
    total += item.kind != Kind::Dynamic;
    if (item.steady) {
      ++steady;
      pictureKeys_.push_back(item.key);
    } else {
      float farZ = 0;
      const ScreenRect r = RectOf(frame, item, viewW, viewH, nullptr, &farZ);
      live.push_back(r);
      liveOpaque_.push_back({r, farZ});
    }
  }
  // A still blended mesh joins the layer (drawn there after the backdrop) only when nothing
  // that moves lies behind it or was drawn before it over the same pixels: a moving opaque
  // mesh wholly in front of it is drawn over it in either order.
  const size_t liveBlendedFrom = live.size();
  for (Item& item : blended_) {
    float nearZ = 0;
    const ScreenRect r = RectOf(frame, item, viewW, viewH, &nearZ, nullptr);
    bool clear = item.kind != Kind::Dynamic && item.seen >= kSteadyFrames;
    for (const LiveOpaque& o : liveOpaque_)
      if (clear && o.rect.Overlaps(r) && o.farZ > nearZ) clear = false;
    for (size_t i = liveBlendedFrom; clear && i < live.size(); ++i)
      if (live[i].Overlaps(r)) clear = false;
    // One that something moving passed over stays out for a while, so a drifting cloud of
    // particles does not make the layer recapture every frame.
    auto held = std::find_if(heldBlended_.begin(), heldBlended_.end(),
                             [&](const std::pair<uint64_t, uint64_t>& e) { return e.first == item.key; });
    if (!clear && item.kind != Kind::Dynamic) {
      if (held == heldBlended_.end())
        heldBlended_.push_back({item.key, frame_ + kSteadyFrames});
      else
        held->second = frame_ + kSteadyFrames;
    } else if (clear && held != heldBlended_.end() && held->second > frame_) {
      clear = false;
    }
    item.steady = clear;
    if (item.steady)
      pictureKeys_.push_back(item.key);
    else
      live.push_back(r);
  }
  // The same meshes make the same picture whatever order the depth sort left equal ones in.
  std::sort(pictureKeys_.begin(), pictureKeys_.end());
  for (uint64_t k : pictureKeys_) picture.Add(k);
  std::sort(keys_.begin(), keys_.end());
  lastKeys_.swap(keys_);
  std::erase_if(heldBlended_, [this](const std::pair<uint64_t, uint64_t>& e) { return e.second <= frame_; });
  ++frame_;
  return picture.h;
}

void GlesMeshPass::DrawSteady(const FrameData& frame, const std::vector<GLuint>& canvasTextures,
                              const std::function<void()>& backdrop) {
  if (!ready()) return;
  auto steadyOnly = [](const Item& i) { return i.steady; };
  BeginOpaque(frame, true);
  DrawList(frame, opaque_, false, canvasTextures, steadyOnly);
  if (backdrop) {
    backdrop();
    BeginOpaque(frame, true);
  }
  glDepthMask(GL_FALSE);
  DrawList(frame, blended_, true, canvasTextures, steadyOnly);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
  glBindVertexArray(0);
}

void GlesMeshPass::DrawRest(const FrameData& frame, bool steadyShown,
                            const std::vector<GLuint>& canvasTextures,
                            const std::function<void()>& backdrop) {
  if (!ready()) return;
  BeginOpaque(frame, false);
  if (steadyShown)
    DrawList(frame, opaque_, false, canvasTextures, [](const Item& i) { return !i.steady; });
  else
    DrawList(frame, opaque_, false, canvasTextures, [](const Item&) { return true; });
  if (backdrop && !steadyShown) {
    backdrop();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
  }
  glDepthMask(GL_FALSE);
  if (steadyShown)
    DrawList(frame, blended_, true, canvasTextures, [](const Item& i) { return !i.steady; });
  else
    DrawList(frame, blended_, true, canvasTextures, [](const Item&) { return true; });
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
  glBindVertexArray(0);
}

}  // namespace eng
