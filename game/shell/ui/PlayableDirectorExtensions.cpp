/*
 * Drives timeline directors by time, track name, group or marker clip. The lookups at the top find
 * tracks in the director's asset and answer null when they fail; the play, jump, bind and mute
 * calls build on them or walk the asset themselves, and mostly log a miss instead of throwing.
 * Moving the time is followed by Evaluate where the new pose must show at once. Playing up to an
 * end time and playing at a scale also need a PlayableDirectorHelper, added to the director's
 * object on demand. Mute flags and tween values are written into the timeline's own tracks and
 * clips.
 */
#include "game/shell/ui/PlayableDirectorExtensions.hpp"

#include <cmath>
#include <string>

#include "framework/base/Format.hpp"
#include "framework/base/Log.hpp"
#include "game/shell/ui/ComponentExtensions.hpp"
#include "game/shell/ui/InkwellClip.hpp"
#include "game/shell/ui/InkwellTrack.hpp"
#include "game/shell/ui/PlayableDirectorHelper.hpp"
#include "game/shell/ui/RectTransformTweeningClip.hpp"
#include "game/shell/ui/RectTransformTweeningTrack.hpp"
#include "game/shell/ui/RectTransformWidthTweeningClip.hpp"
#include "game/shell/ui/RectTransformWidthTweeningTrack.hpp"
#include "platform/engyn/anim/Director.hpp"
#include "platform/engyn/core/Debug.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace {

using Lanternfold::Base::Log;

constexpr const char* kNoAsset = "PlayableDirector has no timeline asset ???";
constexpr const char* kWatchKey = "play until";

Engyn::TimelineAsset* AssetOf(Engyn::Director& director) {
  return director.PlayableAsset().Get();
}

// Not the -1 that means "keep the time".
bool IsGiven(double time) {
  // The small tolerance avoids an exact comparison of doubles: -1 gives 0 and counts as not given,
  // while 0 gives 1 and is a real time.
  return std::fabs(time + 1.0) > 0.001;
}

std::string Text(int value) {
  return std::to_string(value);
}

// The first clip of the named track of that kind, which must be of that clip kind; null (with
// the error) when the director has no such track, or when the track has no clip.
template <class TTrack, class TClip>
TClip* FirstTweenClip(Engyn::Director& director, std::string_view trackName) {
  Engyn::TimelineTrack* track = PlayableDirectorExtensions::GetOutputTrack<TTrack>(director, trackName);
  if (!track) {
    Log::e("Can not get output track " + std::string(trackName), &director);
    return nullptr;
  }
  if (track->clips.empty()) return nullptr;
  auto* clip = dynamic_cast<TClip*>(track->clips.front().asset.Get());
  // A clip with no asset ends here as well, since a cast of null is null.
  if (!clip)
    throw Engyn::InvalidCastError("The first clip of track " + track->name + " is not a " +
                                  Engyn::TypeOf<TClip>().Name());
  // The playables are copies of the template: a director not playing makes them again with the
  // new values when it next plays (one playing keeps the values it started with).
  if (director.State() != Engyn::PlayState::Playing) director.RebuildGraph();
  return clip;
}

}  // namespace

Engyn::TimelineTrack* PlayableDirectorExtensions::CheckKind(Engyn::TimelineTrack* track,
                                                            std::string_view kind) {
  // Null passes through, so a track that was not found stays a plain miss; only a track of another
  // kind throws.
  if (track && track->kind != kind)
    throw Engyn::InvalidCastError("Track " + track->name + " is a " + track->kind + " track, not a " +
                                  std::string(kind) + " track");
  return track;
}

Engyn::TimelineTrack* PlayableDirectorExtensions::OutputTrackAt(Engyn::Director& director, int trackIndex) {
  Engyn::TimelineAsset* asset = AssetOf(director);
  // The negative test must come before the cast below, where -1 would turn into a huge index. A
  // bad index is answered with null and no log.
  if (!asset || trackIndex < 0) return nullptr;
  std::vector<Engyn::TimelineTrack*> outputs = asset->OutputTracks();
  return static_cast<size_t>(trackIndex) < outputs.size() ? outputs[static_cast<size_t>(trackIndex)]
                                                          : nullptr;
}

Engyn::TimelineTrack* PlayableDirectorExtensions::GetOutputTrack(Engyn::Director& director,
                                                                 std::string_view trackName) {
  Engyn::TimelineAsset* asset = AssetOf(director);
  if (!asset) {
    Engyn::Debug::LogWarning(kNoAsset, &director);
    return nullptr;
  }
  // The first track of the name wins. Muted tracks are returned too, so callers that care must
  // check.
  for (Engyn::TimelineTrack* t : asset->OutputTracks())
    if (t->name == trackName) return t;
  return nullptr;
}

