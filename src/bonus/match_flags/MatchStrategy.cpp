/*
 * Steers the bot's finger from the live game state, one small step per call. With the finger up it
 * picks a flag still to be joined and stores both ends of the drag; with it down it only advances
 * that stored drag.
 */
#include "bonus/match_flags/MatchStrategy.h"

#include "bonus/match_flags/MatchManager.h"

namespace tt {

void MatchStrategy::Play(BotFinger& finger) {
  MatchManager* game = MatchManager::instance;
  if (!game || game->isGameOver || !game->IsPlaying()) {
    if (finger.IsDown()) finger.Release();
    return;
  }
  if (finger.IsDown()) {
    ++frame_;
    // The drag is linear: at frame 7 of 14 the finger is halfway. It then rests on the note and
    // lifts at frame 17.
    const float t = frame_ >= kDragFrames ? 1.f : static_cast<float>(frame_) / kDragFrames;
    finger.MoveTo(from_ + (to_ - from_) * t);
    if (frame_ >= kDragFrames + kRestFrames) finger.Release();
    return;
  }
  const CurrencyCatalogue& cat = game->Catalogue();
  for (int flag = 0; flag < 3 && flag < static_cast<int>(game->countryList.size()); ++flag) {
    int note = -1;
    for (int p = 3; p < MatchManager::kPictures; ++p)
      if (static_cast<int>(cat.items[static_cast<size_t>(game->NoteAt(p))].country) == game->countryList[flag])
        note = p;
    const int line = game->connectionDict[flag];
    if (note < 0 || (line != MatchManager::kNone && game->lineDict[line] && game->connectionDict[note] == line))
      continue;  // drawn right already
    if (!finger.ObjectOnScreen(PictureName(flag), from_) || !finger.ObjectOnScreen(PictureName(note), to_)) return;
    frame_ = 0;
    finger.Press(from_);
    return;
  }
}

}  // namespace tt
