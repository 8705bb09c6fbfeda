/*
 * Declares the base for elements that open a tooltip, with the settings, the pointer handlers and
 * the hooks a concrete trigger fills in. A derived class must supply Data and may override the
 * three notices, which follow the tooltip from opening to closed. The state below ties the
 * handlers together: _tooltip decides whether ShowTooltip opens or closes, while the flags keep
 * repeated pointer events from acting twice.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <span>

#include "framework/gui/LFTooltipViewController.hpp"
#include "platform/engyn/core/Vector3.hpp"
#include "platform/engyn/events/EventHandlers.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Engyn {
class RectTransform;
class SceneObject;
}  // namespace Engyn

namespace Lanternfold::ScriptEvents {
class IScriptEventProcessor;
}

namespace Lanternfold::GUIControl {

class BaseTooltipData;
class UITooltipController;

// The element that opens a tooltip when clicked, held or hovered. A concrete trigger gives the
// tooltip's data.
class LFTooltipTrigger : public Engyn::Behaviour,
                         public Engyn::IPointerEnterHandler,
                         public Engyn::IPointerExitHandler,
                         public Engyn::IPointerDownHandler,
                         public Engyn::IPointerUpHandler,
                         public Engyn::IPointerClickHandler {
  ENGYN_TYPE(LFTooltipTrigger, (Engyn::Behaviour))
 public:
  static constexpr const char* TooltipOpenedEvent = "TooltipOpened";

  // The numbers must stay equal to those in the name table of EngynEnumNames.
  enum class TriggerType : int32_t { Click = 0, Hold = 1, Hover = 2 };

  Engyn::Ref<Engyn::SceneObject> Prefab;
  TriggerType PressType = TriggerType::Click;
  LFTooltipViewController::SpikePosition SpikePosition = LFTooltipViewController::SpikePosition::Default;
  // Seconds the press must last; read for Hold only.
  float HoldTime = 0.f;
  Engyn::Vector3 Offset;
  // 0 or less: never; a hover tooltip always gets 0.
  float TimeToClose = 0.f;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("Prefab", Prefab);
    v("PressType", PressType);
    v("SpikePosition", SpikePosition);
    v("HoldTime", HoldTime);
    v("Offset", Offset);
    v("TimeToClose", TimeToClose);
  }

  void OnPointerEnter(Engyn::PointerEventData& eventData) override;
  void OnPointerExit(Engyn::PointerEventData& eventData) override;
  void OnPointerDown(Engyn::PointerEventData& eventData) override;
  void OnPointerUp(Engyn::PointerEventData& eventData) override;
  void OnPointerClick(Engyn::PointerEventData& eventData) override;
  // Called anew for each opening, after a controller was found, and passed straight to it.
  virtual std::shared_ptr<BaseTooltipData> Data() = 0;
  virtual void TooltipOpened() {}
  // Runs when the view begins to hide, while Tooltip() still returns it.
  virtual void TooltipStartClosing() {}
  virtual void TooltipClosed() {}

  // Closes this trigger's tooltip when it is open, else opens one.
  void ShowTooltip();
  // Does nothing without a controller.
  void HideTooltip();

  const Engyn::Ref<LFTooltipViewController>& Tooltip() const { return _tooltip; }

 protected:
  void OnDisable() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<ScriptEvents::IScriptEventProcessor> ScriptEventDispatcher();
  Engyn::Ref<UITooltipController> TooltipController();
  Engyn::Ref<Engyn::RectTransform> RTransform();
  void OnTooltipStartHiding();
  void OnTooltipHidden();
  void ForgetTooltip();
  Engyn::Routine HoldTimer();

  // Set from a successful opening until the view's hide has finished or this trigger is destroyed.
  Engyn::Ref<LFTooltipViewController> _tooltip;
  std::shared_ptr<ScriptEvents::IScriptEventProcessor> _scriptEventDispatcher;
  Engyn::Ref<UITooltipController> _tooltipController;
  Engyn::Ref<Engyn::RectTransform> _rectTransform;
  bool _hovering = false;
  // Cleared by release, by disabling, and by the timer when it opens the tooltip.
  bool _holding = false;
  // True while a HoldTimer routine is alive, so that at most one runs.
  bool _holdTimerRunning = false;
  // Seconds counted for the present press; set to 0 on each pointer down.
  float _time = 0.f;
};
std::span<const Engyn::EnumName> EngynEnumNames(LFTooltipTrigger::TriggerType*);

}  // namespace Lanternfold::GUIControl