Engyn::TimelineTrack* PlayableDirectorExtensions::GetGroupTrack(Engyn::Director& director,
                                                                std::string_view groupName) {
  Engyn::TimelineAsset* asset = AssetOf(director);
  if (!asset) {
    Engyn::Debug::LogWarning(kNoAsset, &director);
    return nullptr;
  }
  // Only the top level is searched: a group inside another group is not found.
  for (Engyn::TimelineTrack* t : asset->GetRootTracks())
    if (t->IsGroup() && t->name == groupName) return t;
  return nullptr;
}

std::vector<Engyn::TimelineTrack*> PlayableDirectorExtensions::GetRootTracks(Engyn::Director& director) {
  Engyn::TimelineAsset* asset = AssetOf(director);
  if (!asset) {
    Engyn::Debug::LogWarning(kNoAsset, &director);
    return {};
  }
  return asset->GetRootTracks();
}

bool PlayableDirectorExtensions::IsNullOrMute(const Engyn::TimelineTrack* track) {
  // A missing track counts as muted, so one test covers both reasons to skip it.
  return !track || track->muted;
}

void PlayableDirectorExtensions::Reset(Engyn::Director& director, double time) {
  director.SetTime(time);
  // The pose of the given time is applied while the director has not yet been stopped. Reset2 has
  // these two steps the other way round.
  director.Evaluate();
  director.Stop();
}

void PlayableDirectorExtensions::Reset2(Engyn::Director& director, double time) {
  director.SetTime(time);
  // Stops first, so the evaluation works on a director that is already stopped.
  director.Stop();
  director.Evaluate();
}

void PlayableDirectorExtensions::Play(Engyn::Director& director, double startTime, bool force) {
  director.SetTime(startTime);
  // With force the pose of the start time is applied now, before playback begins.
  if (force) director.Evaluate();
  director.Play();
}

// Plays from one time up to another. The director knows nothing of the end: a listener on the
// helper checks the time at each update, pauses the director at the first one that reaches the end
// and then removes itself. With an end of 2.0 and updates at 1.98 and 2.01, the pause comes at
// 2.01.
void PlayableDirectorExtensions::Play(Engyn::Director& director, double startTime, double endTime,
                                      bool force) {
  director.SetTime(startTime);
  if (force) director.Evaluate();
  Engyn::Ref<PlayableDirectorHelper> helper =
      ComponentExtensions::GetOrAddComponent<PlayableDirectorHelper>(director.GetSceneObject());
  // Only one end time is watched.
  const std::vector<PlayableDirectorHelper::UpdateAction> registered = helper->RegisteredActions();
  // Walks a copy, because each removal changes the helper's list. All registered actions go, not
  // just the one under this key.
  for (const PlayableDirectorHelper::UpdateAction& a : registered) helper->RemoveOnUpdate(a);
  // Weak, because the helper stores the listener: a strong reference in it would make the helper
  // hold itself.
  Engyn::WeakRef<Engyn::Director> weakDirector{Engyn::Ref<Engyn::Director>(&director)};
  Engyn::WeakRef<PlayableDirectorHelper> weakHelper{helper};
  // Keyed, so that the listener can remove itself by making the same key again.
  const void* owner = helper.Get();
  helper->AddOnUpdate(PlayableDirectorHelper::UpdateAction::Keyed(
      owner, kWatchKey, [weakDirector, weakHelper, endTime, owner](double time) {
        if (time < endTime) return;
        if (Engyn::Ref<Engyn::Director> d = weakDirector.Lock()) d->Pause();
        if (Engyn::Ref<PlayableDirectorHelper> h = weakHelper.Lock())
          h->RemoveOnUpdate(PlayableDirectorHelper::UpdateAction::Keyed(owner, kWatchKey, [](double) {}));
      }));
  // Only a warning: Play is still called below.
  if (!director.GetSceneObject().ActiveInHierarchy())
    Engyn::Debug::LogWarning("Playable director " + director.GetSceneObject().Name() + " is not active",
                             &director);
  director.Play();
}

void PlayableDirectorExtensions::PlayTimeScale(Engyn::Director& director, float timeScale, double startTime,
                                               double endTime) {
  // Manual mode stops the director from following the game clock, so its progress is left to the
  // helper, which gets the start, the end and the scale. A time of -1 leaves the matching value as
  // it was.
  director.SetUpdateMode(Engyn::DirectorUpdateMode::Manual);
  Engyn::Ref<PlayableDirectorHelper> helper =
      ComponentExtensions::GetOrAddComponent<PlayableDirectorHelper>(director.GetSceneObject());
  if (IsGiven(startTime)) {
    director.SetTime(startTime);
    director.Evaluate();
    helper->SetStartTime(startTime);
  }
  if (IsGiven(endTime)) helper->SetEndTime(endTime);
  helper->SetTimeScale(timeScale);
}

