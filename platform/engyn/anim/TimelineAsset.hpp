#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/engyn/assets/ScriptableObject.hpp"

namespace Engyn {

// A stretch of a track: an animation clip, a custom kind's clip asset, or nothing (activation
// and marker tracks need only the times).
struct TimelineClip {
  double start = 0.0;
  double duration = 0.0;
  std::string displayName;
  Ref<ScriptableObject> asset;

  template <class V>
  void Fields(V& v) {
    v("start", start);
    v("duration", duration);
    v("displayName", displayName);
    v("asset", asset);
  }
  // NaN and negatives as 0.
  double Start() const;
  double Duration() const;
  double End() const { return Start() + Duration(); }
};

struct TimelineMarker {
  double time = 0.0;
  std::string name;

  template <class V>
  void Fields(V& v) {
    v("time", time);
    v("name", name);
  }
};

// A call at a time: "Type.Method" on a component of the director's object or of the track's
// bound object, through the method list.
struct TimelineSignal {
  double time = 0.0;
  std::string method;

  template <class V>
  void Fields(V& v) {
    v("time", time);
    v("method", method);
  }
};

// The built-in kinds; any other kind is one registered with TrackKinds.
namespace TrackKind {
inline constexpr std::string_view Activation = "Activation";
inline constexpr std::string_view Animation = "Animation";
inline constexpr std::string_view Signal = "Signal";
inline constexpr std::string_view Marker = "Marker";
inline constexpr std::string_view Group = "Group";
}  // namespace TrackKind

// A track: its clips, markers and signals, or for a group the names of its child tracks.
struct TimelineTrack {
  std::string name;
  std::string kind;
  bool muted = false;
  std::vector<TimelineClip> clips;
  std::vector<TimelineMarker> markers;
  std::vector<TimelineSignal> signals;
  std::vector<std::string> children;

  template <class V>
  void Fields(V& v) {
    v("name", name);
    v("kind", kind);
    v("muted", muted);
    v("clips", clips);
    v("markers", markers);
    v("signals", signals);
    v("children", children);
  }
  bool IsGroup() const { return kind == TrackKind::Group; }
  // The end of its last clip, marker or signal.
  double End() const;
};

struct TimelineOutput {
  std::string streamName;
  TimelineTrack* sourceTrack = nullptr;
};

// What a director plays: tracks in file order, groups naming their children. Loading checks
// the tree: a child that is missing, already placed or one of its own ancestors (a cycle) is
// cut with an error naming the track; a kind neither built in nor registered is reported once
// and its track kept, doing nothing.
class TimelineAsset : public ScriptableObject {
  ENGYN_TYPE(TimelineAsset, (ScriptableObject))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("duration", duration);
    v("tracks", tracks);
  }
  // The given duration; without one (0, negative or NaN), the end of the last clip, marker or
  // signal.
  double Duration() const;

  std::vector<TimelineTrack>& Tracks() { return tracks; }
  const std::vector<TimelineTrack>& Tracks() const { return tracks; }
  // Top-level tracks, groups included, in order.
  std::vector<TimelineTrack*> GetRootTracks();
  // The tracks under a group, in its order.
  std::vector<TimelineTrack*> ChildrenOf(const TimelineTrack& group);
  // The leaves in tree order, groups left out.
  std::vector<TimelineTrack*> OutputTracks();
  std::vector<TimelineOutput> Outputs();
  // The group holding a track; null at the top.
  TimelineTrack* Parent(const TimelineTrack& track);
  // Muted itself or under a muted group.
  bool IsMutedInTree(const TimelineTrack& track);
  // Tracks whose kind nobody knows (the content check lists them).
  const std::vector<std::string>& UnknownKindTracks() const { return _unknownKinds; }
  // Checks the tree again after tracks were changed in code.
  void Rebuild();

  double duration = 0.0;
  std::vector<TimelineTrack> tracks;

 protected:
  void OnEnable() override;

 private:
  TimelineTrack* FindTrack(std::string_view name);
  void AppendLeaves(TimelineTrack& t, std::vector<TimelineTrack*>& out, int depth);
  std::vector<std::string> _unknownKinds;
};

}  // namespace Engyn
