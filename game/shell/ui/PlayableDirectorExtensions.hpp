#pragma once
#include <string_view>

namespace Engyn {
class Director;
}

// Helpers over the engine's timeline director.
class PlayableDirectorExtensions {
 public:
  // Puts the director at the start of the first clip of the named track and shows that time.
  // A track that is missing, muted or without a clip gives time 0, with an error logged.
  static void JumpTo(Engyn::Director& timeline, std::string_view markerTrackName);
};
