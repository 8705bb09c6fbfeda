/*
 * Holds a timeline as a flat list of tracks in which groups refer to their children by name, and
 * answers questions about its length, its tree and its outputs. Enabling the asset repairs the
 * links so that they form a proper tree, and the queries then look names up again on each call
 * instead of keeping pointers. Times that are negative or not finite read as 0 throughout.
 */
#include "platform/engyn/anim/TimelineAsset.hpp"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/engyn/anim/TrackKinds.hpp"
#include "platform/engyn/core/Debug.hpp"

namespace Engyn {

namespace {
double NonNegative(double v) {
  return v > 0.0 && std::isfinite(v) ? v : 0.0;
}
// Group nesting deeper than this is not followed.
constexpr int kMaxDepth = 64;
}  // namespace

double TimelineClip::Start() const {
  return NonNegative(start);
}
double TimelineClip::Duration() const {
  return NonNegative(duration);
}

// A track with nothing on it ends at 0; one with only a marker at 3 and a signal at 4.5 ends at
// 4.5.
double TimelineTrack::End() const {
  double end = 0.0;
  for (const TimelineClip& c : clips) end = std::max(end, c.End());
  for (const TimelineMarker& m : markers) end = std::max(end, NonNegative(m.time));
  for (const TimelineSignal& s : signals) end = std::max(end, NonNegative(s.time));
  return end;
}

double TimelineAsset::Duration() const {
  // A positive duration set on the asset wins, even over longer tracks. With -1 set and tracks
  // ending at 2 and 5, the result is 5.
  if (double d = NonNegative(duration); d > 0.0) return d;
  double end = 0.0;
  for (const TimelineTrack& t : tracks) end = std::max(end, t.End());
  return end;
}

// When names repeat, the first track wins, so a later one of the same name cannot be reached
// through a child link.
TimelineTrack* TimelineAsset::FindTrack(std::string_view name) {
  for (TimelineTrack& t : tracks)
    if (t.name == name) return &t;
  return nullptr;
}

void TimelineAsset::OnEnable() {
  Rebuild();
}

void TimelineAsset::Rebuild() {
  // Rebuild may run more than once, so the list starts empty instead of growing.
  _unknownKinds.clear();
  for (const TimelineTrack& t : tracks)
    if (!TrackKinds::IsKnown(t.kind)) {
      Debug::LogError("Timeline " + Name() + ": track \"" + t.name + "\" has an unknown kind \"" + t.kind +
                      "\"; it does nothing");
      _unknownKinds.push_back(t.name);
    }
  // Walk each group's children depth first; an edge back to a track on the way down, to a
  // track placed before or to no track is cut.
  std::map<const TimelineTrack*, bool> placed;
  // The tracks from the root down to the current one. Rebuild adds and removes no tracks, so these
  // addresses stay good.
  std::vector<const TimelineTrack*> path;
  auto walk = [&](auto& self, TimelineTrack& t, int depth) -> void {
    path.push_back(&t);
    std::vector<std::string> kept;
    for (const std::string& childName : t.children) {
      TimelineTrack* c = FindTrack(childName);
      // A cycle is tested before "placed", because a track on the path is also placed and would
      // get the wrong message.
      const char* why = nullptr;
      if (!c)
        why = "a child that does not exist";
      else if (std::find(path.begin(), path.end(), c) != path.end())
        why = "itself or a group above it as a child (a cycle)";
      else if (placed[c])
        why = "a child placed in another group";
      else if (depth >= kMaxDepth || !t.IsGroup())
        why = "a child it cannot hold";
      if (why) {
        Debug::LogError("Timeline " + Name() + ": track \"" + t.name + "\" lists " + why + ", \"" +
                        childName + "\"; the link is cut");
        continue;
      }
      placed[c] = true;
      kept.push_back(childName);
      self(self, *c, depth + 1);
    }
    // Replaced only after the loop, which is still reading the old list.
    t.children = std::move(kept);
    path.pop_back();
  };
  // Tracks no group names are the roots; walk them first, then any left (groups naming each
  // other with no way in from the top).
  std::map<std::string, bool, std::less<>> named;
  for (const TimelineTrack& t : tracks)
    for (const std::string& c : t.children) named[c] = true;
  for (TimelineTrack& t : tracks)
    if (!named.contains(t.name)) {
      placed[&t] = true;
      walk(walk, t, 0);
    }
  // If A and B list each other, neither is a root above. A is taken first here and keeps B, and
  // B's link back to A is cut.
  for (TimelineTrack& t : tracks)
    if (!placed[&t]) {
      placed[&t] = true;
      walk(walk, t, 0);
    }
}

TimelineTrack* TimelineAsset::Parent(const TimelineTrack& track) {
  // Comparing the found track, not just the name, keeps a second track of the same name from
  // claiming the first one's parent.
  for (TimelineTrack& t : tracks)
    for (const std::string& c : t.children)
      if (c == track.name && FindTrack(c) == &track) return &t;
  return nullptr;
}

std::vector<TimelineTrack*> TimelineAsset::GetRootTracks() {
  std::vector<TimelineTrack*> out;
  for (TimelineTrack& t : tracks)
    if (!Parent(t)) out.push_back(&t);
  return out;
}

std::vector<TimelineTrack*> TimelineAsset::ChildrenOf(const TimelineTrack& group) {
  std::vector<TimelineTrack*> out;
  for (const std::string& c : group.children)
    if (TimelineTrack* t = FindTrack(c)) out.push_back(t);
  return out;
}

// Groups are never output themselves, so an empty group adds nothing.
void TimelineAsset::AppendLeaves(TimelineTrack& t, std::vector<TimelineTrack*>& out, int depth) {
  if (!t.IsGroup()) {
    out.push_back(&t);
    return;
  }
  if (depth >= kMaxDepth) return;
  for (TimelineTrack* c : ChildrenOf(t)) AppendLeaves(*c, out, depth + 1);
}

std::vector<TimelineTrack*> TimelineAsset::OutputTracks() {
  std::vector<TimelineTrack*> out;
  for (TimelineTrack* r : GetRootTracks()) AppendLeaves(*r, out, 0);
  return out;
}

std::vector<TimelineOutput> TimelineAsset::Outputs() {
  std::vector<TimelineOutput> out;
  for (TimelineTrack* t : OutputTracks()) out.push_back({t->name, t});
  return out;
}

bool TimelineAsset::IsMutedInTree(const TimelineTrack& track) {
  const TimelineTrack* t = &track;
  // The deepest track Rebuild allows sits at depth 64, so these 65 steps reach its root, and they
  // still end if links edited later form a cycle.
  for (int depth = 0; t && depth <= kMaxDepth; ++depth) {
    if (t->muted) return true;
    t = Parent(*t);
  }
  return false;
}

}  // namespace Engyn
