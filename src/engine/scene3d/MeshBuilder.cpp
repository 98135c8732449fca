/*
 * Appends flat-shaded faces to one growing mesh, which Build hands over with its bounds. A flat
 * quad is stored as four shared vertices; other quads are passed on as two triangles, where a half
 * without area drops out. The Facing variants only choose the corner order, then call Triangle or
 * Quad.
 */
#include "engine/scene3d/MeshBuilder.h"

#include <algorithm>

namespace eng {
namespace {

// Unnormalised face normal; zero-ish when the triangle has no area.
Vec3 FaceCross(const Vec3& a, const Vec3& b, const Vec3& c) { return glm::cross(b - a, c - a); }

bool Degenerate(const Vec3& n, const Vec3& a, const Vec3& b, const Vec3& c) {
  // Area against the longest edge: drops slivers, keeps tiny but well-shaped facets.
  float e = std::max({glm::dot(b - a, b - a), glm::dot(c - a, c - a), glm::dot(c - b, c - b)});
  // Both sides grow with the fourth power of length, so the test ignores scale. With a longest
  // edge of 1, a triangle is dropped at a height of 1e-5 or less.
  return e <= 0.f || glm::dot(n, n) <= 1e-10f * e * e;
}

}  // namespace

void MeshBuilder::Triangle(const Vec3& a, const Vec3& b, const Vec3& c) {
  Vec3 n = FaceCross(a, b, c);
  if (Degenerate(n, a, b, c)) return;
  n = glm::normalize(n);
  auto base = static_cast<uint32_t>(mesh_.vertices.size());
  for (const Vec3* p : {&a, &b, &c}) mesh_.vertices.push_back({*p, n, color});
  mesh_.indices.insert(mesh_.indices.end(), {base, base + 1, base + 2});
}

void MeshBuilder::Quad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d) {
  Vec3 n1 = FaceCross(a, b, c), n2 = FaceCross(a, c, d);
  bool ok1 = !Degenerate(n1, a, b, c), ok2 = !Degenerate(n2, a, c, d);
  if (ok1 && ok2 && glm::dot(glm::normalize(n1), glm::normalize(n2)) > 0.99999f) {
    Vec3 n = glm::normalize(n1 + n2);
    auto base = static_cast<uint32_t>(mesh_.vertices.size());
    for (const Vec3* p : {&a, &b, &c, &d}) mesh_.vertices.push_back({*p, n, color});
    mesh_.indices.insert(mesh_.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    return;
  }
  Triangle(a, b, c);
  Triangle(a, c, d);
}

void MeshBuilder::QuadFacing(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Vec3& out) {
  if (glm::dot(glm::cross(c - a, d - b), out) >= 0)
    Quad(a, b, c, d);
  else
    Quad(a, d, c, b);
}

void MeshBuilder::TriangleFacing(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& out) {
  if (glm::dot(glm::cross(b - a, c - a), out) >= 0)
    Triangle(a, b, c);
  else
    Triangle(a, c, b);
}

std::shared_ptr<Mesh> MeshBuilder::Build() {
  // The vertices move out, so mesh_ is reset before reuse; color keeps its value for the next
  // mesh.
  auto m = std::make_shared<Mesh>(std::move(mesh_));
  mesh_ = Mesh{};
  m->id = Mesh::NewId();
  // front() needs at least one vertex, so an empty mesh keeps its default bounds.
  if (!m->vertices.empty()) {
    m->boundsMin = m->boundsMax = m->vertices.front().pos;
    for (auto& v : m->vertices) {
      m->boundsMin = glm::min(m->boundsMin, v.pos);
      m->boundsMax = glm::max(m->boundsMax, v.pos);
    }
  }
  return m;
}

}  // namespace eng
