#pragma once
// The 3D pass: meshes, per-frame dynamic geometry and world-canvas quads, lit with one
// directional light and ambient (per vertex: the meshes carry face normals, so faces come out
// flat). Opaque draws go front to back (in the order last sorted, until the camera has moved
// or turned a little) with depth writes; Alpha and Additive draws follow, back to front,
// without depth writes. Moving and blended meshes whose bounds lie wholly outside the camera's
// frustum are skipped; still opaque ones are tested against a wider view at each new sort, so
// their list stays as it is meanwhile. Opaque meshes that stood still since the last frame can
// come from the still layer (see GlesStillLayer).
//
// Draws that stand still are put into world space and lit once, and stay in the vertex
// buffer: together they are drawn in a few calls (a run of draws that share a blend mode is one
// call), and a camera that moves over them changes nothing on the GPU unless the set or order
// of what is drawn changes. Opaque draws that move (animated figures, a turning wheel) stay on
// the GPU in their own space, all in one buffer drawn in one call: the vertex shader places
// and lights each from its row of a palette texture (its transform and colour), so a frame
// sends the rows that changed, not the vertices. Blended draws that move are drawn on their
// own from their mesh with per-draw uniforms.
//
// Culling: front faces are clockwise on screen (the meshes' winding under the left-handed
// camera); the GPU leaves out back faces. A mirrored transform turns the winding round, so its
// triangles are put in the batch the other way round (still draws) or drawn with the front
// face flipped (moving ones).
#include <GLES3/gl3.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/FrameData.h"
#include "engine/render/gles3/GlProgram.h"
#include "engine/render/gles3/GlesStillLayer.h"

namespace eng {

class GlesMeshPass {
 public:
  bool Create(std::string& err);
  void Release();
  bool ready() const { return lit_[0].program.valid(); }

  // A frame goes Prepare, Build, then DrawSteady (into the still layer, when it is captured)
  // and DrawRest (into the screen's framebuffer, whose size is viewW x viewH).
  //
  // Prepare sorts and keys the frame's draws; canvasTextures[i] is the texture of
  // frame.worldCanvases[i] (0 skips that canvas). Opaque meshes drawn the same way last frame
  // (same mesh, transform, colour, camera and light) are steady; the screen rectangles of all
  // other draws are added to live. Blended meshes drawn the same way are steady too when they
  // overlap nothing that moves. Returns the key of the steady meshes' picture; steady and
  // total count opaque meshes.
  // canvasVersions[i] changes whenever canvas i's texture is drawn again: a canvas shown the
  // same way is steady like a mesh.
  uint64_t Prepare(const FrameData& frame, int viewW, int viewH, const std::vector<GLuint>& canvasTextures,
                   const std::vector<uint64_t>& canvasVersions, std::vector<ScreenRect>& live, size_t& steady,
                   size_t& total);
  // Puts the frame's geometry in one buffer; the steady meshes only withSteady (first).
  void Build(const FrameData& frame, bool withSteady);
  // The steady meshes, y flipped for the still layer: the opaque ones, backdrop (when set),
  // then the blended ones.
  void DrawSteady(const FrameData& frame, const std::vector<GLuint>& canvasTextures,
                  const std::function<void()>& backdrop);
  // Everything but the steady meshes when steadyShown, else everything. backdrop, when set,
  // runs between the opaque and the blended draws (not when steadyShown: the layer holds it),
  // so a backdrop drawn at the far plane only shades the pixels no opaque geometry covers.
  void DrawRest(const FrameData& frame, bool steadyShown, const std::vector<GLuint>& canvasTextures,
                const std::function<void()>& backdrop);

 private:
  enum class Kind : uint8_t { Mesh, Dynamic, Canvas };
  // Frames a mesh must have stood still before it joins the still layer: parts that move now
  // and then (a dancing figure's limbs) would otherwise make the layer recapture again and again.
  static constexpr uint32_t kSteadyFrames = 8;

