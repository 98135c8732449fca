/*
 * Draws a label as a single provider-made image placed inside the widget's rect. Populate settles
 * the size, calling FitSize when bestFit is on, then fills key_, fetches the image and emits quads
 * from back to front. FitSize overwrites key_ with each size it tries, so key_ has to be filled
 * again after a search and before the image is fetched.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/UIGeometry.h"

namespace eng {
namespace {
int Column(TextAnchor a) { return static_cast<int>(a) % 3; }  // 0 left, 1 centre, 2 right
int Row(TextAnchor a) { return static_cast<int>(a) / 3; }     // 0 upper, 1 middle, 2 lower

// The floor of 1 keeps tiny text from asking for size zero: 0.3 units at scale 1 rounds to 0 and
// becomes 1.
int PixelSize(float size, float scale) { return std::max(1, static_cast<int>(std::lround(size * scale))); }

Color Mul(Color a, Color b) { return Color(a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a); }
}  // namespace

void Text::FillKey(float size, const Rect& rect, float scale) {
  if (key_.text != text) key_.text = text;
  key_.pixelSize = PixelSize(size, scale);
  key_.bold = bold;
  // Zero means no wrapping, so a rect that rounds to no width gets 1 instead, which keeps wrapping
  // on.
  key_.wrapWidth = wrap ? std::max(1, static_cast<int>(std::lround(rect.w * scale))) : 0;
  const int col = Column(alignment);
  key_.align = col == 0 ? TextAlign::Left : col == 1 ? TextAlign::Center : TextAlign::Right;
}

float Text::FitSize(TextProvider& tp, const Rect& rect, float scale) {
  const float lo = std::min(minSize, maxSize), hi = std::max(minSize, maxSize);
  if (fitText_ == text && fitW_ == rect.w && fitH_ == rect.h && fitScale_ == scale && fitMin_ == lo &&
      fitMax_ == hi && fitBold_ == bold && fitWrap_ == wrap)
    return fitSize_;
  auto fits = [&](float size) {
    FillKey(size, rect, scale);
    TextImage m = tp.Measure(key_);
    // Half a pixel of slack covers the rounding of the wrap width: a 100.6 pixel rect wraps at
    // 101, which still passes.
    return m.w <= rect.w * scale + 0.5f && m.h <= rect.h * scale + 0.5f;
  };
  // Largest whole pixel size that fits; the smallest allowed when none does.
  int a = PixelSize(lo, scale), b = PixelSize(hi, scale);
  float best = lo;
  if (fits(hi)) {
    best = hi;
  } else {
    // Binary search that relies on every size below a fitting one fitting too. With a range of 24
    // to 52 at scale 1 and 40 the largest that fits, it tries 38, 45, 41, 39 and 40.
    while (a <= b) {
      const int mid = (a + b) / 2;
      if (fits(mid / scale)) {
        best = mid / scale;
        a = mid + 1;
      } else {
        b = mid - 1;
      }
    }
    // Rounding to pixels can step outside the range: a lower limit of 24.4 at scale 1 searches
    // from 24, and the clamp lifts that back to 24.4.
    best = std::clamp(best, lo, hi);
  }
  fitText_ = text;
  fitW_ = rect.w;
  fitH_ = rect.h;
  fitScale_ = scale;
  fitMin_ = lo;
  fitMax_ = hi;
  fitBold_ = bold;
  fitWrap_ = wrap;
  fitSize_ = best;
  return best;
}

void Text::Populate(UIGeometry& geo, const GraphicContext& ctx) {
  const Rect& r = ctx.rect;
  resolvedSize_ = fontSize;
  if (!ctx.text || text.empty() || ctx.pixelScale <= 0) return;
  if (bestFit) resolvedSize_ = FitSize(*ctx.text, r, ctx.pixelScale);
  FillKey(resolvedSize_, r, ctx.pixelScale);
  const TextImage img = ctx.text->Get(key_);
  if (img.w <= 0 || img.h <= 0) return;
  geo.SetTexture(img.texture);
  const Vec2 size = Vec2(img.w, img.h) / ctx.pixelScale;
  renderedSize_ = size;

  const int col = Column(alignment), row = Row(alignment);
  // When the text is wider than the rect, the centred case gives a negative remainder and spills
  // equally on both sides.
  float x = col == 0 ? r.x : col == 1 ? r.x + (r.w - size.x) * 0.5f : r.xMax() - size.x;
  float y = row == 0 ? r.yMax() - size.y : row == 1 ? r.y + (r.h - size.y) * 0.5f : r.y;
  // Snap the image to whole pixels when nothing rotates it, so glyphs are not resampled.
  const Affine2& m = geo.toPixels();
  if (m.AxisAligned() && m.ax.x != 0 && m.ay.y != 0) {
    const Vec2 tl = m.Apply({x, y + size.y});
    // The pixel error is divided by the axis scale to get local units: at 2 pixels per unit, 10.6
    // rounds to 11 and x moves by 0.2. The test above also keeps these divisors from being zero.
    x += (std::round(tl.x) - tl.x) / m.ax.x;
    y += (std::round(tl.y) - tl.y) / m.ay.y;
  }
  const Rect area{x, y, size.x, size.y};
  const Color c = color;
  // Shadow and outline go first so the face covers them, and both take the face's alpha so the
  // label fades as one.
  if (shadowColor.a > 0 && (shadowOffset.x != 0 || shadowOffset.y != 0))
    geo.ImageQuad(Rect{x + shadowOffset.x, y + shadowOffset.y, size.x, size.y},
                  Mul(shadowColor, Color(1, 1, 1, c.a)));
  if (outlineWidth > 0 && outlineColor.a > 0) {
    // The factor is 1/√2, which puts the diagonal copies at the same distance as the straight
    // ones: a width of 4 gives about 2.83 on each axis.
    const float d = outlineWidth, e = outlineWidth * 0.7071f;
    const Vec2 offsets[8] = {{d, 0}, {-d, 0}, {0, d}, {0, -d}, {e, e}, {-e, e}, {e, -e}, {-e, -e}};
    for (Vec2 o : offsets)
      geo.ImageQuad(Rect{x + o.x, y + o.y, size.x, size.y}, Mul(outlineColor, Color(1, 1, 1, c.a)));
  }
  geo.ImageQuad(area, c);
}

}  // namespace eng
