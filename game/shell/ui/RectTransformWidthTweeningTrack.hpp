#pragma once
#include <string_view>

namespace Fernhaven::TimelineExtensions {

// A timeline track whose RectTransformWidthTweeningClip clips animate the size (width and height) of the UI
// rectangle bound to its track.
class RectTransformWidthTweeningTrack {
 public:
  // The track kind timeline files name.
  static constexpr std::string_view Kind = "RectTransformWidthTweeningTrack";
  // Makes the kind known to the timeline (at start-up, with the game's types).
  static void Register();
};

}  // namespace Fernhaven::TimelineExtensions
