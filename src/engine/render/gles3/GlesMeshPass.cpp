#include "engine/render/gles3/GlesMeshPass.h"

#include <algorithm>
#include <cstddef>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Log.h"
#include "engine/render/Frustum.h"

namespace eng {
namespace {
// Lighting per vertex keeps the fragment shader a plain copy: cheap on a CPU rasteriser.
const char* kLitVs = R"(#version 300 es
in vec3 a_pos;
in vec3 a_normal;
in vec4 a_col;
uniform mat4 u_viewProj;
uniform mat4 u_model;
uniform mat3 u_normalMat;
uniform vec4 u_color;
uniform float u_emission;
uniform vec3 u_lightDir;  // towards the light
uniform vec3 u_light;     // colour x intensity
uniform vec3 u_ambient;
out vec4 v_col;
void main() {
  vec3 n = u_normalMat * a_normal;
  float len2 = dot(n, n);
  float lambert = len2 > 1e-12 ? max(dot(n * inversesqrt(len2), u_lightDir), 0.0) : 1.0;
  vec4 base = a_col * u_color;
  vec3 lit = base.rgb * (u_ambient + u_light * lambert);
  v_col = vec4(mix(lit, base.rgb, clamp(u_emission, 0.0, 1.0)), base.a);
  gl_Position = u_viewProj * (u_model * vec4(a_pos, 1.0));
}
)";
const char* kLitFs = R"(#version 300 es
precision mediump float;
in vec4 v_col;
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

bool Opaque(const WorldCanvasDraw& c) { return c.background.a >= 0.999f; }
}  // namespace

bool GlesMeshPass::Create(std::string& err) {
  if (ready()) return true;
  if (!lit_.Build("lit", kLitVs, kLitFs, {"a_pos", "a_normal", "a_col"}, err)) return false;
  if (!canvas_.Build("canvas", kCanvasVs, kCanvasFs, {"a_pos"}, err)) {
    lit_.Release();
    return false;
  }
  uViewProj_ = lit_.Uniform("u_viewProj");
  uModel_ = lit_.Uniform("u_model");
  uNormalMat_ = lit_.Uniform("u_normalMat");
  uColor_ = lit_.Uniform("u_color");
  uEmission_ = lit_.Uniform("u_emission");
  uLightDir_ = lit_.Uniform("u_lightDir");
  uLight_ = lit_.Uniform("u_light");
  uAmbient_ = lit_.Uniform("u_ambient");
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

  glGenVertexArrays(1, &dynVao_);
  glGenBuffers(1, &dynVbo_);
  glGenBuffers(1, &dynIbo_);
  glBindVertexArray(dynVao_);
  glBindBuffer(GL_ARRAY_BUFFER, dynVbo_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, dynIbo_);
  BindVertexLayout();
  glBindVertexArray(0);
  return true;
}

void GlesMeshPass::BindVertexLayout() {
  const GLsizei stride = sizeof(Vertex3D);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(Vertex3D, pos));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(Vertex3D, normal));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, (void*)offsetof(Vertex3D, color));
}

void GlesMeshPass::FreeMesh(GpuMesh& m) {
  GLuint buffers[] = {m.vbo, m.ibo};
  glDeleteBuffers(2, buffers);
  glDeleteVertexArrays(1, &m.vao);
  m = GpuMesh{};
}

void GlesMeshPass::Release() {
  for (auto& [id, m] : meshes_) FreeMesh(m);
  meshes_.clear();
  lit_.Release();
  canvas_.Release();
  GLuint buffers[] = {quadVbo_, dynVbo_, dynIbo_};
  glDeleteBuffers(3, buffers);
  GLuint arrays[] = {quadVao_, dynVao_};
  glDeleteVertexArrays(2, arrays);
  quadVao_ = quadVbo_ = dynVao_ = dynVbo_ = dynIbo_ = 0;
}

