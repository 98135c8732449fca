#include "engine/render/gles3/GlesMeshPass.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Log.h"
#include "engine/render/Frustum.h"
#include "engine/render/gles3/GlTally.h"
#include "engine/render/gles3/GlUpload.h"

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

// Moving draws: the mesh in its own space, placed and lit here the way the CPU lights the
// still ones (Lighting::Shade).
const char* kModelVs = R"(#version 300 es
in vec3 a_pos;
in vec3 a_nrm;
in vec4 a_col;
uniform mat4 u_viewProj;
uniform mat4 u_model;
uniform mat3 u_normal;
uniform vec4 u_color;
uniform float u_emission;
uniform vec3 u_toLight;
uniform vec3 u_light;
uniform vec3 u_ambient;
INTERP out vec4 v_col;
void main() {
  vec3 n = u_normal * a_nrm;
  float len2 = dot(n, n);
  float lambert = len2 > 1e-12 ? max(dot(n * inversesqrt(len2), u_toLight), 0.0) : 1.0;
  vec4 c = a_col * u_color;
  vec3 lit = mix(c.rgb * (u_ambient + u_light * lambert), c.rgb, clamp(u_emission, 0.0, 1.0));
  v_col = clamp(vec4(lit, c.a), 0.0, 1.0);
  gl_Position = u_viewProj * (u_model * vec4(a_pos, 1.0));
}
)";

// The opaque moving draws in one call: each vertex finds its draw's transform (three rows) and
// colour in the palette, at the row a_extra.x; a_extra.y is the draw's emission.
const char* kMovingVs = R"(#version 300 es
in vec3 a_pos;
in vec3 a_nrm;
in vec4 a_col;
in vec2 a_extra;
uniform mat4 u_viewProj;
uniform highp sampler2D u_palette;
uniform vec3 u_toLight;
uniform vec3 u_light;
uniform vec3 u_ambient;
INTERP out vec4 v_col;
void main() {
  int row = int(a_extra.x + 0.5);
  vec4 r0 = texelFetch(u_palette, ivec2(0, row), 0);
  vec4 r1 = texelFetch(u_palette, ivec2(1, row), 0);
  vec4 r2 = texelFetch(u_palette, ivec2(2, row), 0);
  vec4 tint = texelFetch(u_palette, ivec2(3, row), 0);
  vec4 p = vec4(a_pos, 1.0);
  vec3 world = vec3(dot(r0, p), dot(r1, p), dot(r2, p));
  // Normals by the inverse transpose of a rotation times a scale: each column over its length
  // squared.
  vec3 c0 = vec3(r0.x, r1.x, r2.x), c1 = vec3(r0.y, r1.y, r2.y), c2 = vec3(r0.z, r1.z, r2.z);
  vec3 n = c0 * (a_nrm.x / max(dot(c0, c0), 1e-12)) + c1 * (a_nrm.y / max(dot(c1, c1), 1e-12)) +
           c2 * (a_nrm.z / max(dot(c2, c2), 1e-12));
  float len2 = dot(n, n);
  float lambert = len2 > 1e-12 ? max(dot(n * inversesqrt(len2), u_toLight), 0.0) : 1.0;
  vec4 c = a_col * tint;
  vec3 lit = mix(c.rgb * (u_ambient + u_light * lambert), c.rgb, clamp(a_extra.y, 0.0, 1.0));
  v_col = clamp(vec4(lit, c.a), 0.0, 1.0);
  gl_Position = u_viewProj * vec4(world, 1.0);
}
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

