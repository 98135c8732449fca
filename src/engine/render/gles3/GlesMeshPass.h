#pragma once
// The 3D pass: cached meshes, per-frame dynamic geometry and world-canvas quads, lit with one
// directional light and ambient (per vertex: the meshes carry face normals, so faces come out
// flat). Opaque draws go front to back with depth writes; Alpha and Additive draws follow,
// back to front, without depth writes. Meshes whose bounds lie wholly outside the camera's
// frustum are skipped.
//
// Culling: front faces are clockwise on screen (the meshes' winding under the left-handed
// camera).
#include <GLES3/gl3.h>

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/FrameData.h"
#include "engine/render/gles3/GlProgram.h"

namespace eng {

class GlesMeshPass {
 public:
  // A cached mesh not drawn for this many frames gives its buffers back.
  static constexpr uint64_t kEvictAfterFrames = 300;

  bool Create(std::string& err);
  void Release();
  bool ready() const { return lit_.valid(); }

  // Draws the frame's 3D content into the bound framebuffer (depth cleared by the caller).
  // canvasTextures[i] is the texture of frame.worldCanvases[i]; 0 skips that canvas.
  // background, when set, runs between the opaque and the blended draws, so a backdrop drawn
  // at the far plane only shades the pixels no opaque geometry covers.
  void Draw(const FrameData& frame, const std::vector<GLuint>& canvasTextures,
            const std::function<void()>& background = {});
  // Counts the frame and evicts meshes that went unused.
  void EndFrame();
  size_t cachedMeshes() const { return meshes_.size(); }

 private:
  struct GpuMesh {
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLsizei count = 0;
    uint32_t version = 0;
    uint64_t lastFrame = 0;
  };
  enum class Kind : uint8_t { Mesh, Dynamic, Canvas };
  struct Item {
    float depth;  // along the view axis
    Kind kind;
    uint32_t index;
  };
  struct DynamicRange {
    uint32_t firstIndex, count;
  };

  const GpuMesh* Prepare(const Mesh& mesh);
  void UploadDynamic(const FrameData& frame);
  void DrawItem(const FrameData& frame, const Item& item, const std::vector<GLuint>& canvasTextures);
  void SetMaterial(const Mat4& model, const Color& color, float emission);
  static void SetBlend(BlendMode mode);
  static void FreeMesh(GpuMesh& m);
  static void BindVertexLayout();

  GlProgram lit_, canvas_;
  GLint uViewProj_ = -1, uModel_ = -1, uNormalMat_ = -1, uColor_ = -1, uEmission_ = -1;
  GLint uLightDir_ = -1, uLight_ = -1, uAmbient_ = -1, uCanvasMvp_ = -1;
  GLuint quadVao_ = 0, quadVbo_ = 0;
  GLuint dynVao_ = 0, dynVbo_ = 0, dynIbo_ = 0;
  std::unordered_map<uint64_t, GpuMesh> meshes_;
  uint64_t frame_ = 1;
  bool warnedBadMesh_ = false;
  Mat4 viewProj_{1.f};
  // Scratch reused every frame.
  std::vector<Vertex3D> dynVertices_;
  std::vector<uint32_t> dynIndices_;
  std::vector<DynamicRange> dynRanges_;
  std::vector<Item> opaque_, blended_;
};

}  // namespace eng