const GlesMeshPass::GpuMesh* GlesMeshPass::Prepare(const Mesh& mesh) {
  auto it = meshes_.find(mesh.id);
  if (it != meshes_.end() && it->second.version == mesh.version) {
    it->second.lastFrame = frame_;
    return it->second.count > 0 ? &it->second : nullptr;
  }
  GpuMesh& m = meshes_[mesh.id];
  m.version = mesh.version;
  m.lastFrame = frame_;
  m.count = 0;
  const bool valid = std::all_of(mesh.indices.begin(), mesh.indices.end(),
                                 [&](uint32_t i) { return i < mesh.vertices.size(); });
  if (!valid) {
    if (!warnedBadMesh_)
      Log::Error("mesh {} skipped: an index is past its {} vertices", mesh.id, mesh.vertices.size());
    warnedBadMesh_ = true;
    return nullptr;
  }
  if (mesh.indices.empty()) return nullptr;
  if (!m.vao) {
    glGenVertexArrays(1, &m.vao);
    glGenBuffers(1, &m.vbo);
    glGenBuffers(1, &m.ibo);
    glBindVertexArray(m.vao);
    glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
    BindVertexLayout();
  } else {
    glBindVertexArray(m.vao);
    glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
  }
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(mesh.vertices.size() * sizeof(Vertex3D)), mesh.vertices.data(),
               GL_STATIC_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh.indices.size() * sizeof(uint32_t)),
               mesh.indices.data(), GL_STATIC_DRAW);
  m.count = GLsizei(mesh.indices.size());
  return &m;
}

void GlesMeshPass::UploadDynamic(const FrameData& frame) {
  dynVertices_.clear();
  dynIndices_.clear();
  dynRanges_.clear();
  for (const DynamicDraw& d : frame.dynamic) {
    const uint32_t base = uint32_t(dynVertices_.size());
    DynamicRange r{uint32_t(dynIndices_.size()), 0};
    for (uint32_t i : d.indices)
      if (i < d.vertices.size()) dynIndices_.push_back(base + i);  // GLES 3.0 has no base-vertex draws
    r.count = uint32_t(dynIndices_.size()) - r.firstIndex;
    r.count -= r.count % 3;
    dynIndices_.resize(r.firstIndex + r.count);
    dynVertices_.insert(dynVertices_.end(), d.vertices.begin(), d.vertices.end());
    dynRanges_.push_back(r);
  }
  if (dynIndices_.empty()) return;
  glBindVertexArray(dynVao_);
  glBindBuffer(GL_ARRAY_BUFFER, dynVbo_);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(dynVertices_.size() * sizeof(Vertex3D)), dynVertices_.data(),
               GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(dynIndices_.size() * sizeof(uint32_t)), dynIndices_.data(),
               GL_STREAM_DRAW);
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

void GlesMeshPass::SetMaterial(const Mat4& model, const Color& color, float emission) {
  const glm::mat3 normalMat = glm::inverseTranspose(glm::mat3(model));
  glUniformMatrix4fv(uModel_, 1, GL_FALSE, glm::value_ptr(model));
  glUniformMatrix3fv(uNormalMat_, 1, GL_FALSE, glm::value_ptr(normalMat));
  glUniform4f(uColor_, color.r, color.g, color.b, color.a);
  glUniform1f(uEmission_, emission);
}