// A vertex array over a new vertex and index buffer, with the attributes at 0, 1, ... in order.
struct Attrib {
  GLint size;
  GLenum type;
  size_t offset;
};
void MakeArrays(GLuint& vao, GLuint& vbo, GLuint& ibo, GLsizei stride, std::initializer_list<Attrib> attribs) {
  glGenVertexArrays(1, &vao);
  glGenBuffers(1, &vbo);
  glGenBuffers(1, &ibo);
  glBindVertexArray(vao);
  glBindBuffer(GL_ARRAY_BUFFER, vbo);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
  GLuint i = 0;
  for (const Attrib& a : attribs) {
    glEnableVertexAttribArray(i);
    // Colours come as bytes, read as 0..1.
    glVertexAttribPointer(i++, a.size, a.type, a.type == GL_UNSIGNED_BYTE ? GL_TRUE : GL_FALSE, stride,
                          reinterpret_cast<const void*>(a.offset));
  }
}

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
  auto fail = [this] {
    for (LitProgram& lit : lit_) lit.program.Release();
    for (ModelProgram* set : {model_, moving_})
      for (int k = 0; k < 2; ++k) set[k].program.Release();
    return false;
  };
  for (bool smooth : {false, true}) {
    auto source = [&](std::string text) {
      text.replace(text.find("INTERP"), 6, smooth ? "" : "flat");
      return text;
    };
    LitProgram& lit = lit_[smooth];
    if (!lit.program.Build(smooth ? "lit" : "lit-flat", source(kLitVs).c_str(), source(kLitFs).c_str(),
                           {"a_pos", "a_col"}, err))
      return fail();
    lit.viewProj = lit.program.Uniform("u_viewProj");
    auto build = [&](ModelProgram& m, const char* name, const char* vs, std::initializer_list<const char*> attribs) {
      if (!m.program.Build(name, source(vs).c_str(), source(kLitFs).c_str(), attribs, err)) return false;
      m.viewProj = m.program.Uniform("u_viewProj");
      m.model = m.program.Uniform("u_model");
      m.normal = m.program.Uniform("u_normal");
      m.color = m.program.Uniform("u_color");
      m.emission = m.program.Uniform("u_emission");
      m.toLight = m.program.Uniform("u_toLight");
      m.light = m.program.Uniform("u_light");
      m.ambient = m.program.Uniform("u_ambient");
      return true;
    };
    if (!build(model_[smooth], smooth ? "model" : "model-flat", kModelVs, {"a_pos", "a_nrm", "a_col"}) ||
        !build(moving_[smooth], smooth ? "moving" : "moving-flat", kMovingVs, {"a_pos", "a_nrm", "a_col", "a_extra"}))
      return fail();
    glUseProgram(moving_[smooth].program.id());
    glUniform1i(moving_[smooth].program.Uniform("u_palette"), 1);
  }
  if (!canvas_.Build("canvas", kCanvasVs, kCanvasFs, {"a_pos"}, err)) return fail();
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

  MakeArrays(batchVao_, batchVbo_, batchIbo_, sizeof(BatchVertex),
             {{3, GL_FLOAT, offsetof(BatchVertex, pos)}, {4, GL_UNSIGNED_BYTE, offsetof(BatchVertex, color)}});
  MakeArrays(movingVao_, movingVbo_, movingIbo_, sizeof(MovingVertex),
             {{3, GL_FLOAT, offsetof(MovingVertex, pos)},
              {3, GL_FLOAT, offsetof(MovingVertex, normal)},
              {4, GL_UNSIGNED_BYTE, offsetof(MovingVertex, color)},
              {2, GL_FLOAT, offsetof(MovingVertex, slot)}});
  glBindVertexArray(0);
  glGenTextures(1, &palette_);
  glBindTexture(GL_TEXTURE_2D, palette_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glBindTexture(GL_TEXTURE_2D, 0);
  paletteRows_ = 0;
  movingCount_ = 0;
  vboVertices_ = iboCapacity_ = 0;
  sentIndices_.clear();
  return true;
}