  struct Item {
    float depth;  // along the view axis
    Kind kind;
    uint32_t index;
    uint64_t key = 0;     // meshes: what the draw shows, camera and light included
    uint32_t seen = 0;    // frames in a row it was drawn with this key before this one
    bool steady = false;  // drawn with the same key for kSteadyFrames frames
    uint32_t first = 0;   // its triangles in the frame's batch (meshes and dynamic geometry)
    uint32_t count = 0;
    const Mesh* mesh = nullptr;  // meshes: the one drawn (the draw's own, or its lighter stand-in)
    bool smooth = true;          // colours differ across a triangle: drawn blended, not flat
    bool moving = false;         // meshes: moved lately, drawn from their own space
    bool perObject = false;      // moving blended meshes: drawn on their own
    uint64_t drawn = 0;          // meshes: what the draw puts into world space (no camera)
  };
  // Per draw id: what it drew last and when it last moved. A draw that moved stays "moving"
  // for kMovingFrames, so a figure that pauses between gestures does not flip between the two
  // ways of drawing (each flip re-sends geometry).
  struct Track {
    uint64_t drawn = 0, movedAt = 0, seenAt = 0;
    bool moved = false;
  };
  static constexpr uint64_t kMovingFrames = 45;
  std::unordered_map<uint64_t, Track> tracks_;
  // The opaque moving draws: their vertices in their own space with their palette row.
  struct MovingVertex {
    Vec3 pos;
    Vec3 normal;
    uint32_t color;
    float slot, emission;
  };
  void BuildMoving(const FrameData& frame);
  void DrawMoving();
  GLuint movingVao_ = 0, movingVbo_ = 0, movingIbo_ = 0, palette_ = 0;
  GLsizei movingCount_ = 0;     // indices drawn this frame
  bool movingSmooth_ = false;   // any of them blends colours across a triangle
  size_t paletteRows_ = 0;      // rows the texture has room for
  // A moving draw's place in the moving buffers, by draw id.
  struct MovingSlot {
    uint64_t mesh = 0, seenAt = 0;
    uint32_t version = 0, row = 0, vcount = 0, icount = 0;
    bool mirrored = false;
    float emission = 0;
  };
  std::unordered_map<uint64_t, MovingSlot> movingSlots_;
  size_t movingVertsEnd_ = 0, movingIdxEnd_ = 0, movingDeadVerts_ = 0;  // in use, of which let go
  size_t movingVertCap_ = 0, movingIdxCap_ = 0, paletteUsed_ = 0;
  std::vector<const Item*> movingItems_;
  std::vector<MovingVertex> movingVerts_;
  std::vector<uint32_t> movingIdx_;
  std::vector<Vec4> paletteRowsNow_, paletteRowsSent_;  // 4 texels a draw
  // A vertex in world space, lit, with its draw's colour folded in (RGBA8).
  struct BatchVertex {
    Vec3 pos;
    uint32_t color;
  };
  // The frame's light, as vertices are shaded with it: the colour times ambient plus the light
  // by the facing (Lambert), blended towards the plain colour by the emission.
  struct Lighting {
    Vec3 toLight{0, 1, 0}, light{1.f}, ambient{0.f};
    uint64_t key = 0;  // part of every kept draw's key
    void Set(const LightData& L);
    uint32_t Shade(const Color& c, const Vec3& normal, float emission) const;
  };
  Lighting lighting_;

  void Collect(const FrameData& frame, const std::vector<GLuint>& canvasTextures);

 public:
  // Triangles in the last frame's batch (render statistics).
  size_t batchTriangles() const { return indices_.size() / 3; }

 private:
  int viewH_ = 1;
  // Where the item's bounds fall on screen (the whole screen when they reach behind the eye),
  // and the nearest and farthest view depth of their corners.
  ScreenRect RectOf(const FrameData& frame, const Item& item, int viewW, int viewH, float* nearZ,
                    float* farZ) const;
  // Adds the item's triangles to the frame's indices, its vertices to the kept or this frame's.
  void Append(const FrameData& frame, Item& item);
  // Kept: its world-space vertices stay in the buffer from base; Streamed: this frame's, from
  // base among them (draws nothing tracks); Moving: drawn from its own space.
  enum class Placement : uint8_t { Kept, Streamed, Moving };
  Placement PlaceMesh(const Item& item, const MeshDraw& d, const Mesh& mesh, uint32_t& base);
  void Transform(const MeshDraw& d, const Mesh& mesh, std::vector<BatchVertex>& out) const;
  // What the pass knows of a mesh's triangles (by mesh id and version): whether every index
  // is in range, and whether any triangle has corners that differ in colour or normal.
  struct FaceCache {
    uint32_t version = 0;
    uint64_t used = 0;  // frame
    bool known = false, valid = false, smooth = false;
  };
  const FaceCache& Faces(const Mesh& mesh);
  // A mesh in its own space on the GPU (by mesh id and version), for draws that move.
  struct LocalMesh {
    uint32_t version = 0;
    uint64_t used = 0;  // frame
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLsizei count = 0;  // indices
  };
  const LocalMesh& Local(const Mesh& mesh);
  void ReleaseLocal(LocalMesh& m);
  void DrawPerObject(const FrameData& frame, const Item& item);
  void BeginOpaque(const FrameData& frame, bool upsideDown);
  // Draws the items of list that want() accepts, in order: neighbours in the batch become one
  // draw call.
  void DrawList(const FrameData& frame, const std::vector<Item>& list, bool blended,
                const std::vector<GLuint>& canvasTextures, bool (*want)(const Item&));
  void DrawCanvas(const FrameData& frame, const Item& item, const std::vector<GLuint>& canvasTextures);
  static void SetBlend(BlendMode mode);
  static BlendMode BlendOf(const FrameData& frame, const Item& item);

