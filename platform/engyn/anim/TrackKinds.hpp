#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/engyn/assets/ScriptableObject.hpp"

namespace Engyn {

class SceneObject;

// The playable a custom track makes for each of its clips when the director builds its graph.
class TrackBehaviour {
 public:
  virtual ~TrackBehaviour() = default;
  // The clip starts: once per entry into it. `frameId` counts the director's evaluations
  // (0 the first); `deltaTime` is 0 for an evaluation that is not a played frame.
  virtual void OnClipPlay(int64_t frameId, float deltaTime) {
    (void)frameId;
    (void)deltaTime;
  }
  // Every evaluated frame inside the clip; `boundObject` may be none.
  virtual void ProcessFrame(const Ref<SceneObject>& boundObject, double localTime, double duration) {
    (void)boundObject;
    (void)localTime;
    (void)duration;
  }
  // The clip is left (time moved out of it, or the director stopped).
  virtual void OnClipStop() {}
};

// A custom track's clip asset: it holds a behaviour template and makes a playable per clip.
class ClipAsset : public ScriptableObject {
  ENGYN_TYPE(ClipAsset, (ScriptableObject))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
  }
  // The clip's playable, made from the template; `boundObject` is the track's binding.
  virtual std::shared_ptr<TrackBehaviour> CreatePlayable(const Ref<SceneObject>& boundObject) const = 0;
};

// The game's own track kinds by name; data files only name them.
class TrackKinds {
 public:
  using Factory = std::function<std::shared_ptr<TrackBehaviour>(const ScriptableObject* asset,
                                                                const Ref<SceneObject>& boundObject)>;

  // A kind whose clips hold a TClipAsset making TBehaviour playables. Registering a name again
  // replaces it.
  template <class TClipAsset, class TBehaviour>
  static void Register(std::string kindName) {
    static_assert(std::is_base_of_v<ClipAsset, TClipAsset>);
    static_assert(std::is_base_of_v<TrackBehaviour, TBehaviour>);
    Add(std::move(kindName), [](const ScriptableObject* asset, const Ref<SceneObject>& bound) {
      const auto* clip = dynamic_cast<const TClipAsset*>(asset);
      if (!clip) return std::shared_ptr<TrackBehaviour>();
      return std::shared_ptr<TrackBehaviour>(
          std::dynamic_pointer_cast<TBehaviour>(clip->CreatePlayable(bound)));
    });
  }
  static void Unregister(std::string_view kindName);
  static bool IsRegistered(std::string_view kindName);
  // Null for a kind nobody registered.
  static const Factory* Find(std::string_view kindName);
  // Built in or registered.
  static bool IsKnown(std::string_view kindName);

 private:
  static void Add(std::string kindName, Factory factory);
};

}  // namespace Engyn
