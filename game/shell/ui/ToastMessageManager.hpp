#pragma once
#include <string>

#include "platform/engyn/core/Object.hpp"
#include "platform/engyn/core/Vector3.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Transform.hpp"

#include "game/shell/ui/ToastMessageItemController.hpp"

// Text bubbles hung under an element of a screen (a locked button, a tutorial hint), each closing
// by itself. The callers pass the text already localized.
class ToastMessageManager : public Engyn::Object {
 public:
  static constexpr const char* TemplateName = "ToastMessageItem";
  static constexpr const char* ArrowTemplateName = "ToastMessageItem2";

  // Both templates from the built-in resources; a missing one loads as none.
  ToastMessageManager();

  // A bubble of the chosen variant under `parent`, closing after `autoDisappear` seconds (never
  // when negative). Without `createNewOne` it replaces the last such bubble. None without a
  // parent or template.
  Engyn::Ref<ToastMessageItemController> Init(bool isToastWithArrow, Engyn::Transform* parent,
                                              const std::string& text, float autoDisappear, bool useCanvas,
                                              bool createNewOne);
  // An arrow bubble whose body is moved by `offset`, its arrow put over the parent when asked.
  Engyn::Ref<ToastMessageItemController> Init(Engyn::Transform* parent, const std::string& text,
                                              const Engyn::Vector3& offset, bool arrowFollowParent,
                                              float autoDisappear, bool useCanvas, bool createNewOne);

  Engyn::Ref<ToastMessageItemController> CurrentToast() const { return _currentToast.Lock(); }

 private:
  Engyn::Ref<ToastMessageItemController> _template;
  Engyn::Ref<ToastMessageItemController> _arrowTemplate;
  Engyn::WeakRef<ToastMessageItemController> _currentToast;
};
