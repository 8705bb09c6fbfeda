/*
 * Reduces the JSON of a skeleton file to the few facts a graphic needs and keeps the clocks of
 * animations played on numbered tracks; no bones are posed. Loading goes through a cache of weak
 * references, so a parse is reused only while someone still owns it. Setting, queueing and
 * clearing move entries between the slots of a track; the frame step then advances the clocks,
 * starts queued entries and retires faded ones. Events are raised only once the tracks have
 * settled, so a handler may call back into the state.
 */
#include "platform/engyn/anim/SkeletonData.hpp"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/assets/TextAsset.hpp"
#include "platform/engyn/core/Debug.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace Engyn {

namespace {

// Weak references let the data go with its last user; an expired entry stays in the map until its
// path is loaded again. The transparent comparator allows lookups by string_view without building
// a string.
std::map<std::string, std::weak_ptr<const SkeletonData>, std::less<>>& Cache() {
  static std::map<std::string, std::weak_ptr<const SkeletonData>, std::less<>> cache;
  return cache;
}

// Keyframes sit a few levels down (animations/name/bones/bone/timeline/key); deeper nodes of
// an outside file are not read.
constexpr int kMaxDepth = 32;
// Key times beyond this are not an animation's and are skipped.
constexpr double kMaxSeconds = 1e6;
// Sizes beyond this are not a skeleton's.
constexpr double kMaxSize = 1e7;

// The largest "time" anywhere below the node: an animation lasts until its last keyframe.
float LastKeyTime(const nlohmann::json& node, int depth) {
  float last = 0.f;
  if (depth > kMaxDepth) return last;
  if (node.is_object()) {
    for (auto it = node.begin(); it != node.end(); ++it) {
      // Only a numeric "time" is a key time; an object under that name, such as a bone called
      // "time", is searched like any other node. Keys at 0, 0.5 and 1.25 give 1.25.
      if (it.key() == "time" && it.value().is_number()) {
        // Read as a double: a float conversion of a value out of its range is undefined.
        const double t = it.value().get<double>();
        if (t > last && t <= kMaxSeconds) last = static_cast<float>(t);
      } else
        last = std::max(last, LastKeyTime(it.value(), depth + 1));
    }
  } else if (node.is_array()) {
    for (const auto& e : node) last = std::max(last, LastKeyTime(e, depth + 1));
  }
  return last;
}

}  // namespace

// Only text that is not a JSON object throws. Missing or mistyped sections are skipped, leaving
// their lists empty and sizes 0, and a scale that is not finite becomes 1.
std::shared_ptr<SkeletonData> SkeletonData::Parse(std::string_view json, std::string path, float scale) {
  // Values nested deeper than any skeleton needs are dropped while parsing.
  const nlohmann::json::parser_callback_t shallow = [](int depth, nlohmann::json::parse_event_t,
                                                       nlohmann::json&) { return depth <= kMaxDepth + 8; };
  // With exceptions off, a syntax error comes back as a discarded value, which the next line turns
  // into the one error type Load catches.
  nlohmann::json doc = nlohmann::json::parse(json, shallow, false);
  if (doc.is_discarded() || !doc.is_object()) throw ArgumentError("Not a skeleton file: " + path);
  auto data = std::make_shared<SkeletonData>();
  data->_path = std::move(path);
  data->_scale = std::isfinite(scale) ? scale : 1.f;
  if (auto k = doc.find("skeleton"); k != doc.end() && k->is_object()) {
    // Read as doubles: a float conversion of a value out of its range is undefined.
    auto size = [&](const char* key) {
      auto v = k->find(key);
      double d = v != k->end() && v->is_number() ? v->get<double>() : 0.0;
      // The limit is tested before scaling: a width of 200 at scale 0.5 gives 100, while one of
      // 1e8 gives 0 at any scale.
      return std::isfinite(d) && std::abs(d) <= kMaxSize ? static_cast<float>(d) * data->_scale : 0.f;
    };
    data->_width = size("width");
    data->_height = size("height");
  }
  if (auto a = doc.find("animations"); a != doc.end() && a->is_object())
    for (auto it = a->begin(); it != a->end(); ++it)
      data->_animations.push_back({it.key(), LastKeyTime(it.value(), 0)});
  // Skins are an object keyed by name in older files and a list of {"name"} in newer ones.
  if (auto s = doc.find("skins"); s != doc.end()) {
    if (s->is_object()) {
      for (auto it = s->begin(); it != s->end(); ++it) data->_skins.push_back(it.key());
    } else if (s->is_array()) {
      for (const auto& e : *s)
        if (e.is_object() && e.contains("name") && e["name"].is_string())
          data->_skins.push_back(e["name"].get<std::string>());
    }
  }
  if (auto p = doc.find("atlas"); p != doc.end() && p->is_string()) data->_atlasPage = p->get<std::string>();
  return data;
}