void PlayableDirectorExtensions::Play(Engyn::Director& director, std::string_view markerTrackName,
                                      std::string_view markerClipName) {
  std::vector<Engyn::TimelineTrack*> tracks;
  if (Engyn::TimelineAsset* asset = AssetOf(director))
    for (Engyn::TimelineTrack* t : asset->OutputTracks())
      if (!t->muted && t->name == markerTrackName) tracks.push_back(t);
  // An unknown or muted marker track still plays, from the time the director already has.
  if (tracks.empty()) {
    Log::e("No track name " + std::string(markerTrackName) + " found !", &director);
    director.Play();
    return;
  }
  // Stays 0 when no clip has the name. There is no break, so the last match counts: clips of that
  // name at 1 and 4 start at 4, while JumpTo would take 1.
  double start = 0.0;
  for (const Engyn::TimelineTrack* t : tracks)
    for (const Engyn::TimelineClip& c : t->clips)
      if (c.displayName == markerClipName) start = c.Start();
  director.SetTime(start);
  director.Evaluate();
  director.Play();
}

void PlayableDirectorExtensions::PlayGroup(Engyn::Director& director, std::string_view groupName) {
  const Engyn::TimelineTrack* group = GetGroupTrack(director, groupName);
  if (!group) {
    Engyn::Debug::LogWarning("PlayableDirector has no timeline asset or group does not exist", &director);
    return;
  }
  // The asset cannot be null here, as the group was found in it. Root tracks are compared by name,
  // so every root sharing the group's name is heard, and "Markers" keeps its flag. The flags stay
  // set after the playback.
  for (Engyn::TimelineTrack* t : AssetOf(director)->GetRootTracks())
    if (t->name != "Markers") t->muted = t->name != group->name;
  director.Play();
}

void PlayableDirectorExtensions::JumpTo(Engyn::Director& director, std::string_view markerTrackName,
                                        std::string_view markerClipName) {
  // The fallback for each miss: no asset, no such track, a muted track or no such clip all jump to
  // the start without an error. The director is neither played nor stopped.
  double time = 0.0;
  if (AssetOf(director)) {
    const Engyn::TimelineTrack* track = GetOutputTrack(director, markerTrackName);
    if (track && !track->muted)
      for (const Engyn::TimelineClip& c : track->clips)
        if (c.displayName == markerClipName) {
          time = c.Start();
          break;
        }
  }
  director.SetTime(time);
  director.Evaluate();
}

void PlayableDirectorExtensions::JumpTo(Engyn::Director& director, std::string_view markerTrackName) {
  double time = 0.0;
  const std::string name(markerTrackName);
  // Checking the asset first avoids the lookup's own warning, so a director without one gets just
  // the error below.
  const Engyn::TimelineTrack* track = AssetOf(director) ? GetOutputTrack(director, markerTrackName) : nullptr;
  if (!track)
    Log::e("Can not find track " + name, &director);
  else if (track->muted)
    Log::e("track " + name + " is mute now", &director);
  else if (track->clips.empty())
    Log::e("Clip in " + name + " is null", &director);
  else
    time = track->clips.front().Start();
  director.SetTime(time);
  director.Evaluate();
}

void PlayableDirectorExtensions::End(Engyn::Director& director) {
  // The end pose is applied before the stop, the same order as in Reset.
  director.SetTime(director.Duration());
  director.Evaluate();
  director.Stop();
}

void PlayableDirectorExtensions::Bind(Engyn::Director& director, int trackIndex,
                                      const Engyn::Ref<Engyn::SceneObject>& object) {
  Engyn::TimelineAsset* asset = AssetOf(director);
  if (!asset) {
    Log::e(Lanternfold::Utils::Format("Can't load timeline {0}", director.ToString()), &director);
    return;
  }
  // The index counts in Outputs(), whereas MuteTrack counts in OutputTracks(); a number for one
  // call is not to be taken as valid for the other.
  std::vector<Engyn::TimelineOutput> outputs = asset->Outputs();
  if (trackIndex < 0 || static_cast<size_t>(trackIndex) >= outputs.size()) {
    Engyn::Debug::Log(
        Lanternfold::Utils::Format("Can't get output track at {0} since there are only {1} tracks",
                                   trackIndex, static_cast<int>(outputs.size())),
        &director);
    return;
  }
  director.SetBinding(*outputs[static_cast<size_t>(trackIndex)].sourceTrack, object);
}

void PlayableDirectorExtensions::Bind(Engyn::Director& director, std::string_view trackName,
                                      const Engyn::Ref<Engyn::SceneObject>& object) {
  if (Engyn::TimelineAsset* asset = AssetOf(director))
    for (const Engyn::TimelineOutput& o : asset->Outputs())
      if (o.streamName == trackName) {
        director.SetBinding(*o.sourceTrack, object);
        return;
      }
  Log::e("Track " + std::string(trackName) + " not found..", &director);
}

