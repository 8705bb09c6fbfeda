#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "framework/input/EngynCopyStandaloneInputModule.hpp"

namespace Lanternfold::EventSystems {

// The framework's module: the pointer events it sees on its own object are forwarded to the
// receivers registered for their kind, except over objects carrying the receiver's ignore tag.
class LFStandaloneInputModule : public EngynCopyStandaloneInputModule,
                                public Engyn::IBeginDragHandler,
                                public Engyn::IDragHandler,
                                public Engyn::IEndDragHandler,
                                public Engyn::IScrollHandler,
                                public Engyn::IPointerEnterHandler,
                                public Engyn::IPointerExitHandler,
                                public Engyn::IPointerDownHandler,
                                public Engyn::IPointerUpHandler,
                                public Engyn::IPointerClickHandler {
  ENGYN_TYPE(LFStandaloneInputModule, (EngynCopyStandaloneInputModule))
 public:
  // Receivers with their ignore tags, in registration order.
  using Receivers = std::vector<std::pair<Engyn::Ref<Engyn::SceneObject>, std::string>>;

  // A receiver registered twice for one kind fails with ArgumentError; the first one stays.
  void RegisterEventReceiver(Engyn::EventTriggerType eventTriggerType,
                             const Engyn::Ref<Engyn::SceneObject>& sender, const std::string& ignoreTag);
  void UnRegisterEventReceiver(Engyn::EventTriggerType eventTriggerType,
                               const Engyn::Ref<Engyn::SceneObject>& sender);
  // None when the kind was never registered.
  const Receivers* GetRegisteredEventHandler(Engyn::EventTriggerType eventTriggerType) const;
  static bool ValidateEventHandler(const Engyn::SceneObject& sender, const std::string& tag);

  void OnBeginDrag(Engyn::PointerEventData& eventData) override;
  void OnDrag(Engyn::PointerEventData& eventData) override;
  void OnEndDrag(Engyn::PointerEventData& eventData) override;
  void OnScroll(Engyn::PointerEventData& eventData) override;
  void OnPointerEnter(Engyn::PointerEventData& eventData) override;
  void OnPointerExit(Engyn::PointerEventData& eventData) override;
  void OnPointerDown(Engyn::PointerEventData& eventData) override;
  void OnPointerUp(Engyn::PointerEventData& eventData) override;
  void OnPointerClick(Engyn::PointerEventData& eventData) override;

#ifndef NDEBUG
  std::string DebugShowObjectIsHit();
#endif

  const std::vector<int>& PointerIds() const {
    return _pointerIds;
  }
  bool HasFocus() const {
    return _hasFocus;
  }

 protected:
  void OnApplicationFocus(bool focused) override;

 private:
  template <class T>
  void Forward(Engyn::EventTriggerType kind, Engyn::PointerEventData& eventData,
               Engyn::EventFunction<T> function);

  std::map<Engyn::EventTriggerType, Receivers> _registeredEvents;
  std::vector<int> _pointerIds;
  bool _hasFocus = true;
};

}  // namespace Lanternfold::EventSystems