// Parses at scale 1, so the path alone is enough as the cache key. Failures are not cached: each
// new call tries again and logs again.
std::shared_ptr<const SkeletonData> SkeletonData::Load(std::string_view path) {
  auto& cache = Cache();
  if (auto it = cache.find(path); it != cache.end()) {
    if (auto live = it->second.lock()) return live;
  }
  Ref<TextAsset> text = Resources::Load<TextAsset>(path);
  if (!text) {
    Debug::LogError("Skeleton data not found: " + std::string(path));
    return nullptr;
  }
  std::shared_ptr<const SkeletonData> data;
  try {
    data = Parse(text->Text(), std::string(path));
  } catch (const ArgumentError& e) {
    Debug::LogError(e.what());
    return nullptr;
  }
  cache[std::string(path)] = data;
  return data;
}

bool SkeletonData::IsLoaded(std::string_view path) {
  auto& cache = Cache();
  auto it = cache.find(path);
  return it != cache.end() && !it->second.expired();
}

// The result points into this object's own list, so it is good only while the data is held.
const SkeletonData::Animation* SkeletonData::FindAnimation(std::string_view name) const {
  for (const auto& a : _animations)
    if (a.name == name) return &a;
  return nullptr;
}

bool SkeletonData::HasSkin(std::string_view name) const {
  return std::find(_skins.begin(), _skins.end(), name) != _skins.end();
}

// ---- tracks ----

namespace {
// Loops counted in one step beyond this are dropped (a clip far shorter than a frame).
constexpr int kMaxLoopsPerStep = 1000;
// Negative, infinite and NaN times all become 0, which keeps them out of the clocks and
// comparisons below.
float Seconds(float v) {
  return v > 0.f && std::isfinite(v) ? v : 0.f;
}
}  // namespace

std::shared_ptr<TrackEntry> SkeletonAnimationState::Make(std::string_view name, bool loop) {
  const SkeletonData::Animation* a = _data ? _data->FindAnimation(name) : nullptr;
  if (!a) {
    Debug::LogError("Animation not found: " + std::string(name), _owner);
    return nullptr;
  }
  // The entry copies the name and length, so it keeps playing even if the state is given other
  // data or none.
  auto entry = std::make_shared<TrackEntry>();
  entry->animationName = a->name;
  entry->duration = Seconds(a->duration);
  entry->loop = loop;
  return entry;
}

// The caller raises the events this leaves pending. Starting A, B and C in quick succession ends A
// when C starts, and B is the one that fades.
void SkeletonAnimationState::Start(Track& t, std::shared_ptr<TrackEntry> entry) {
  // A mix still running ends at once: only the last entry fades out.
  if (t.mixingFrom) _events.emplace_back(std::exchange(t.mixingFrom, nullptr), true);
  if (t.current) t.mixingFrom = std::move(t.current);
  entry->mixTime = 0.f;
  t.current = std::move(entry);
}

std::shared_ptr<TrackEntry> SkeletonAnimationState::SetAnimation(int track, std::string_view name,
                                                                 bool loop) {
  // The lookup comes first so that an unknown name leaves the track and its queue untouched.
  std::shared_ptr<TrackEntry> entry = Make(name, loop);
  if (!entry) return nullptr;
  Track& t = _tracks[track];
  t.queue.clear();
  Start(t, entry);
  // The pending list is taken over before raising, since a handler may call back in and add to it.
  // It can also hold ends left by ClearTrack, on this track or another.
  std::vector<std::pair<std::shared_ptr<TrackEntry>, bool>> events = std::move(_events);
  _events.clear();
  for (auto& [e, end] : events)
    if (end && !e->ended) {
      e->ended = true;
      e->Ended.Raise();
    }
  return entry;
}

std::shared_ptr<TrackEntry> SkeletonAnimationState::QueueAnimation(int track, std::string_view name,
                                                                   bool loop, float delay) {
  std::shared_ptr<TrackEntry> entry = Make(name, loop);
  if (!entry) return nullptr;
  Track& t = _tracks[track];
  const bool empty = !t.current && t.queue.empty();
  // The negated test sends NaN the same way as 0 or less. On an empty track there is no entry to
  // wait for, so the new one starts at the next Update instead.
  entry->_delayFromEnd = !(delay > 0.f) && !empty;
  entry->delay = Seconds(delay);
  t.queue.push_back(entry);
  return entry;
}

