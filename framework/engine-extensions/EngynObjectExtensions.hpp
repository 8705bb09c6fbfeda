#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "framework/base/Format.hpp"
#include "platform/engyn/core/Quaternion.hpp"
#include "platform/engyn/core/TypeInfo.hpp"
#include "platform/engyn/core/Vector3.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace Lanternfold::Base {

// Copying and destroying engine objects, and logging a missing one. The copy operations take a
// scene object or a component (the copy's matching component comes back).
class EngynObjectExtensions {
 public:
  template <class T>
  static Engyn::Ref<T> Instantiate(const Engyn::Ref<T>& obj) {
    return Engyn::Instantiate(obj);
  }
  template <class T>
  static Engyn::Ref<T> Instantiate(const Engyn::Ref<T>& obj, const Engyn::Vector3& position,
                                   const Engyn::Quaternion& rotation) {
    return Engyn::Instantiate(obj, position, rotation);
  }
  template <class T>
  static Engyn::Ref<T> InstantiateWithName(const Engyn::Ref<T>& obj, std::string name) {
    Engyn::Ref<T> copy = Instantiate(obj);
    copy->SetName(std::move(name));
    return copy;
  }
  template <class T>
  static Engyn::Ref<T> InstantiateWithName(const Engyn::Ref<T>& obj, std::string name,
                                           const Engyn::Vector3& position,
                                           const Engyn::Quaternion& rotation) {
    Engyn::Ref<T> copy = Instantiate(obj, position, rotation);
    copy->SetName(std::move(name));
    return copy;
  }
  // A copy named exactly as the source (no "(Clone)").
  template <class T>
  static Engyn::Ref<T> Copy(const Engyn::Ref<T>& obj) {
    return InstantiateWithName(obj, obj->Name());
  }

  // Makes `child` a child of `parent`, keeping its world position, rotation and scale.
  static Engyn::SceneObject& AddAsChild(Engyn::SceneObject& parent, Engyn::SceneObject& child);
  // AddAsChild, then the child's local position and rotation take its world ones.
  static Engyn::SceneObject& AddAsChildRelative(Engyn::SceneObject& parent, Engyn::SceneObject& child);
  // The object's descendant of that name (itself and inactive ones included), or a new empty
  // child of that name.
  static Engyn::Ref<Engyn::SceneObject> FindOrCreateChildGameObject(Engyn::SceneObject& obj,
                                                                    std::string_view name);

  // `obj` when it is not plain null (a destroyed object passes). Otherwise logs
  // "[ERROR] [<frame>] object [<T>] is null", followed by " --> " and the message when one is
  // given (formatted with the arguments when there are some, which takes orlath_utils' Format),
  // and gives none.
  template <class T, class... A>
  static Engyn::Ref<T> BreakIfNull(const Engyn::Ref<T>& obj,
                                   std::optional<std::string_view> optionalMessage = {},
                                   const A&... formatArgs) {
    if (!obj.IsPlainNull()) return obj;
    std::string suffix;
    if (optionalMessage) {
      if constexpr (sizeof...(A) > 0)
        suffix = " --> " + Utils::Format(*optionalMessage, formatArgs...);
      else
        suffix = " --> " + std::string(*optionalMessage);  // a message without arguments is no pattern
    }
    LogNull(Engyn::TypeOf<T>(), suffix);
    return {};
  }
  template <class T>
  static Engyn::Ref<T> GetComponentBreakIfNull(const Engyn::SceneObject& obj) {
    return BreakIfNull<T>(obj.GetComponent<T>(),
                          "This GameObject requires a component of type " + Engyn::TypeOf<T>().Name());
  }
  // Gives `obj` back; nothing is logged in this build.
  template <class T, class... A>
  static const Engyn::Ref<T>& LogIfNull(const Engyn::Ref<T>& obj, std::optional<std::string_view> = {},
                                        const A&...) {
    return obj;
  }

  static void Destroy(Engyn::EngineObject* obj) { DestroyAfterThisSeconds(obj, 0.f); }
  // Nothing for a null object.
  static void DestroyAfterThisSeconds(Engyn::EngineObject* obj, float delaySeconds);
  // Immediate destruction is for the editor's scripts only: in the app this throws.
  static void NukeItFromOrbit(Engyn::EngineObject* obj);

 private:
  static void LogNull(const Engyn::TypeInfo& type, const std::string& suffix);
};

}  // namespace Lanternfold::Base
