#pragma once
// Everything one frame draws, gathered from the world by the renderable components and handed
// to a renderer backend (GLES3, or null for headless runs). Plain data; no GL here.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

using TextureId = uint32_t;  // 0 = plain white

// UI vertex in target pixels (origin top-left, y down). Rounded rectangles and soft shadows are
// drawn as signed-distance shapes: local is the position relative to the shape's centre in
// pixels, halfSize / radius / softness describe the shape (radius < 0: no shape test at all).
struct UIVertex {
  float x, y;
  float u, v;
  uint32_t color;  // RGBA8, premultiplied alpha is NOT used
  float lx, ly;
  float hw, hh, radius, softness;
};

struct UIDrawCmd {
  TextureId texture = 0;
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
  bool scissor = false;
  int sx = 0, sy = 0, sw = 0, sh = 0;  // scissor rectangle in target pixels, top-left origin
};

struct UIBatch {
  int targetW = 0, targetH = 0;  // pixels of the surface this batch is drawn into
  std::vector<UIVertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<UIDrawCmd> cmds;
  // First index of each widget's geometry, ascending (a command holds whole widgets). The
  // renderer may draw each widget on its own; without pieces each command counts as one.
  std::vector<uint32_t> pieces;
  // One per piece: a stable id of the widget drawn (0: unknown), so the renderer can tell a
  // widget that just appeared from one that has been there.
  std::vector<uint64_t> pieceWidgets;
  void Clear() {
    vertices.clear();
    indices.clear();
    cmds.clear();
    pieces.clear();
    pieceWidgets.clear();
  }
};

struct Vertex3D {
  Vec3 pos;
  Vec3 normal;
  uint32_t color;  // RGBA8 per vertex, multiplied by the draw's colour
};

// Triangle mesh data; the renderer uploads it once per (id, version).
struct Mesh {
  uint64_t id = 0;
  uint32_t version = 0;
  std::vector<Vertex3D> vertices;
  std::vector<uint32_t> indices;
  Vec3 boundsMin{0.f}, boundsMax{0.f};
  // A lighter mesh of the same shape, drawn instead while this one is small on screen (null:
  // none).
  std::shared_ptr<const Mesh> coarser;
  static uint64_t NewId();
};

enum class BlendMode : uint8_t { Opaque, Alpha, Additive };

struct MeshDraw {
  std::shared_ptr<const Mesh> mesh;
  Mat4 model{1.f};
  Color color;
  float emission = 0;  // 0 = lit, 1 = full-bright colour
  BlendMode blend = BlendMode::Opaque;
  uint64_t id = 0;  // the drawing component, the same every frame while it lives (0: none)
};

// Geometry rebuilt every frame (particles, lines), already in world space.
struct DynamicDraw {
  std::vector<Vertex3D> vertices;
  std::vector<uint32_t> indices;
  float emission = 1;
  BlendMode blend = BlendMode::Alpha;
};

struct LightData {
  Vec3 direction{0.3f, -1.f, 0.5f};  // towards where the light shines
  Color color = Color::White();
  float intensity = 1;
  Color ambient = Color(0.45f, 0.45f, 0.5f, 1);
};

struct CameraData {
  Mat4 view{1.f}, proj{1.f};
  Vec3 position{0.f};
  // Vertical gradient behind the scene; without clearGradient the top colour fills it.
  Color clearTop = Color::Hex(0x7EC8F2), clearBottom = Color::Hex(0xC9ECFF);
  bool clearGradient = true;
};

// A UI canvas living in world space: the batch is drawn into a texture of texW x texH pixels,
// and that texture onto the quad model * ([-0.5,0.5] x [-0.5,0.5]) facing -z.
struct WorldCanvasDraw {
  uint64_t key = 0;  // stable per canvas, so its texture is kept between frames
  UIBatch batch;
  Mat4 model{1.f};
  int texW = 0, texH = 0;
  Color background = Color::Clear();
};

struct FrameData {
  // Number of the collection pass that filled it (0: none), see Transform::PassMatrix.
  uint64_t pass = 0;
  bool has3D = false;
  CameraData camera;
  LightData light;
  std::vector<MeshDraw> meshes;
  std::vector<DynamicDraw> dynamic;
  // The same for the dynamic entries: use AddDynamic to add one.
  std::vector<DynamicDraw> spareDynamic;
  DynamicDraw& AddDynamic();
  std::vector<WorldCanvasDraw> worldCanvases;
  // Last frames' canvas entries, emptied but keeping their storage, so that once the sizes
  // settle a frame allocates nothing for them. Use AddWorldCanvas to add one.
  std::vector<WorldCanvasDraw> spareCanvases;
  WorldCanvasDraw& AddWorldCanvas();
  UIBatch screenUI;
  Color clearColor = Color::Hex(0x10141C);  // used when there is no 3D camera
  void Clear();
};

}  // namespace eng
