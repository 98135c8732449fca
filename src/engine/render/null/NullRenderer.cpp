/*
 * Counts the frames it is handed and leaves their contents unread.
 */
#include "engine/render/null/NullRenderer.h"

namespace eng {

void NullRenderer::Render(const FrameData& frame, int drawableW, int drawableH) { ++frames_; }

}  // namespace eng
