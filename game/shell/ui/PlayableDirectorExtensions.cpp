#include "game/shell/ui/PlayableDirectorExtensions.hpp"

#include <string>

#include "framework/base/Log.hpp"
#include "platform/engyn/anim/Director.hpp"
#include "platform/engyn/anim/TimelineAsset.hpp"

void PlayableDirectorExtensions::JumpTo(Engyn::Director& timeline, std::string_view markerTrackName) {
  double time = 0.0;
  bool found = false;
  if (const Engyn::Ref<Engyn::TimelineAsset>& asset = timeline.PlayableAsset()) {
    for (Engyn::TimelineTrack& track : asset.Get()->Tracks()) {
      if (track.name != markerTrackName) continue;
      if (!asset.Get()->IsMutedInTree(track) && !track.clips.empty()) {
        time = track.clips.front().Start();
        found = true;
      }
      break;
    }
  }
  if (!found)
    Lanternfold::Base::Log::e("PlayableDirectorExtensions",
                              "No clip to jump to on the track \"" + std::string(markerTrackName) + "\"");
  timeline.SetTime(time);
  timeline.Evaluate();
}