// Nothing is raised here: the ends wait for the next Update, SetAnimation or ClearTracks. A
// duration of 0 ends the fading entry at the next Update. Queued entries never started, so they go
// without an Ended event.
void SkeletonAnimationState::ClearTrack(int track, float mixDuration) {
  auto it = _tracks.find(track);
  if (it == _tracks.end()) return;
  Track& t = it->second;
  t.queue.clear();
  if (t.mixingFrom) _events.emplace_back(std::exchange(t.mixingFrom, nullptr), true);
  if (t.fading) _events.emplace_back(std::exchange(t.fading, nullptr), true);
  if (t.current) {
    t.fading = std::move(t.current);
    t.fadeTime = 0.f;
    t.fadeDuration = Seconds(mixDuration);
  }
}

void SkeletonAnimationState::ClearTracks() {
  std::vector<std::shared_ptr<TrackEntry>> ending;
  for (auto& [index, t] : _tracks)
    for (auto* e : {&t.current, &t.mixingFrom, &t.fading})
      if (*e) ending.push_back(*e);
  // The tracks are emptied before any handler runs, so one that starts a new animation does not
  // have it wiped out by this call.
  _tracks.clear();
  for (auto& [e, end] : _events) ending.push_back(e);
  _events.clear();
  for (auto& e : ending)
    if (!e->ended) {
      e->ended = true;
      e->Ended.Raise();
    }
}

std::shared_ptr<TrackEntry> SkeletonAnimationState::Current(int track) const {
  auto it = _tracks.find(track);
  return it == _tracks.end() ? nullptr : it->second.current;
}

void SkeletonAnimationState::Update(float dt) {
  dt = Seconds(dt);
  for (auto& [index, t] : _tracks) {
    if (std::shared_ptr<TrackEntry> e = t.current) {
      e->time += dt;
      e->trackTime += dt;
      e->mixTime += dt;
      if (e->loop) {
        // A long step can pass several loop ends: length 0.5, time 0.4 and a step of 1.2 raise
        // Complete three times and leave the time near 0.1. A clip of length 0 must not enter, as
        // subtracting 0 would never finish.
        for (int n = 0; e->duration > 0.f && e->time >= e->duration; ++n) {
          e->time -= e->duration;
          if (n < kMaxLoopsPerStep) _events.emplace_back(e, false);
        }
      } else if (!e->completed && e->time >= e->duration) {
        e->completed = true;
        e->time = e->duration;
        _events.emplace_back(e, false);
      }
    }
    if (t.mixingFrom) {
      t.mixingFrom->time += dt;
      // The duration is read afresh each step, so a change made after SetAnimation returns still
      // counts. At 0.2, with steps of 0.1, the old entry leaves on the second step.
      if (!t.current || t.current->mixTime >= Seconds(t.current->mixDuration))
        _events.emplace_back(std::exchange(t.mixingFrom, nullptr), true);
    }
    // The next queued entry, once the current one is far enough in (one a frame).
    if (!t.queue.empty()) {
      std::shared_ptr<TrackEntry> next = t.queue.front();
      bool due;
      if (t.current) {
        // A clip of 2 seconds followed by an entry with a mix of 0.2 hands over at 1.8. trackTime
        // does not wrap, so a looping clip gives way during its first pass too.
        const float at = next->_delayFromEnd ? std::max(0.f, t.current->duration - Seconds(next->mixDuration))
                                             : next->delay;
        due = t.current->trackTime >= at;
      } else {
        // With nothing playing, the delay itself counts down: 0.5 at steps of 0.25 is due on the
        // second Update.
        next->delay = next->_delayFromEnd ? 0.f : std::max(0.f, next->delay - dt);
        due = next->delay <= 0.f;
      }
      if (due) {
        t.queue.pop_front();
        Start(t, next);
        // The mix check above has already run this step, so without this an entry with no mix
        // would leave its predecessor in place for one more frame.
        if (t.mixingFrom && !(Seconds(next->mixDuration) > 0.f))
          _events.emplace_back(std::exchange(t.mixingFrom, nullptr), true);
      }
    }
    if (t.fading) {
      t.fadeTime += dt;
      if (t.fadeTime >= t.fadeDuration) _events.emplace_back(std::exchange(t.fading, nullptr), true);
    }
  }
  // Idle tracks are dropped after the loop, as erasing inside it would invalidate the iterator,
  // and before the events, whose handlers may add tracks.
  std::erase_if(_tracks, [](const auto& kv) {
    const Track& t = kv.second;
    return !t.current && !t.mixingFrom && !t.fading && t.queue.empty();
  });
  std::vector<std::pair<std::shared_ptr<TrackEntry>, bool>> events = std::move(_events);
  _events.clear();
  for (auto& [e, end] : events) {
    if (!end) {
      e->Complete.Raise();
    } else if (!e->ended) {
      // The flag is set before raising, so a handler that clears the tracks cannot make the same
      // entry end twice.
      e->ended = true;
      e->Ended.Raise();
    }
  }
}

}  // namespace Engyn