void GlesMeshPass::DrawItem(const FrameData& frame, const Item& item,
                            const std::vector<GLuint>& canvasTextures) {
  switch (item.kind) {
    case Kind::Mesh: {
      const MeshDraw& d = frame.meshes[item.index];
      const GpuMesh* m = Prepare(*d.mesh);
      if (!m) return;
      glUseProgram(lit_.id());
      SetMaterial(d.model, d.color, d.emission);
      glBindVertexArray(m->vao);
      glDrawElements(GL_TRIANGLES, m->count, GL_UNSIGNED_INT, nullptr);
      return;
    }
    case Kind::Dynamic: {
      const DynamicRange& r = dynRanges_[item.index];
      glUseProgram(lit_.id());
      SetMaterial(Mat4(1.f), Color::White(), frame.dynamic[item.index].emission);
      glBindVertexArray(dynVao_);
      // Particles and lines are flat strips built facing any way: never culled.
      glDisable(GL_CULL_FACE);
      glDrawElements(GL_TRIANGLES, GLsizei(r.count), GL_UNSIGNED_INT,
                     reinterpret_cast<const void*>(size_t(r.firstIndex) * sizeof(uint32_t)));
      glEnable(GL_CULL_FACE);
      return;
    }
    case Kind::Canvas: {
      const WorldCanvasDraw& c = frame.worldCanvases[item.index];
      glUseProgram(canvas_.id());
      const Mat4 mvp = viewProj_ * c.model;
      glUniformMatrix4fv(uCanvasMvp_, 1, GL_FALSE, glm::value_ptr(mvp));
      if (!Opaque(c)) glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);  // the canvas texture is premultiplied
      glActiveTexture(GL_TEXTURE0);
      glBindTexture(GL_TEXTURE_2D, canvasTextures[item.index]);
      glBindVertexArray(quadVao_);
      glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
      return;
    }
  }
}

void GlesMeshPass::Draw(const FrameData& frame, const std::vector<GLuint>& canvasTextures,
                        const std::function<void()>& background) {
  if (!ready()) return;
  const Mat4& view = frame.camera.view;
  viewProj_ = frame.camera.proj * view;
  UploadDynamic(frame);

  opaque_.clear();
  blended_.clear();
  const Frustum frustum(viewProj_);
  for (uint32_t i = 0; i < frame.meshes.size(); ++i) {
    const MeshDraw& d = frame.meshes[i];
    if (!d.mesh || d.mesh->indices.empty()) continue;
    if (d.blend != BlendMode::Opaque && d.color.a <= 0.f) continue;
    if (!frustum.MayShow(d.mesh->boundsMin, d.mesh->boundsMax, d.model)) continue;
    const Vec3 centre = Vec3(d.model * Vec4((d.mesh->boundsMin + d.mesh->boundsMax) * 0.5f, 1.f));
    (d.blend == BlendMode::Opaque ? opaque_ : blended_).push_back({ViewDepth(view, centre), Kind::Mesh, i});
  }
  for (uint32_t i = 0; i < dynRanges_.size(); ++i) {
    const DynamicDraw& d = frame.dynamic[i];
    if (dynRanges_[i].count == 0) continue;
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

  const LightData& L = frame.light;
  const Vec3 dir = glm::length(L.direction) > 1e-6f ? glm::normalize(L.direction) : Vec3(0, -1, 0);
  glUseProgram(lit_.id());
  glUniformMatrix4fv(uViewProj_, 1, GL_FALSE, glm::value_ptr(viewProj_));
  glUniform3f(uLightDir_, -dir.x, -dir.y, -dir.z);
  glUniform3f(uLight_, L.color.r * L.intensity, L.color.g * L.intensity, L.color.b * L.intensity);
  glUniform3f(uAmbient_, L.ambient.r, L.ambient.g, L.ambient.b);

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  for (const Item& item : opaque_) DrawItem(frame, item, canvasTextures);

  if (background) {
    background();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
  }
  glDepthMask(GL_FALSE);
  for (const Item& item : blended_) {
    SetBlend(item.kind == Kind::Mesh      ? frame.meshes[item.index].blend
             : item.kind == Kind::Dynamic ? frame.dynamic[item.index].blend
                                          : BlendMode::Alpha);
    DrawItem(frame, item, canvasTextures);
  }
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
  glBindVertexArray(0);
}

void GlesMeshPass::EndFrame() {
  ++frame_;
  if (frame_ % 60 != 0) return;
  for (auto it = meshes_.begin(); it != meshes_.end();) {
    if (frame_ - it->second.lastFrame > kEvictAfterFrames) {
      FreeMesh(it->second);
      it = meshes_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace eng