void GlesMeshPass::Release() {
  for (LitProgram& lit : lit_) lit.program.Release();
  for (ModelProgram* set : {model_, moving_})
    for (int k = 0; k < 2; ++k) set[k].program.Release();
  for (auto& [id, m] : local_) ReleaseLocal(m);
  local_.clear();
  GLuint moving[] = {movingVbo_, movingIbo_};
  glDeleteBuffers(2, moving);
  glDeleteVertexArrays(1, &movingVao_);
  glDeleteTextures(1, &palette_);
  movingVao_ = movingVbo_ = movingIbo_ = palette_ = 0;
  paletteRows_ = 0;
  movingCount_ = 0;
  paletteRowsSent_.clear();
  movingSlots_.clear();
  movingVertsEnd_ = movingIdxEnd_ = movingDeadVerts_ = movingVertCap_ = movingIdxCap_ = paletteUsed_ = 0;
  tracks_.clear();
  canvas_.Release();
  GLuint buffers[] = {quadVbo_, batchVbo_, batchIbo_};
  glDeleteBuffers(3, buffers);
  GLuint arrays[] = {quadVao_, batchVao_};
  glDeleteVertexArrays(2, arrays);
  quadVao_ = quadVbo_ = batchVao_ = batchVbo_ = batchIbo_ = 0;
  vboVertices_ = iboCapacity_ = 0;
  sentIndices_.clear();
  kept_.clear();
  keptEnd_ = 0;
  lastKeys_.clear();
}

const GlesMeshPass::FaceCache& GlesMeshPass::Faces(const Mesh& mesh) {
  FaceCache& f = faces_[mesh.id];
  f.used = frame_;
  if (f.known && f.version == mesh.version) return f;
  f.known = true;
  f.version = mesh.version;
  f.valid = std::all_of(mesh.indices.begin(), mesh.indices.end(),
                        [&](uint32_t i) { return i < mesh.vertices.size(); });
  f.smooth = false;
  for (size_t i = 0; f.valid && !f.smooth && i + 2 < mesh.indices.size(); i += 3) {
    const Vertex3D &a = mesh.vertices[mesh.indices[i]], &b = mesh.vertices[mesh.indices[i + 1]],
                   &c = mesh.vertices[mesh.indices[i + 2]];
    f.smooth = a.color != b.color || a.color != c.color || a.normal != b.normal || a.normal != c.normal;
  }
  return f;
}

const GlesMeshPass::LocalMesh& GlesMeshPass::Local(const Mesh& mesh) {
  LocalMesh& m = local_[mesh.id];
  m.used = frame_;
  if (m.vao && m.version == mesh.version) return m;
  if (!m.vao) {
    MakeArrays(m.vao, m.vbo, m.ibo, sizeof(Vertex3D),
               {{3, GL_FLOAT, offsetof(Vertex3D, pos)},
                {3, GL_FLOAT, offsetof(Vertex3D, normal)},
                {4, GL_UNSIGNED_BYTE, offsetof(Vertex3D, color)}});
  } else {
    glBindVertexArray(m.vao);
    glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
  }
  m.version = mesh.version;
  const size_t n = mesh.indices.size() - mesh.indices.size() % 3;
  m.count = GLsizei(n);
  const size_t vbytes = mesh.vertices.size() * sizeof(Vertex3D), ibytes = n * sizeof(uint32_t);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vbytes), mesh.vertices.data(), GL_STATIC_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(ibytes), mesh.indices.data(), GL_STATIC_DRAW);
  gltally::Upload(vbytes + ibytes);
  glBindVertexArray(0);
  return m;
}

void GlesMeshPass::ReleaseLocal(LocalMesh& m) {
  GLuint buffers[] = {m.vbo, m.ibo};
  glDeleteBuffers(2, buffers);
  glDeleteVertexArrays(1, &m.vao);
  m.vao = m.vbo = m.ibo = 0;
}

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