  struct LitProgram {
    GlProgram program;
    GLint viewProj = -1;
  };
  LitProgram lit_[2];  // [0] one colour per triangle, [1] colours blended across it
  // The same looks for moving draws, placed and lit in the vertex shader.
  struct ModelProgram {
    GlProgram program;
    GLint viewProj = -1, model = -1, normal = -1, color = -1, emission = -1, toLight = -1, light = -1,
          ambient = -1;
  };
  ModelProgram model_[2];
  ModelProgram moving_[2];  // the palette's: the per-draw uniforms are unused
  std::unordered_map<uint64_t, LocalMesh> local_;  // by mesh id
  GlProgram canvas_;
  GLint uCanvasMvp_ = -1;
  GLuint quadVao_ = 0, quadVbo_ = 0;
  GLuint batchVao_ = 0, batchVbo_ = 0, batchIbo_ = 0;
  size_t vboVertices_ = 0, iboCapacity_ = 0;
  std::vector<uint8_t> sentIndices_;  // what batchIbo_ holds
  // The opaque draws' order as last sorted (by Identity), and the camera it was sorted for.
  static uint64_t Identity(const FrameData& frame, const Item& item);
  std::unordered_map<uint64_t, uint32_t> opaqueRank_;
  Vec3 sortedEye_{NAN}, sortedForward_{0.f};
  static constexpr float kResortMove = 2.f, kResortCos = 0.9848f;  // two units, 10 degrees
  // Whether a draw may show: moving and blended ones by the view, still opaque ones by the
  // wider view as last tested (by draw id).
  bool Shown(const FrameData& frame, const MeshDraw& d, const class Frustum& frustum, const class Frustum& wide,
             bool recull);
  std::unordered_map<uint64_t, bool> stillShown_;
  Vec3 culledEye_{NAN}, culledForward_{0.f};
  // Narrows the projection's x and y scale: a view about ten degrees wider on every side.
  static constexpr float kWideViewScale = 0.6f;
  bool warnedBadMesh_ = false;
  Mat4 viewProj_{1.f};
  bool upsideDown_ = false;  // drawing into the still layer
  // World-space vertices of draws that stand still stay in the vertex buffer from frame to
  // frame ("kept", from its start); the rest are written after them each frame.
  struct Kept {
    uint32_t base, count;
  };
  std::unordered_map<uint64_t, Kept> kept_;
  size_t keptEnd_ = 0;   // vertices of the buffer the kept draws take
  size_t keptLive_ = 0;  // of those, drawn this frame
  bool dropKept_ = false;
  // Kept vertices no longer drawn are let go once they outnumber the drawn ones by this many.
  static constexpr size_t kKeptSlack = 65536;
  std::vector<uint64_t> drawnKeys_, lastDrawnKeys_;  // sorted after the build
  // Scratch reused every frame: the newly kept vertices, this frame's others, the triangles,
  // and the index runs that point into this frame's vertices.
  std::vector<BatchVertex> fresh_, stream_;
  std::vector<uint32_t> indices_;
  std::vector<std::pair<uint32_t, uint32_t>> streamRuns_;
  std::vector<Item> opaque_, blended_;
  std::vector<KeyAge> lastKeys_, keys_;  // sorted keys of last frame's and this frame's meshes
  std::vector<std::pair<uint64_t, uint64_t>> heldBlended_;  // blended keys kept live until a frame
  uint64_t frame_ = 0;
  std::unordered_map<uint64_t, FaceCache> faces_;  // by mesh id
  std::vector<uint64_t> pictureKeys_;              // Prepare's scratch
  struct LiveOpaque {
    ScreenRect rect;
    float farZ;
  };
  std::vector<LiveOpaque> liveOpaque_;
};

}  // namespace eng
