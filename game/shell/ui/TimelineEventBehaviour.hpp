#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "game/shell/ui/EventInvocationInfo.hpp"
#include "platform/engyn/anim/TrackKinds.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

// An event clip's playable: when its clip starts, it calls "TypeName.MethodName" on a component
// of the target object, with no argument or one written as text. Only methods the component's
// type lists for data are reached, so a timeline (even a downloaded one) calls nothing else.
class TimelineEventBehaviour : public Engyn::TrackBehaviour {
 public:
  template <class V>
  void Fields(V& v) {
    v("HandlerKey", HandlerKey);
    v("ArgValue", ArgValue);
    v("IsMethodWithParam", IsMethodWithParam);
    v("InvokeEventsInEditMode", InvokeEventsInEditMode);
  }

  // A configuration fault of the clip (a key that does not parse, no target, no component of
  // the type) throws InvalidOperationError with the fault's text; the director logs it.
  void OnClipPlay(int64_t frameId, float deltaTime) override;

  std::string HandlerKey;
  std::string ArgValue;
  bool IsMethodWithParam = false;
  bool InvokeEventsInEditMode = false;
  Engyn::WeakRef<Engyn::SceneObject> TargetObject;
  std::optional<EventInvocationInfo> invocationInfo;

 private:
  void Resolve();
  void Call();
};