GlesMeshPass::Placement GlesMeshPass::PlaceMesh(const Item& item, const MeshDraw& d, const Mesh& mesh,
                                                uint32_t& base) {
  // Meshes without an id are never kept.
  const uint64_t key = mesh.id != 0 ? item.drawn : 0;
  if (key) {
    drawnKeys_.push_back(key);
    if (item.moving) return Placement::Moving;
    const auto count = uint32_t(mesh.vertices.size());
    auto it = kept_.find(key);
    if (it != kept_.end() && it->second.count == count) {
      keptLive_ += count;
      base = it->second.base;
      return Placement::Kept;
    }
    // A tracked draw that did not move lately, or one drawn the same way two frames running,
    // likely stands still: it is kept.
    if (d.id != 0 || std::binary_search(lastDrawnKeys_.begin(), lastDrawnKeys_.end(), key)) {
      base = uint32_t(keptEnd_ + fresh_.size());
      Transform(d, mesh, fresh_);
      kept_[key] = {base, count};
      keptLive_ += count;
      return Placement::Kept;
    }
  }
  base = uint32_t(stream_.size());
  Transform(d, mesh, stream_);
  return Placement::Streamed;
}

void GlesMeshPass::Append(const FrameData& frame, Item& item) {
  item.first = uint32_t(indices_.size());
  item.count = 0;
  item.perObject = false;
  bool streamed = true;
  if (item.kind == Kind::Mesh) {
    const MeshDraw& d = frame.meshes[item.index];
    const Mesh& mesh = item.mesh ? *item.mesh : *d.mesh;
    // Meshes without an id have no face cache: checked every frame, drawn blended.
    const FaceCache* faces = mesh.id != 0 ? &Faces(mesh) : nullptr;
    const bool valid = faces ? faces->valid : std::all_of(mesh.indices.begin(), mesh.indices.end(), [&](uint32_t i) {
      return i < mesh.vertices.size();
    });
    if (!valid) {
      if (!warnedBadMesh_)
        Log::Error("mesh {} skipped: an index is past its {} vertices", mesh.id, mesh.vertices.size());
      warnedBadMesh_ = true;
      return;
    }
    item.smooth = !faces || faces->smooth;
    uint32_t base = 0;
    const Placement placed = PlaceMesh(item, d, mesh, base);
    const size_t n = mesh.indices.size() - mesh.indices.size() % 3;
    if (placed == Placement::Moving) {
      item.count = uint32_t(n);
      if (d.blend == BlendMode::Opaque) {
        movingItems_.push_back(&item);
      } else {
        item.perObject = true;
        Local(mesh);
      }
      return;
    }
    streamed = placed == Placement::Streamed;
    // In world space a mirrored transform has turned the winding round: turn it back.
    const bool mirrored = glm::determinant(glm::mat3(d.model)) < 0.f;
    const uint32_t* idx = mesh.indices.data();
    if (mirrored) {
      for (size_t i = 0; i < n; i += 3) {
        indices_.push_back(base + idx[i]);
        indices_.push_back(base + idx[i + 2]);
        indices_.push_back(base + idx[i + 1]);
      }
    } else {
      for (size_t i = 0; i < n; ++i) indices_.push_back(base + idx[i]);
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
  movingItems_.clear();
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

  BuildMoving(frame);
  glBindVertexArray(batchVao_);
  glBindBuffer(GL_ARRAY_BUFFER, batchVbo_);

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
  // Only what changed since the last frame's list is sent: the still draws come first in an
  // order that holds while the camera moves a little, particles and blended draws last.
  glupload::Changed(batchIbo_, GL_ELEMENT_ARRAY_BUFFER, indices_.data(), indices_.size() * sizeof(uint32_t),
                    iboCapacity_, sentIndices_, 64 * 1024);
  glBindVertexArray(0);
  if (keptEnd_ > 2 * keptLive_ + kKeptSlack) dropKept_ = true;
  std::sort(drawnKeys_.begin(), drawnKeys_.end());
  lastDrawnKeys_.swap(drawnKeys_);
  // What the pass knows of meshes not drawn for a while is let go.
  if (frame_ % 600 == 0) {
    std::erase_if(faces_, [this](const auto& e) { return e.second.used + 600 < frame_; });
    std::erase_if(tracks_, [this](const auto& e) { return e.second.seenAt + 600 < frame_; });
    for (auto it = local_.begin(); it != local_.end();) {
      if (it->second.used + 600 < frame_) {
        ReleaseLocal(it->second);
        it = local_.erase(it);
      } else {
        ++it;
      }
    }
  }
}

void GlesMeshPass::BuildMoving(const FrameData& frame) {
  auto meshOf = [&](const Item* it) -> const Mesh& {
    return it->mesh ? *it->mesh : *frame.meshes[it->index].mesh;
  };
  auto mirrored = [](const MeshDraw& d) { return glm::determinant(glm::mat3(d.model)) < 0.f; };
  // Each moving draw keeps its place in the buffers while it is drawn this way; a place whose
  // draw is gone (or changed its mesh) is let go later, and the buffers are packed again only
  // when they are full or mostly let go.
  size_t needVerts = 0, needIdx = 0;
  for (const Item* it : movingItems_) {
    const MeshDraw& d = frame.meshes[it->index];
    const Mesh& mesh = meshOf(it);
    auto found = movingSlots_.find(d.id);
    const bool fits = found != movingSlots_.end() && found->second.mesh == mesh.id &&
                      found->second.version == mesh.version && found->second.mirrored == mirrored(d) &&
                      found->second.emission == d.emission;
    if (!fits) {
      needVerts += mesh.vertices.size();
      needIdx += mesh.indices.size();
    }
  }
  if (movingVertsEnd_ + needVerts > movingVertCap_ || movingIdxEnd_ + needIdx > movingIdxCap_ ||
      movingDeadVerts_ > movingVertsEnd_ / 2 + 16384) {
    // Pack: drop every place and put this frame's moving draws in afresh.
    movingSlots_.clear();
    movingVertsEnd_ = movingIdxEnd_ = movingDeadVerts_ = 0;
    paletteUsed_ = 0;
    size_t verts = 0, idx = 0;
    for (const Item* it : movingItems_) {
      verts += meshOf(it).vertices.size();
      idx += meshOf(it).indices.size();
    }
    movingVertCap_ = std::max<size_t>(16384, verts * 2);
    movingIdxCap_ = std::max<size_t>(32768, idx * 2);
    glBindVertexArray(movingVao_);
    glBindBuffer(GL_ARRAY_BUFFER, movingVbo_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(movingVertCap_ * sizeof(MovingVertex)), nullptr, GL_DYNAMIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(movingIdxCap_ * sizeof(uint32_t)), nullptr, GL_DYNAMIC_DRAW);
    glBindVertexArray(0);
  }
  movingSmooth_ = false;
  for (const Item* it : movingItems_) {
    const MeshDraw& d = frame.meshes[it->index];
    const Mesh& mesh = meshOf(it);
    movingSmooth_ = movingSmooth_ || it->smooth;
    MovingSlot& slot = movingSlots_[d.id];
    const bool fits = slot.icount != 0 && slot.mesh == mesh.id && slot.version == mesh.version &&
                      slot.mirrored == mirrored(d) && slot.emission == d.emission;
    slot.seenAt = frame_;
    if (fits) continue;
    if (slot.icount != 0) movingDeadVerts_ += slot.vcount;  // its old place is let go
    // A new place at the end, with its own palette row.
    slot.mesh = mesh.id;
    slot.version = mesh.version;
    slot.mirrored = mirrored(d);
    slot.emission = d.emission;
    slot.row = uint32_t(paletteUsed_++);
    slot.vcount = uint32_t(mesh.vertices.size());
    const auto base = uint32_t(movingVertsEnd_);
    movingVerts_.clear();
    movingIdx_.clear();
    for (const Vertex3D& v : mesh.vertices)
      movingVerts_.push_back({v.pos, v.normal, v.color, float(slot.row), d.emission});
    const size_t n = mesh.indices.size() - mesh.indices.size() % 3;
    for (size_t i = 0; i < n; i += 3) {
      movingIdx_.push_back(base + mesh.indices[i]);
      movingIdx_.push_back(base + mesh.indices[slot.mirrored ? i + 2 : i + 1]);
      movingIdx_.push_back(base + mesh.indices[slot.mirrored ? i + 1 : i + 2]);
    }
    slot.icount = uint32_t(movingIdx_.size());
    glBindVertexArray(movingVao_);
    glBindBuffer(GL_ARRAY_BUFFER, movingVbo_);
    glBufferSubData(GL_ARRAY_BUFFER, GLintptr(movingVertsEnd_ * sizeof(MovingVertex)),
                    GLsizeiptr(movingVerts_.size() * sizeof(MovingVertex)), movingVerts_.data());
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, GLintptr(movingIdxEnd_ * sizeof(uint32_t)),
                    GLsizeiptr(movingIdx_.size() * sizeof(uint32_t)), movingIdx_.data());
    glBindVertexArray(0);
    gltally::Upload(movingVerts_.size() * sizeof(MovingVertex) + movingIdx_.size() * sizeof(uint32_t));
    movingVertsEnd_ += movingVerts_.size();
    movingIdxEnd_ += movingIdx_.size();
  }
  movingCount_ = GLsizei(movingIdxEnd_);

  // Each place's palette row: the three rows of its transform, then its colour; a place not
  // drawn this frame gets a zero row, which folds its triangles to a point.
  paletteRowsNow_.assign(paletteUsed_ * 4, Vec4(0.f));
  for (const Item* it : movingItems_) {
    const MeshDraw& d = frame.meshes[it->index];
    const Mat4& m = d.model;
    Vec4* row = &paletteRowsNow_[size_t(movingSlots_[d.id].row) * 4];
    for (int r = 0; r < 3; ++r) row[r] = Vec4(m[0][r], m[1][r], m[2][r], m[3][r]);
    row[3] = Vec4(d.color.r, d.color.g, d.color.b, d.color.a);
  }
  // Places whose draw has not been drawn for a while are let go (their rows stay zero).
  for (auto it = movingSlots_.begin(); it != movingSlots_.end();) {
    if (it->second.seenAt + kMovingFrames < frame_) {
      movingDeadVerts_ += it->second.vcount;
      it = movingSlots_.erase(it);
    } else {
      ++it;
    }
  }
  const size_t rows = paletteUsed_;
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, palette_);
  if (rows > paletteRows_) {
    paletteRows_ = std::max<size_t>(256, rows * 2);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, 4, GLsizei(paletteRows_), 0, GL_RGBA, GL_FLOAT, nullptr);
    paletteRowsSent_.clear();
  }
  if (paletteRowsSent_.size() < paletteRowsNow_.size()) paletteRowsSent_.resize(paletteRowsNow_.size(), Vec4(NAN));
  // Only the rows that changed, in runs.
  auto same = [&](size_t r) {
    return std::equal(&paletteRowsNow_[r * 4], &paletteRowsNow_[r * 4 + 4], &paletteRowsSent_[r * 4]);
  };
  for (size_t r = 0; r < rows;) {
    if (same(r)) {
      ++r;
      continue;
    }
    size_t end = r + 1;
    while (end < rows && !same(end)) ++end;
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, GLint(r), 4, GLsizei(end - r), GL_RGBA, GL_FLOAT, &paletteRowsNow_[r * 4]);
    gltally::Upload((end - r) * 4 * sizeof(Vec4));
    std::copy(&paletteRowsNow_[r * 4], &paletteRowsNow_[end * 4], &paletteRowsSent_[r * 4]);
    r = end;
  }
  glBindTexture(GL_TEXTURE_2D, 0);
  glActiveTexture(GL_TEXTURE0);
}

