#pragma once
#include <string>

#include "platform/engyn/core/Object.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Transform.hpp"

// Text bubbles hung under an object of a screen (a locked button's lock, a chest), each gone
// after its time.
class ToastMessageManager : public Engyn::Object {
 public:
  static constexpr const char* TemplateName = "Shell/Toast";

  // A bubble under `parent` with the text, its arrow shown when asked, destroyed after
  // `autoDisappear` seconds (kept when 0 or less). Unless `createNewOne`, the bubble still showing
  // is reused (moved under the parent, given the text, its time started again). `useCanvas` gives
  // the bubble a canvas of its own, drawn over its parent's. None without a parent or template.
  Engyn::Ref<Engyn::SceneObject> Init(bool isToastWithArrow, Engyn::Transform* parent,
                                      const std::string& content, float autoDisappear, bool useCanvas,
                                      bool createNewOne);
  Engyn::Ref<Engyn::SceneObject> Current() const { return _current.Lock(); }

 private:
  Engyn::WeakRef<Engyn::SceneObject> _current;
};
