#include "engine/scene3d/Primitives.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/scene3d/MeshBuilder.h"

namespace eng {
namespace {

constexpr float kPi = 3.14159265358979f;

std::mutex g_cacheMutex;
std::map<std::string, MeshPtr>& Cache() {
  static std::map<std::string, MeshPtr> cache;
  return cache;
}

// `coarser` is made by the caller first (the cache's lock is not re-entrant).
MeshPtr Cached(const std::string& key, const std::function<void(MeshBuilder&)>& make,
               MeshPtr coarser = nullptr) {
  std::lock_guard lock(g_cacheMutex);
  auto& cache = Cache();
  auto it = cache.find(key);
  if (it != cache.end()) return it->second;
  MeshBuilder b;
  make(b);
  std::shared_ptr<Mesh> m = b.Build();
  m->coarser = std::move(coarser);
  cache.emplace(key, m);
  return m;
}

// Round shapes with many facets get a stand-in with about half as many for when they are small
// on screen, and that one a last stand-in with kTiniest around for when they are smaller
// still; below kCoarseFrom a shape has none.
constexpr int kCoarseFrom = 10, kCoarsest = 6, kTiniest = 4;
int Coarser(int segments) { return std::max(kCoarsest, segments / 2); }

// A round shape and its stand-ins: build(b, level) makes it at level 0 (as asked), 1 (the
// stand-in) or 2 (the last one).
MeshPtr WithStandIns(const std::string& key, bool standIns,
                     const std::function<void(MeshBuilder&, int)>& build) {
  MeshPtr coarse;
  if (standIns) {
    MeshPtr tiniest = Cached(key + "~2", [&](MeshBuilder& b) { build(b, 2); });
    coarse = Cached(
        key + "~1", [&](MeshBuilder& b) { build(b, 1); }, tiniest);
  }
  return Cached(
      key, [&](MeshBuilder& b) { build(b, 0); }, coarse);
}

// One face of an axis-aligned box: normal n, tangents u, v with cross(u, v) == n, so that
// walking (s0,t0) -> (s1,t0) -> (s1,t1) -> (s0,t1) is clockwise seen from outside.
struct Face {
  Vec3 n, u, v;
};
constexpr Face kFaces[6] = {
    {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
    {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
    {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}},
};

float Along(const Vec3& v, const Vec3& axis) { return std::abs(glm::dot(v, axis)); }

// Rounds float noise such as sin(pi) to exact zero, so poles close exactly.
float Snap(float v) { return std::abs(v) < 1e-6f ? 0.f : v; }

// Sweeps a profile (x = distance from the y axis, y = height) once around y in `segments` flat
// steps. The profile runs from the top down the outer side (pole to pole for a sphere), which
// puts the outside on the front of every facet.
void Revolve(MeshBuilder& b, const std::vector<Vec2>& profile, int segments) {
  auto at = [](const Vec2& p, float a) {
    return Vec3(Snap(p.x * std::cos(a)), p.y, Snap(p.x * std::sin(a)));
  };
  for (int i = 0; i < segments; ++i) {
    float a0 = 2 * kPi * i / segments, a1 = 2 * kPi * ((i + 1) % segments) / segments;
    for (size_t k = 0; k + 1 < profile.size(); ++k) {
      const Vec2 &hi = profile[k], &lo = profile[k + 1];
      b.Quad(at(lo, a0), at(hi, a0), at(hi, a1), at(lo, a1));
    }
  }
}

// Profile points on a circle arc around (0, yCentre), angles measured from straight up.
void AddArc(std::vector<Vec2>& out, float r, float yCentre, float from, float to, int steps, bool skipFirst) {
  for (int k = skipFirst ? 1 : 0; k <= steps; ++k) {
    float phi = from + (to - from) * k / steps;
    out.emplace_back(Snap(r * std::sin(phi)), yCentre + Snap(r * std::cos(phi)));
  }
}

}  // namespace

MeshPtr Primitives::Box() {
  return Cached("box", [](MeshBuilder& b) {
    for (const Face& f : kFaces) {
      Vec3 c = f.n * 0.5f, u = f.u * 0.5f, v = f.v * 0.5f;
      b.Quad(c - u - v, c + u - v, c + u + v, c - u + v);
    }
  });
}

MeshPtr Primitives::RoundedBox(const Vec3& size, float radius, int segments) {
  const Vec3 half = glm::max(size, Vec3(0.f)) * 0.5f;
  const float r = std::clamp(radius, 0.f, std::min({half.x, half.y, half.z}));
  segments = std::max(segments, 1);
  if (r <= 0.f) segments = 0;
  auto key = fmt::format("rbox:{},{},{}:{}:{}", half.x, half.y, half.z, r, segments);
  // Small on screen the bevels are lost anyway: the stand-in is the plain box.
  MeshPtr lod = segments > 0 ? RoundedBox(size, 0.f, 1) : nullptr;
  return Cached(
      key,
      [=](MeshBuilder& b) {
        const Vec3 inner = half - Vec3(r);
        // Lattice along one axis: the rim band of each side covers 45 degrees of the bevel, in
        // equal angle steps, so two faces meeting at an edge show 2 * segments facets.
        auto lattice = [&](float in) {
          std::vector<float> out;
          for (int k = segments; k >= 1; --k) out.push_back(-(in + r * std::tan(kPi / 4 * k / segments)));
          out.push_back(-in);
          out.push_back(in);
          for (int k = 1; k <= segments; ++k) out.push_back(in + r * std::tan(kPi / 4 * k / segments));
          return out;
        };
        auto surface = [&](const Vec3& p) {
          if (r <= 0.f) return p;
          Vec3 core = glm::clamp(p, -inner, inner);
          return core + glm::normalize(p - core) * r;
        };
        for (const Face& f : kFaces) {
          auto us = lattice(Along(inner, f.u)), vs = lattice(Along(inner, f.v));
          Vec3 c = f.n * Along(half, f.n);
          for (size_t i = 0; i + 1 < us.size(); ++i)
            for (size_t j = 0; j + 1 < vs.size(); ++j) {
              auto p = [&](size_t a, size_t e) { return surface(c + f.u * us[a] + f.v * vs[e]); };
              b.Quad(p(i, j), p(i + 1, j), p(i + 1, j + 1), p(i, j + 1));
            }
        }
      },
      lod);
}

MeshPtr Primitives::Cylinder(int segments) {
  segments = std::max(segments, 3);
  return WithStandIns(fmt::format("cyl:{}", segments), segments >= kCoarseFrom,
                      [=](MeshBuilder& b, int level) {
                        const int n = level == 0 ? segments : level == 1 ? Coarser(segments) : kTiniest;
                        Revolve(b, {{0, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}, {0, -0.5f}}, n);
                      });
}

MeshPtr Primitives::Sphere(int longitude, int latitude) {
  longitude = std::max(longitude, 3);
  latitude = std::max(latitude, 2);
  return WithStandIns(
      fmt::format("sphere:{}:{}", longitude, latitude), longitude >= kCoarseFrom,
      [=](MeshBuilder& b, int level) {
        const int lon = level == 0 ? longitude : level == 1 ? Coarser(longitude) : kTiniest + 1;
        const int lat = level == 0 ? latitude : level == 1 ? std::max(3, latitude / 2) : 3;
        std::vector<Vec2> profile;
        AddArc(profile, 0.5f, 0.f, 0.f, kPi, lat, false);
        Revolve(b, profile, lon);
      });
}

MeshPtr Primitives::Capsule(float height, int segments, int capRings) {
  height = std::max(height, 1.f);
  segments = std::max(segments, 3);
  capRings = std::max(capRings, 1);
  return WithStandIns(fmt::format("capsule:{}:{}:{}", height, segments, capRings), segments >= kCoarseFrom,
                      [=](MeshBuilder& b, int level) {
                        const int n = level == 0 ? segments : level == 1 ? Coarser(segments) : kTiniest;
                        const int rings = level == 0 ? capRings : 1;
                        const float r = 0.5f, h = height * 0.5f - r;
                        std::vector<Vec2> profile;
                        AddArc(profile, r, h, 0.f, kPi / 2, rings, false);
                        AddArc(profile, r, -h, kPi / 2, kPi, rings, h <= 0.f);  // no zero-height band
                        Revolve(b, profile, n);
                      });
}

MeshPtr Primitives::Cone(int segments) {
  segments = std::max(segments, 3);
  return WithStandIns(fmt::format("cone:{}", segments), segments >= kCoarseFrom,
                      [=](MeshBuilder& b, int level) {
                        const int n = level == 0 ? segments : level == 1 ? Coarser(segments) : kTiniest;
                        Revolve(b, {{0, 0.5f}, {0.5f, -0.5f}, {0, -0.5f}}, n);
                      });
}

MeshPtr Primitives::Plane() {
  return Cached("plane", [](MeshBuilder& b) {
    b.Quad({-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f});
  });
}

MeshPtr Primitives::Quad() {
  return Cached("quad", [](MeshBuilder& b) {
    b.Quad({-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0});
  });
}

MeshPtr Primitives::Torus(float tube, int major, int minor) {
  tube = std::clamp(tube, 0.01f, 0.25f);
  major = std::max(major, 3);
  minor = std::max(minor, 3);
  return WithStandIns(fmt::format("torus:{}:{}:{}", tube, major, minor), major >= kCoarseFrom,
                      [=](MeshBuilder& b, int level) {
                        const int around = level == 0 ? major : level == 1 ? Coarser(major) : kTiniest;
                        const int tubeSteps = level == 0 ? minor : level == 1 ? std::max(3, minor / 2) : 3;
                        const float ring = 0.5f - tube;
                        std::vector<Vec2> profile;
                        // Top of the tube, down its outer side, under it and up the inner side:
                        // outside on the left.
                        for (int k = 0; k <= tubeSteps; ++k) {
                          float a = kPi / 2 - 2 * kPi * k / tubeSteps;
                          profile.emplace_back(ring + Snap(tube * std::cos(a)), Snap(tube * std::sin(a)));
                        }
                        Revolve(b, profile, around);
                      });
}

MeshPtr Primitives::Get(PrimitiveKind kind) {
  switch (kind) {
    case PrimitiveKind::Box:
      return Box();
    case PrimitiveKind::RoundedBox:
      return RoundedBox();
    case PrimitiveKind::Cylinder:
      return Cylinder();
    case PrimitiveKind::Sphere:
      return Sphere();
    case PrimitiveKind::Capsule:
      return Capsule();
    case PrimitiveKind::Cone:
      return Cone();
    case PrimitiveKind::Plane:
      return Plane();
    case PrimitiveKind::Quad:
      return Quad();
    case PrimitiveKind::Torus:
      return Torus();
  }
  return Box();
}

size_t Primitives::cachedCount() {
  std::lock_guard lock(g_cacheMutex);
  return Cache().size();
}

}  // namespace eng