void GlesMeshPass::DrawMoving() {
  if (movingCount_ == 0) return;
  glUseProgram(moving_[movingSmooth_].program.id());
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, palette_);
  glBindVertexArray(movingVao_);
  gltally::Draw(GL_TRIANGLES, movingCount_);
  glDrawElements(GL_TRIANGLES, movingCount_, GL_UNSIGNED_INT, nullptr);
  glBindTexture(GL_TEXTURE_2D, 0);
  glActiveTexture(GL_TEXTURE0);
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
    if (item.perObject) {
      if (blended) SetBlend(BlendOf(frame, item));
      DrawPerObject(frame, item);
      ++i;
      continue;
    }
    if (item.moving) {  // in the moving batch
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
      if (next.kind != item.kind || next.moving || next.first != item.first + count ||
          next.smooth != item.smooth || BlendOf(frame, next) != mode)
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

void GlesMeshPass::DrawPerObject(const FrameData& frame, const Item& item) {
  const MeshDraw& d = frame.meshes[item.index];
  const LocalMesh& m = Local(item.mesh ? *item.mesh : *d.mesh);
  const ModelProgram& p = model_[item.smooth];
  glUseProgram(p.program.id());
  const glm::mat3 normal = glm::inverseTranspose(glm::mat3(d.model));
  glUniformMatrix4fv(p.model, 1, GL_FALSE, glm::value_ptr(d.model));
  glUniformMatrix3fv(p.normal, 1, GL_FALSE, glm::value_ptr(normal));
  glUniform4f(p.color, d.color.r, d.color.g, d.color.b, d.color.a);
  glUniform1f(p.emission, d.emission);
  gltally::Upload(sizeof(Mat4) + sizeof(glm::mat3) + sizeof(Vec4) + sizeof(float));
  // A mirrored transform turns the winding round.
  const bool mirrored = glm::determinant(glm::mat3(d.model)) < 0.f;
  if (mirrored) glFrontFace(upsideDown_ ? GL_CW : GL_CCW);
  glBindVertexArray(m.vao);
  gltally::Draw(GL_TRIANGLES, m.count);
  glDrawElements(GL_TRIANGLES, m.count, GL_UNSIGNED_INT, nullptr);
  if (mirrored) glFrontFace(upsideDown_ ? GL_CCW : GL_CW);
}

void GlesMeshPass::BeginOpaque(const FrameData& frame, bool upsideDown) {
  upsideDown_ = upsideDown;
  const Mat4 viewProj = upsideDown ? glm::scale(Mat4(1.f), Vec3(1.f, -1.f, 1.f)) * viewProj_ : viewProj_;
  for (const LitProgram& lit : lit_) {
    glUseProgram(lit.program.id());
    glUniformMatrix4fv(lit.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
  }
  for (const ModelProgram* set : {model_, moving_})
    for (int k = 0; k < 2; ++k) {
      const ModelProgram& m = set[k];
      glUseProgram(m.program.id());
      glUniformMatrix4fv(m.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
      glUniform3fv(m.toLight, 1, glm::value_ptr(lighting_.toLight));
      glUniform3fv(m.light, 1, glm::value_ptr(lighting_.light));
      glUniform3fv(m.ambient, 1, glm::value_ptr(lighting_.ambient));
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
  // Still opaque draws are tested against a wider view, and again only once the camera has
  // moved or turned as far as the margin allows: meanwhile the batch's list stays as it is.
  Mat4 wideProj = frame.camera.proj;
  wideProj[0][0] *= kWideViewScale;
  wideProj[1][1] *= kWideViewScale;
  const Frustum wide(wideProj * frame.camera.view);
  const Vec3 camForward(view[0][2], view[1][2], view[2][2]);
  const bool recull = !(glm::distance(frame.camera.position, culledEye_) < kResortMove) ||
                      glm::dot(camForward, culledForward_) < kResortCos;
  if (recull) {
    culledEye_ = frame.camera.position;
    culledForward_ = camForward;
    stillShown_.clear();
  }
  const Mat4& proj = frame.camera.proj;
  const bool perspective = proj[3][3] == 0.f;
  // Screen pixels per world unit at view depth 1.
  const float pxPerUnit = proj[1][1] * 0.5f * float(viewH_);
  for (uint32_t i = 0; i < frame.meshes.size(); ++i) {
    const MeshDraw& d = frame.meshes[i];
    if (!d.mesh || d.mesh->indices.empty()) continue;
    if (d.blend != BlendMode::Opaque && d.color.a <= 0.f) continue;
    if (!Shown(frame, d, frustum, wide, recull)) continue;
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
    (d.blend == BlendMode::Opaque ? opaque_ : blended_).back().mesh = mesh;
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
  // The opaque order is only taken again once the camera has moved or turned a little, or
  // something new is drawn: order matters only to the depth test's savings, and the same order
  // keeps the batch's index list as it is on the GPU.
  const Vec3 eye = frame.camera.position;
  const Vec3 forward(view[0][2], view[1][2], view[2][2]);
  bool resort = !(glm::distance(eye, sortedEye_) < kResortMove) || glm::dot(forward, sortedForward_) < kResortCos;
  for (size_t i = 0; !resort && i < opaque_.size(); ++i) {
    auto it = opaqueRank_.find(Identity(frame, opaque_[i]));
    if (it == opaqueRank_.end())
      resort = true;
    else
      opaque_[i].depth = float(it->second);
  }
  if (resort) {
    std::sort(opaque_.begin(), opaque_.end(), [](const Item& a, const Item& b) { return a.depth < b.depth; });
    opaqueRank_.clear();
    for (uint32_t i = 0; i < opaque_.size(); ++i) opaqueRank_[Identity(frame, opaque_[i])] = i;
    sortedEye_ = eye;
    sortedForward_ = forward;
  } else {
    std::sort(opaque_.begin(), opaque_.end(), [](const Item& a, const Item& b) { return a.depth < b.depth; });
  }
  std::sort(blended_.begin(), blended_.end(), [](const Item& a, const Item& b) { return a.depth > b.depth; });
}

bool GlesMeshPass::Shown(const FrameData& frame, const MeshDraw& d, const Frustum& frustum, const Frustum& wide,
                         bool recull) {
  auto track = d.id ? tracks_.find(d.id) : tracks_.end();
  const bool still = d.blend == BlendMode::Opaque && track != tracks_.end() &&
                     !(track->second.moved && frame_ - track->second.movedAt < kMovingFrames);
  if (!still) return frustum.MayShow(d.mesh->boundsMin, d.mesh->boundsMax, d.model);
  auto [it, added] = stillShown_.try_emplace(d.id, false);
  if (added || recull) {
    // The margin covers the camera's move until the next test.
    const float scale = std::max(
        {glm::length(Vec3(d.model[0])), glm::length(Vec3(d.model[1])), glm::length(Vec3(d.model[2])), 1e-3f});
    const Vec3 grow(kResortMove / scale);
    it->second = wide.MayShow(d.mesh->boundsMin - grow, d.mesh->boundsMax + grow, d.model);
  }
  return it->second;
}

uint64_t GlesMeshPass::Identity(const FrameData& frame, const Item& item) {
  if (item.kind == Kind::Mesh && frame.meshes[item.index].id != 0) return frame.meshes[item.index].id;
  if (item.kind == Kind::Canvas) return frame.worldCanvases[item.index].key ^ 0x9E3779B97F4A7C15ull;
  return (uint64_t(item.kind) << 56) ^ (uint64_t(item.index) << 1) ^ 1;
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
  lighting_.Set(frame.light);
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
      Hasher drawn;
      AddDrawn(drawn, mesh, d);
      drawn.Add(lighting_.key);
      item.drawn = drawn.h | 1;
      item.moving = false;
      if (d.id != 0 && mesh.id != 0) {
        Track& t = tracks_[d.id];
        if (t.drawn != 0 && t.drawn != item.drawn) {
          t.moved = true;
          t.movedAt = frame_;
        }
        t.drawn = item.drawn;
        t.seenAt = frame_;
        item.moving = t.moved && frame_ - t.movedAt < kMovingFrames;
      }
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
    item.steady = item.kind != Kind::Dynamic && !item.moving && item.seen >= kSteadyFrames;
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
    bool clear = item.kind != Kind::Dynamic && !item.moving && item.seen >= kSteadyFrames;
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
  DrawMoving();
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
