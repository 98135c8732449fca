#include "engine/scene3d/LineRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/scene3d/Camera.h"

namespace eng {
namespace {
Vec3 SafeNormalize(const Vec3& v, const Vec3& fallback) {
  float len = glm::length(v);
  return len > 1e-8f ? v / len : fallback;
}

// Some unit vector at right angles to v.
Vec3 AnyPerpendicular(const Vec3& v) {
  Vec3 other = std::abs(v.y) < 0.9f ? kUp : kRight;
  return glm::normalize(glm::cross(v, other));
}
}  // namespace

void LineRenderer::BuildDraw(DynamicDraw& out, const Vec3& eye) const {
  out.blend = blend;
  out.emission = emission;
  const size_t n = positions.size();
  if (n < 2) return;
  std::vector<Vec3> pts(positions);
  Vec3 faceNormal = planeNormal;
  if (!useWorldSpace) {
    const Mat4 m = transform().WorldMatrix();
    for (Vec3& p : pts) p = Vec3(m * Vec4(p, 1.f));
    faceNormal = glm::mat3(glm::transpose(glm::inverse(m))) * planeNormal;
  }
  faceNormal = SafeNormalize(faceNormal, -kForward);

  std::vector<float> along(n, 0.f);
  for (size_t i = 1; i < n; ++i) along[i] = along[i - 1] + glm::distance(pts[i - 1], pts[i]);
  const float total = along.back();

  const auto base = static_cast<uint32_t>(out.vertices.size());
  Vec3 lastTangent = SafeNormalize(pts[1] - pts[0], kRight);
  for (size_t i = 0; i < n; ++i) {
    const Vec3 in = i > 0 ? pts[i] - pts[i - 1] : Vec3(0.f);
    const Vec3 outDir = i + 1 < n ? pts[i + 1] - pts[i] : Vec3(0.f);
    Vec3 tangent =
        SafeNormalize(SafeNormalize(in, Vec3(0.f)) + SafeNormalize(outDir, Vec3(0.f)), lastTangent);
    lastTangent = tangent;
    const Vec3 facing = alignment == Alignment::View ? SafeNormalize(eye - pts[i], -kForward) : faceNormal;
    // side x tangent == facing, so (p - side, p + side, next + side) is clockwise seen from the viewer.
    Vec3 side = SafeNormalize(glm::cross(tangent, facing), AnyPerpendicular(tangent));
    // Mitre: keep the ribbon's width across each segment at a bend, up to twice the width.
    float mitre = 1.f;
    if (i > 0 && i + 1 < n) {
      Vec3 segSide = SafeNormalize(glm::cross(SafeNormalize(outDir, tangent), facing), side);
      mitre = 1.f / std::max(glm::dot(side, segSide), 0.5f);
    }
    const float t = total > 0.f ? along[i] / total : float(i) / float(n - 1);
    const float half = 0.5f * WidthAt(t) * mitre;
    const uint32_t col = Color::Lerp(startColor, endColor, t).PackRGBA8();
    out.vertices.push_back({pts[i] - side * half, facing, col});
    out.vertices.push_back({pts[i] + side * half, facing, col});
  }
  for (uint32_t i = 0; i + 1 < n; ++i) {
    const uint32_t a = base + 2 * i;  // a: this point's minus side, a + 1: plus side
    out.indices.insert(out.indices.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
  }
}

void LineRenderer::Collect(FrameData& frame) {
  if (positions.size() < 2 || !isActiveAndEnabled()) return;
  Vec3 eye = transform().position() - kForward * 10.f;  // no camera: seen from -z
  if (Camera* cam = Camera::main()) eye = cam->transform().position();
  BuildDraw(frame.AddDynamic(), eye);
}

}  // namespace eng
