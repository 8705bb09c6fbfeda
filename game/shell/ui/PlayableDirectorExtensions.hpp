#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engyn/anim/TimelineAsset.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/Vector2.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Engyn {
class Director;
class SceneObject;
}  // namespace Engyn

// Screens drive their timelines by track, group and marker names through these. Names match
// exactly, letter case included. Missing tracks, groups and indexes are logged and do nothing
// else, unless said otherwise.
class PlayableDirectorExtensions {
 public:
  static constexpr const char* SELF_VALUE = "{0}";

  // The first output track of that name, or null (a warning when there is no timeline).
  static Engyn::TimelineTrack* GetOutputTrack(Engyn::Director& director, std::string_view trackName);
  // The same, which must be of T's kind (InvalidCastError otherwise); null when absent.
  template <class T>
  static Engyn::TimelineTrack* GetOutputTrack(Engyn::Director& director, std::string_view trackName) {
    return CheckKind(GetOutputTrack(director, trackName), T::Kind);
  }
  // The output track at that index, or null out of range (negative included).
  template <class T>
  static Engyn::TimelineTrack* GetOutputTrack(Engyn::Director& director, int trackIndex) {
    return CheckKind(OutputTrackAt(director, trackIndex), T::Kind);
  }
  // The first root track that is a group of that name, or null.
  static Engyn::TimelineTrack* GetGroupTrack(Engyn::Director& director, std::string_view groupName);
  // The root tracks, in order; empty with a warning when there is no timeline.
  static std::vector<Engyn::TimelineTrack*> GetRootTracks(Engyn::Director& director);
  static bool IsNullOrMute(const Engyn::TimelineTrack* track);

  // Set the time, evaluate and stop; Reset2 stops before it evaluates.
  static void Reset(Engyn::Director& director, double time);
  static void Reset2(Engyn::Director& director, double time);
  // From a time; evaluated at once when forced.
  static void Play(Engyn::Director& director, double startTime, bool force);
  // From startTime, paused on the first frame at or past endTime (a later call replaces the end).
  static void Play(Engyn::Director& director, double startTime, double endTime, bool force);
  // Runs the director by hand at the time scale; a time of -1 leaves that time as it is. It
  // does not start playing by itself.
  static void PlayTimeScale(Engyn::Director& director, float timeScale, double startTime, double endTime);
  // From the last clip of that name on the unmuted tracks of that name (0 when none).
  static void Play(Engyn::Director& director, std::string_view markerTrackName,
                   std::string_view markerClipName);
  // Mutes every root track but the group (and "Markers"), then plays.
  static void PlayGroup(Engyn::Director& director, std::string_view groupName);
  // To the start of the named clip on the marker track, without a message or a play.
  static void JumpTo(Engyn::Director& director, std::string_view markerTrackName,
                     std::string_view markerClipName);
  // To the start of the track's first clip; a track that is missing, muted or empty gives
  // time 0, with an error logged.
  static void JumpTo(Engyn::Director& director, std::string_view markerTrackName);
  // To the end, shown, then stopped.
  static void End(Engyn::Director& director);

  static void Bind(Engyn::Director& director, int trackIndex, const Engyn::Ref<Engyn::SceneObject>& object);
  static void Bind(Engyn::Director& director, std::string_view trackName,
                   const Engyn::Ref<Engyn::SceneObject>& object);
  static void Bind(Engyn::Director& director, std::span<const int> trackIndices,
                   std::span<const Engyn::Ref<Engyn::SceneObject>> objectsToBind);

  static void MuteTrack(Engyn::Director& director, Engyn::TimelineTrack* track, bool muteOrUnmute);
  static void MuteTrack(Engyn::Director& director, std::string_view trackName, bool muteOrUnmute);
  static void MuteTrack(Engyn::Director& director, int trackIndex, bool muteOrUnmute);
  // The group gets muteOrUnmute, a "MarkerTrack" group is unmuted, every other root track gets
  // muteOrUnmuteLeftTrack.
  static void MuteGroup(Engyn::Director& director, std::string_view groupName, bool muteOrUnmute,
                        bool muteOrUnmuteLeftTrack);

  // Give the first clip of the named tween or counter track its values before the timeline plays.
  static void SetRectTransformTweening(Engyn::Director& director, std::string_view trackName,
                                       const Engyn::Vector2& start, const Engyn::Vector2& end);
  static void SetRectTransformWidthTweening(Engyn::Director& director, std::string_view trackName,
                                            const Engyn::Vector2& start, const Engyn::Vector2& end);
  static void SetInkwellCounter(Engyn::Director& director, std::string_view trackName, double start,
                                double end, std::string format, Engyn::Action<> onUpdate);

 private:
  static Engyn::TimelineTrack* OutputTrackAt(Engyn::Director& director, int trackIndex);
  static Engyn::TimelineTrack* CheckKind(Engyn::TimelineTrack* track, std::string_view kind);
};
