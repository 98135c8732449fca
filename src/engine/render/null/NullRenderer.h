#pragma once
// The renderer of headless runs: draws nothing and touches no GL; text is measured only.
#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/null/NullTextProvider.h"

namespace eng {

class NullRenderer final : public Renderer {
 public:
  explicit NullRenderer(std::string fontDir = "", bool useFonts = true)
      : text_(std::move(fontDir), useFonts) {}

  void Render(const FrameData& frame, int drawableW, int drawableH) override;
  bool ReadPixels(std::vector<uint8_t>& rgba, int& w, int& h) override { return false; }
  TextProvider& text() override { return text_; }
  const char* name() const override { return "null"; }

  uint64_t framesRendered() const { return frames_; }

 private:
  NullTextProvider text_;
  uint64_t frames_ = 0;
};

}  // namespace eng
