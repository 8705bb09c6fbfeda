#pragma once
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engyn/core/Action.hpp"

namespace Engyn {

class EngineObject;

// A skeleton file as far as the stand-in reads it: the animations (name and length, the last
// keyframe time), the skins, the atlas page drawn and the size at its scale. One copy per
// path is shared by every graphic that shows it and freed when the last of them lets it go.
class SkeletonData {
 public:
  struct Animation {
    std::string name;
    float duration = 0.f;
  };

  // The shared copy of the resource at `path` (a JSON text asset); null, with an error logged,
  // when it is missing or unreadable.
  static std::shared_ptr<const SkeletonData> Load(std::string_view path);
  // Whether some graphic still holds the copy of `path`.
  static bool IsLoaded(std::string_view path);
  // Reads the JSON text; throws ArgumentError when it is not a skeleton file. Positions (the
  // skeleton's size) are multiplied by `scale`.
  static std::shared_ptr<SkeletonData> Parse(std::string_view json, std::string path, float scale = 1.f);

  const std::string& Path() const { return _path; }
  const std::vector<Animation>& Animations() const { return _animations; }
  const std::vector<std::string>& Skins() const { return _skins; }
  const std::string& AtlasPage() const { return _atlasPage; }
  const Animation* FindAnimation(std::string_view name) const;
  bool HasSkin(std::string_view name) const;
  float Scale() const { return _scale; }
  float Width() const { return _width; }
  float Height() const { return _height; }

 private:
  std::string _path;
  std::vector<Animation> _animations;
  std::vector<std::string> _skins;
  std::string _atlasPage;
  float _scale = 1.f;
  float _width = 0.f, _height = 0.f;
};

// One animation on a track. Complete is raised each time it reaches its end (at every loop's
// end when looping); Ended once it leaves the track (replaced after its mix, or cleared).
class TrackEntry {
 public:
  std::string animationName;
  float duration = 0.f;
  bool loop = false;
  float time = 0.f;       // within the current loop
  float trackTime = 0.f;  // since it started
  bool completed = false;
  bool ended = false;
  // How long the entry before it fades out once this one starts; settable until the next frame.
  float mixDuration = 0.2f;
  float mixTime = 0.f;
  // For a queued entry: seconds into the entry before it at which it starts.
  float delay = 0.f;
  Event<> Complete;
  Event<> Ended;

 private:
  friend class SkeletonAnimationState;
  bool _delayFromEnd = false;  // start when the one before completes, less the mix
};

// The tracks of a skeleton: what plays, what it mixes from, what is queued after it.
class SkeletonAnimationState {
 public:
  // `owner` names the object in log entries; it may be null.
  explicit SkeletonAnimationState(const EngineObject* owner = nullptr) : _owner(owner) {}

  void SetData(std::shared_ptr<const SkeletonData> data) { _data = std::move(data); }
  // Replaces what plays on the track, mixing from it; none (one error naming the clip, the
  // track as it was) for an animation the data lacks.
  std::shared_ptr<TrackEntry> SetAnimation(int track, std::string_view name, bool loop);
  // Plays after what is on the track: `delay` seconds into the entry before, or with a delay
  // of 0 or less once that one completes, less the mix. A missing clip is skipped (one error)
  // and the chain goes on.
  std::shared_ptr<TrackEntry> QueueAnimation(int track, std::string_view name, bool loop, float delay);
  // Fades the track out over `mixDuration`; its queue is dropped.
  void ClearTrack(int track, float mixDuration);
  // Every entry ends at once.
  void ClearTracks();
  std::shared_ptr<TrackEntry> Current(int track) const;
  void Update(float deltaTime);

 private:
  struct Track {
    std::shared_ptr<TrackEntry> current, mixingFrom, fading;
    float fadeTime = 0.f, fadeDuration = 0.f;
    std::deque<std::shared_ptr<TrackEntry>> queue;
  };
  std::shared_ptr<TrackEntry> Make(std::string_view name, bool loop);
  void Start(Track& t, std::shared_ptr<TrackEntry> entry);
  const EngineObject* _owner;
  std::shared_ptr<const SkeletonData> _data;
  std::map<int, Track> _tracks;
  // Events raised after a step, so handlers may change the tracks.
  std::vector<std::pair<std::shared_ptr<TrackEntry>, bool>> _events;
};

}  // namespace Engyn
