/*
 * Lets a test script drive and question the running game. Pointer positions arrive in design
 * units, are converted to pixels and enter Input as platform events. Answers take the opposite
 * path: world positions are projected through the main camera to pixels, then converted to design
 * units, so a script can feed a returned point straight back as a press. Where a name may mean a
 * widget or a world object, the widget is tried first. The host keeps references to the app,
 * world, input, UI and preferences, so those must outlive it.
 */
#include "engine/app/AppHost.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/app/App.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene3d/BoxCollider.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/scene3d/Physics.h"
#include "engine/ui/Graphic.h"

namespace eng {

// Line breaks in the text become spaces so that a multi-line label still fits the one-line
// listing. A depth of 2 indents by four spaces; empty text drops the quoted part altogether.
std::string FormatWidgetLine(const WidgetInfo& w) {
  std::string text = w.text;
  for (auto& ch : text)
    if (ch == '\n') ch = ' ';
  return fmt::format("{}{} [{:.0f} {:.0f} {:.0f} {:.0f}]{}{}{}", std::string(static_cast<size_t>(w.depth) * 2, ' '),
                     w.name, w.x, w.y, w.w, w.h, text.empty() ? "" : fmt::format(" \"{}\"", text),
                     w.interactable ? " interactable" : "", w.worldCanvas ? " world" : "");
}

// The type must be the int value of a PlatformEvent::Type, as it is cast back without a check.
// Conversion happens at the moment of sending, so after a resize the same design position can land
// on other pixels.
void AppHost::Send(int type, float x, float y) {
  PlatformEvent e;
  e.type = static_cast<PlatformEvent::Type>(type);
  Vec2 px = ui_.DesignToPixels(Vec2(x, y));
  e.x = px.x;
  e.y = px.y;
  e.pointerId = 1;  // scripted input is a finger
  e.touch = true;
  input_.Feed(e);
}

void AppHost::PointerDown(float x, float y) { Send(PlatformEvent::PointerDown, x, y); }
void AppHost::PointerMove(float x, float y) { Send(PlatformEvent::PointerMove, x, y); }
void AppHost::PointerUp(float x, float y) { Send(PlatformEvent::PointerUp, x, y); }

void AppHost::KeyDown(int key) {
  PlatformEvent e;
  e.type = PlatformEvent::KeyDown;
  e.key = key;
  input_.Feed(e);
}

void AppHost::Wheel(float x, float y, float notches) {
  PlatformEvent e;
  e.type = PlatformEvent::Wheel;
  Vec2 px = ui_.DesignToPixels(Vec2(x, y));
  e.x = px.x;
  e.y = px.y;
  e.wheel = notches;
  input_.Feed(e);
}

void AppHost::Resize(int w, int h) { app_.ResizeView(w, h); }

bool AppHost::Probe(const std::string& name, std::string& value) { return app_.ReadProbe(name, value); }

// Hidden widgets are found too, so success alone doesn't mean the widget can be seen; check
// out.visible. An unknown name leaves out untouched.
bool AppHost::FindWidget(const std::string& name, WidgetProbe& out) {
  WidgetInfo wi;
  if (!ui_.FindWidget(name, wi)) return false;
  out.visible = wi.visible;
  out.x = wi.x;
  out.y = wi.y;
  out.w = wi.w;
  out.h = wi.h;
  out.text = wi.text;
  out.interactable = wi.interactable;
  return true;
}

// A widget that has no Graphic fails here instead of falling through to a world object of the same
// name. On failure only found is written, on success only hex, and alpha isn't part of it.
bool AppHost::ColorOf(const std::string& name, std::string& hex, std::string& found) {
  Color c;
  WidgetInfo wi;
  if (ui_.FindWidget(name, wi) && wi.object) {
    const Graphic* g = wi.object->GetComponent<Graphic>();
    if (!g) {
      found = "a widget without a graphic";
      return false;
    }
    c = g->color;
  } else if (GameObject* obj = world_.Find(name, true)) {
    const MeshRenderer* r = obj->GetComponent<MeshRenderer>();
    if (!r) {
      found = "an object without a mesh";
      return false;
    }
    c = r->color;
  } else {
    found = "nothing of that name";
    return false;
  }
  // Clamping first keeps each channel to two hex digits, even for colours brighter than 1. A value
  // of 0.5 gives 127.5, which rounds to 128 and prints as 80.
  auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
  hex = fmt::format("#{:02X}{:02X}{:02X}", byte(c.r), byte(c.g), byte(c.b));
  return true;
}

bool AppHost::WorldObjectScreenPoint(const std::string& name, float& x, float& y, std::string& reason) {
  GameObject* g = world_.Find(name, true);
  if (!g) {
    reason = "no such object";
    return false;
  }
  if (!g->activeInHierarchy()) {
    reason = "inactive";
    return false;
  }
  Camera* cam = Camera::main();
  if (!cam) {
    reason = "no camera";
    return false;
  }
  const int w = app_.viewWidth(), h = app_.viewHeight();
  Vec3 p = cam->WorldToScreenPoint(g->transform.position(), w, h);
  // This test must come before the bounds check, because a point behind the camera can still
  // project to pixel coordinates that look on screen.
  if (p.z <= 0) {
    reason = "behind the camera";
    return false;
  }
  if (p.x < 0 || p.y < 0 || p.x >= w || p.y >= h) {
    reason = fmt::format("off screen at pixel {:.0f},{:.0f}", p.x, p.y);
    return false;
  }
  Vec2 d = ui_.PixelsToDesign(Vec2(p.x, p.y));
  x = d.x;
  y = d.y;
  return true;
}

namespace {
// Walks up the parent chain from g, so g itself counts as a match and a null g gives false.
bool SelfOrBelow(const GameObject* g, const GameObject* root) {
  for (; g; g = g->parent())
    if (g == root) return true;
  return false;
}
}  // namespace

// Passes when the target's whole rectangle lies inside the screen, less the margin, and a press at
// its centre would arrive at it. Widgets bring their own rectangle; world objects get one from
// their box colliders. The checks run from visibility to bounds to covering, and found holds the
// first reason for failure.
bool AppHost::Reachable(const std::string& name, float margin, std::string& found) {
  const int pw = app_.viewWidth(), ph = app_.viewHeight();
  const Vec2 screen = ui_.PixelsToDesign(Vec2(float(pw), float(ph)));
  Vec2 lo, hi;
  GameObject* target = nullptr;
  bool onScreenCanvas = false;
  WidgetInfo wi;
  if (ui_.FindWidget(name, wi)) {
    if (!wi.visible || !wi.projected) {
      found = wi.visible ? "not placed on screen" : "hidden";
      return false;
    }
    lo = Vec2(wi.x, wi.y);
    hi = lo + Vec2(wi.w, wi.h);
    target = wi.object;
    onScreenCanvas = !wi.worldCanvas;
  } else if (GameObject* g = world_.Find(name, true)) {
    Camera* cam = Camera::main();
    std::vector<BoxCollider*> boxes;
    g->GetComponentsInChildren(boxes);
    if (!g->activeInHierarchy() || !cam || boxes.empty()) {
      found = !g->activeInHierarchy() ? "inactive" : !cam ? "no camera" : "no box collider";
      return false;
    }
    // Starting from inverted infinities lets the first projected corner set both ends of the
    // rectangle.
    lo = Vec2(INFINITY);
    hi = Vec2(-INFINITY);
    for (const BoxCollider* b : boxes)
      for (int i = 0; i < 8; ++i) {
        // The three low bits of i pick the sign on x, y and z, so i = 5 gives +x, -y, +z and the
        // eight values visit each corner once.
        const Vec3 corner = b->center + b->size * 0.5f * Vec3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
        const Vec3 p = cam->WorldToScreenPoint(b->transform().TransformPoint(corner), pw, ph);
        if (p.z <= 0) {
          found = "behind the camera";
          return false;
        }
        const Vec2 d = ui_.PixelsToDesign(Vec2(p.x, p.y));
        lo = glm::min(lo, d);
        hi = glm::max(hi, d);
      }
    target = g;
  } else {
    found = "no widget or object named " + name;
    return false;
  }
  if (lo.x < margin || lo.y < margin || hi.x > screen.x - margin || hi.y > screen.y - margin) {
    found = fmt::format("[{:.0f} {:.0f} {:.0f} {:.0f}] is not inside the {:.0f} x {:.0f} screen less {:g}", lo.x,
                        lo.y, hi.x - lo.x, hi.y - lo.y, screen.x, screen.y, margin);
    return false;
  }
  const Vec2 centre = ui_.DesignToPixels((lo + hi) * 0.5f);
  Graphic* top = ui_.Raycast(centre);
  // For a widget on a screen canvas the topmost graphic must be the widget or one of its
  // descendants, such as a button's label. For other targets a graphic hit here means the UI takes
  // the press first.
  if (onScreenCanvas ? !(top && SelfOrBelow(top->gameObject(), target)) : top != nullptr) {
    found = "covered by " + (top ? top->gameObject()->name : std::string("nothing that takes the press"));
    return false;
  }
  // Plain world objects also need the physics pick to agree. Parent and child are accepted in
  // either direction, since the collider that is hit may sit above or below the named object.
  if (!onScreenCanvas && !wi.worldCanvas) {
    GameObject* hit = Physics::Get(world_).PointerTarget(centre, pw, ph);
    if (!hit || !(SelfOrBelow(hit, target) || SelfOrBelow(target, hit))) {
      found = "a press at its centre reaches " + (hit ? hit->name : std::string("nothing"));
      return false;
    }
  }
  return true;
}

std::string AppHost::CurrentSceneName() { return world_.SceneName(world_.activeScene()); }

bool AppHost::IsSceneName(const std::string& name) { return world_.HasSceneNamed(name); }

// The HasKey check comes first because a missing key would also return the marker below and be
// reported as the integer 0.
bool AppHost::GetPref(const std::string& key, std::string& value) {
  if (!prefs_.HasKey(key)) return false;
  // A string never equals this marker, so the marker means the key holds an int.
  static const std::string kMarker = std::string("\x01int?\x02");
  std::string s = prefs_.GetString(key, kMarker);
  value = s == kMarker ? std::to_string(prefs_.GetInt(key, 0)) : s;
  return true;
}

bool AppHost::Screenshot(const std::string& path) { return app_.Screenshot(path); }

void AppHost::Log(const std::string& text) { eng::Log::Info("script: {}", text); }

}  // namespace eng
