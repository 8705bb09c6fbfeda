#include "platform/engyn/anim/SkeletonGraphic.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/core/Debug.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/scene/Time.hpp"
#include "platform/engyn/ui/UIVertex.hpp"

namespace Engyn {

namespace {

std::map<std::string, std::weak_ptr<const SkeletonData>, std::less<>>& Cache() {
  static std::map<std::string, std::weak_ptr<const SkeletonData>, std::less<>> cache;
  return cache;
}

// Keyframes sit a few levels down (animations/name/bones/bone/timeline/key); deeper nodes of
// an outside file are not read.
constexpr int kMaxDepth = 32;
// Key times beyond this are not an animation's and are skipped.
constexpr double kMaxSeconds = 1e6;

// The largest "time" anywhere below the node: an animation lasts until its last keyframe.
float LastKeyTime(const nlohmann::json& node, int depth) {
  float last = 0.f;
  if (depth > kMaxDepth) return last;
  if (node.is_object()) {
    for (auto it = node.begin(); it != node.end(); ++it) {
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

std::shared_ptr<SkeletonData> SkeletonData::Parse(std::string_view json, std::string path) {
  // Values nested deeper than any skeleton needs are dropped while parsing.
  const nlohmann::json::parser_callback_t shallow = [](int depth, nlohmann::json::parse_event_t,
                                                       nlohmann::json&) { return depth <= kMaxDepth + 8; };
  nlohmann::json doc = nlohmann::json::parse(json, shallow, false);
  if (doc.is_discarded() || !doc.is_object()) throw ArgumentError("Not a skeleton file: " + path);
  auto data = std::make_shared<SkeletonData>();
  data->_path = std::move(path);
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

const SkeletonData::Animation* SkeletonData::FindAnimation(std::string_view name) const {
  for (const auto& a : _animations)
    if (a.name == name) return &a;
  return nullptr;
}

bool SkeletonData::HasSkin(std::string_view name) const {
  return std::find(_skins.begin(), _skins.end(), name) != _skins.end();
}

void SkeletonGraphic::Initialize(bool overwrite) {
  if (_data && !overwrite) return;
  ClearTracks();
  _data = _skeletonDataAsset.empty() ? nullptr : SkeletonData::Load(_skeletonDataAsset);
  _skin.clear();
  _texture = {};
  if (_data) {
    if (!_initialSkinName.empty() && _data->HasSkin(_initialSkinName))
      _skin = _initialSkinName;
    else if (!_initialSkinName.empty())
      Debug::LogWarning("Skin not found: " + _initialSkinName, this);
    if (!_data->AtlasPage().empty()) _texture = Resources::Load<Texture2D>(_data->AtlasPage());
  }
  SetVerticesDirty();
}

float SkeletonGraphic::AnimationDuration(std::string_view name) const {
  const SkeletonData::Animation* a = _data ? _data->FindAnimation(name) : nullptr;
  return a ? a->duration : 0.f;
}

std::shared_ptr<TrackEntry> SkeletonGraphic::SetAnimation(int track, std::string_view name, bool loop) {
  const SkeletonData::Animation* a = _data ? _data->FindAnimation(name) : nullptr;
  if (!a) {
    Debug::LogWarning("Animation not found: " + std::string(name), this);
    return nullptr;
  }
  auto entry = std::make_shared<TrackEntry>();
  entry->animationName = a->name;
  entry->duration = a->duration;
  entry->loop = loop;
  _tracks[track] = entry;
  return entry;
}

std::shared_ptr<TrackEntry> SkeletonGraphic::Current(int track) const {
  auto it = _tracks.find(track);
  return it == _tracks.end() ? nullptr : it->second;
}

void SkeletonGraphic::ClearTracks() {
  _tracks.clear();
}

void SkeletonGraphic::Clear() {
  ClearTracks();
  _data.reset();
  _texture = {};
  _skin.clear();
  SetVerticesDirty();
}

void SkeletonGraphic::Update() {
  const float dt = Time::deltaTime();
  // A snapshot: a completion handler may start another animation.
  auto tracks = _tracks;
  for (auto& [index, entry] : tracks) {
    entry->time += dt;
    if (entry->loop) {
      while (entry->duration > 0.f && entry->time >= entry->duration) {
        entry->time -= entry->duration;
        entry->Complete.Raise();
      }
    } else if (!entry->completed && entry->time >= entry->duration) {
      entry->completed = true;
      entry->Complete.Raise();
    }
  }
}

void SkeletonGraphic::OnPopulateMesh(const Rect& rect, std::vector<UIVertex>& out) {
  out.clear();
  if (!_data) return;
  AddQuad(out, rect.xMin(), rect.yMin(), rect.xMax(), rect.yMax(), 0.f, 0.f, 1.f, 1.f, GetColor());
}

}  // namespace Engyn