void PlayableDirectorExtensions::Bind(Engyn::Director& director, std::span<const int> trackIndices,
                                      std::span<const Engyn::Ref<Engyn::SceneObject>> objectsToBind) {
  // Checked before anything is bound, so lists of 3 and 2 bind nothing. With equal lengths a bad
  // index is logged by its own call and the other pairs are still bound.
  if (trackIndices.size() != objectsToBind.size()) {
    Log::e("Input data error, can't bind..", &director);
    return;
  }
  for (size_t i = 0; i < trackIndices.size(); ++i) Bind(director, trackIndices[i], objectsToBind[i]);
}

void PlayableDirectorExtensions::MuteTrack(Engyn::Director& director, Engyn::TimelineTrack* track,
                                           bool muteOrUnmute) {
  // Accepts null, so the result of a lookup can be passed straight in.
  if (!track) {
    Log::e("Can't find track", &director);
    return;
  }
  track->muted = muteOrUnmute;
}

void PlayableDirectorExtensions::MuteTrack(Engyn::Director& director, std::string_view trackName,
                                           bool muteOrUnmute) {
  Engyn::TimelineTrack* track = GetOutputTrack(director, trackName);
  if (!track) {
    Log::e("Can't find track " + std::string(trackName), &director);
    return;
  }
  track->muted = muteOrUnmute;
}

void PlayableDirectorExtensions::MuteTrack(Engyn::Director& director, int trackIndex, bool muteOrUnmute) {
  Engyn::TimelineAsset* asset = AssetOf(director);
  // Without an asset the count is 0, so every index is refused by the range check.
  const size_t count = asset ? asset->OutputTracks().size() : 0;
  if (trackIndex < 0 || static_cast<size_t>(trackIndex) >= count) {
    Log::e("Can't get track index " + Text(trackIndex), &director);
    return;
  }
  Engyn::TimelineTrack* track = OutputTrackAt(director, trackIndex);
  if (!track) {
    Log::e("Can't find track " + Text(trackIndex), &director);
    return;
  }
  track->muted = muteOrUnmute;
}

void PlayableDirectorExtensions::MuteGroup(Engyn::Director& director, std::string_view groupName,
                                           bool muteOrUnmute, bool muteOrUnmuteLeftTrack) {
  Engyn::TimelineAsset* asset = AssetOf(director);
  if (!asset) {
    Log::e("Mute group fail rootTrack is null", &director);
    return;
  }
  for (Engyn::TimelineTrack* t : asset->GetRootTracks()) {
    // Tested first, so the "MarkerTrack" group stays unmuted even when it is the group asked for.
    // Asking for "Intro" with false and true unmutes "Intro" and mutes the other roots, plain
    // tracks included.
    if (t->IsGroup() && t->name == "MarkerTrack")
      t->muted = false;
    else if (t->IsGroup() && t->name == groupName)
      t->muted = muteOrUnmute;
    else
      t->muted = muteOrUnmuteLeftTrack;
  }
}

void PlayableDirectorExtensions::SetRectTransformTweening(Engyn::Director& director,
                                                          std::string_view trackName,
                                                          const Engyn::Vector2& start,
                                                          const Engyn::Vector2& end) {
  using namespace Fernhaven::TimelineExtensions;
  // Only the first clip of the track gets the new values, in its template. A missing track is
  // logged by the lookup and nothing is written.
  if (auto* clip = FirstTweenClip<RectTransformTweeningTrack, RectTransformTweeningClip>(director, trackName))
    clip->Template().SetData(start, end);
}

void PlayableDirectorExtensions::SetRectTransformWidthTweening(Engyn::Director& director,
                                                               std::string_view trackName,
                                                               const Engyn::Vector2& start,
                                                               const Engyn::Vector2& end) {
  using namespace Fernhaven::TimelineExtensions;
  // The same path as the tween above, but the track and its clip must be of the width kinds.
  if (auto* clip = FirstTweenClip<RectTransformWidthTweeningTrack, RectTransformWidthTweeningClip>(director,
                                                                                                   trackName))
    clip->Template().SetData(start, end);
}

void PlayableDirectorExtensions::SetInkwellCounter(Engyn::Director& director, std::string_view trackName,
                                                   double start, double end, std::string format,
                                                   Engyn::Action<> onUpdate) {
  using namespace Fernhaven::TimelineExtensions;
  // The format and the callback are moved into the template only when a clip is found; otherwise
  // they are dropped at the end of the call.
  if (auto* clip = FirstTweenClip<InkwellTrack, InkwellClip>(director, trackName))
    clip->Template().SetData(start, end, std::move(format), std::move(onUpdate));
}
