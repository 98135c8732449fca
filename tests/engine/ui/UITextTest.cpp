#include <gtest/gtest.h>

#include "tests/engine/ui/UITestUtil.h"

using namespace eng;
using uitest::Bounds;
using uitest::UIFixture;

using UIText = UIFixture;

TEST_F(UIText, RasterisesAtCanvasPixelSizeAndAlignsInsideItsRect) {
  ui->SetTextProvider(&text);
  Text* t = ui::MakeText(root, "Label", ui::Place::Center({400, 200}), "ABCD", {.size = 52, .bold = true});
  struct Case {
    TextAnchor align;
    float x, y;  // expected top-left pixel of the text image at 540 x 960 (scale 0.5)
  };
  // The rect spans 170..370 x 430..530 px; the image is 4 * 13 = 52 x 32 px (26 px font).
  const Case cases[] = {
      {TextAnchor::UpperLeft, 170, 430},    {TextAnchor::UpperCenter, 244, 430},
      {TextAnchor::UpperRight, 318, 430},   {TextAnchor::MiddleLeft, 170, 464},
      {TextAnchor::MiddleCenter, 244, 464}, {TextAnchor::LowerRight, 318, 498},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.align));
    t->alignment = c.align;
    Collect(540, 960);
    EXPECT_EQ(text.last.pixelSize, 26);
    EXPECT_TRUE(text.last.bold);
    ASSERT_EQ(frame.screenUI.vertices.size(), 4u);
    Rect b = Bounds(frame.screenUI.vertices);
    EXPECT_FLOAT_EQ(b.x, c.x);
    EXPECT_FLOAT_EQ(b.y, c.y);  // whole pixels: 430 + (100 - 32) / 2
    EXPECT_FLOAT_EQ(b.w, 52);
    EXPECT_FLOAT_EQ(b.h, 32);
  }
  EXPECT_EQ(text.last.align, TextAlign::Right);
  // Wrapping passes the rect width in pixels.
  t->wrap = true;
  Collect(540, 960);
  EXPECT_EQ(text.last.wrapWidth, 200);
}

TEST_F(UIText, BestFitPicksTheLargestSizeThatFits) {
  ui->SetTextProvider(&text);
  Text* t = ui::MakeText(root, "Fit", ui::Place::Center({400, 200}), std::string(10, 'x'),
                         {.size = 100, .bestFit = true, .minSize = 20});
  Collect();
  // Ten glyphs of size/2 fit 400 units up to size 80; the height (1.25 * size) allows 160.
  EXPECT_FLOAT_EQ(t->resolvedFontSize(), 80);
  EXPECT_LE(t->renderedSize().x, 400);
  const int measures = text.measures;
  Collect();
  EXPECT_EQ(text.measures, measures);  // the answer is kept while nothing changes
  t->text = std::string(40, 'x');      // too long even at the smallest size
  Collect();
  EXPECT_FLOAT_EQ(t->resolvedFontSize(), 20);
  t->text = "x";
  Collect();
  EXPECT_FLOAT_EQ(t->resolvedFontSize(), 100);
}

TEST_F(UIText, WithoutProviderTextsAreLaidOutButNotDrawn) {
  Text* t = ui::MakeText(root, "Label", ui::Place::Center({400, 100}), "Score");
  t->outlineWidth = 3;
  Collect();
  EXPECT_TRUE(frame.screenUI.vertices.empty());
  WidgetInfo wi;
  ASSERT_TRUE(ui->FindWidget("Label", wi));
  EXPECT_TRUE(wi.visible);
  EXPECT_EQ(wi.text, "Score");
  // With a provider: eight outline copies, a shadow and the text itself, one draw.
  ui->SetTextProvider(&text);
  t->shadowColor = Color(0, 0, 0, 0.5f);
  Collect();
  EXPECT_EQ(frame.screenUI.vertices.size(), 4u * 10);
  EXPECT_EQ(frame.screenUI.cmds.size(), 1u);
  EXPECT_EQ(frame.screenUI.vertices.back().color, Color::White().PackRGBA8());
  t->text.clear();
  Collect();
  EXPECT_TRUE(frame.screenUI.vertices.empty());
}
