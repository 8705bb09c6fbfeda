/*
 * Turns pointer events into opening and closing one tooltip, by the chosen press type. Click,
 * hover and the hold timer all end in ShowTooltip, which asks the shared controller for a view and
 * listens for the start and end of its hiding. Closing is also asked of the controller, and the
 * view is forgotten only when its finish callback arrives. Services are looked up on first use, so
 * a trigger can exist before they are up.
 */
#include "framework/gui/LFTooltipTrigger.hpp"

#include "framework/dependency/Services.hpp"
#include "framework/gui/BaseTooltipData.hpp"
#include "framework/gui/UITooltipController.hpp"
#include "framework/script-events/IScriptEventProcessor.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/core/Fields.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/Time.hpp"
#include "platform/engyn/scene/Yield.hpp"

namespace Lanternfold::GUIControl {

std::span<const Engyn::EnumName> EngynEnumNames(LFTooltipTrigger::TriggerType*) {
  static const Engyn::EnumName names[] = {{"Click", 0}, {"Hold", 1}, {"Hover", 2}};
  return names;
}

namespace {
// None while the services are not up yet.
template <class T>
std::shared_ptr<T> TryResolve() {
  try {
    return Dependency::Services::Resolve<T>();
  } catch (const Engyn::InvalidOperationError&) {
    return nullptr;
  }
}
}  // namespace

void LFTooltipTrigger::OnPointerEnter(Engyn::PointerEventData&) {
  // A repeated enter must be dropped: ShowTooltip toggles, so a second call would close the
  // tooltip just opened.
  if (PressType != TriggerType::Hover || _hovering) return;
  _hovering = true;
  ShowTooltip();
}

void LFTooltipTrigger::OnPointerExit(Engyn::PointerEventData&) {
  if (PressType != TriggerType::Hover || !_hovering) return;
  _hovering = false;
  HideTooltip();
}

void LFTooltipTrigger::OnPointerDown(Engyn::PointerEventData&) {
  if (PressType != TriggerType::Hold) return;
  _time = 0.f;
  _holding = true;
  // A new press while the old timer still runs only restarts the count; a second routine would add
  // each frame's time twice.
  if (!_holdTimerRunning) {
    _holdTimerRunning = true;
    StartCoroutine(HoldTimer());
  }
}

void LFTooltipTrigger::OnPointerUp(Engyn::PointerEventData&) {
  if (PressType == TriggerType::Hold) _holding = false;
}

void LFTooltipTrigger::OnPointerClick(Engyn::PointerEventData&) {
  if (PressType == TriggerType::Click) ShowTooltip();
}

Engyn::Routine LFTooltipTrigger::HoldTimer() {
  while (_holding) {
    co_yield Engyn::EndOfFrame{};
    // The release may have come during the wait, and must not open the tooltip.
    if (!_holding) break;
    _time += Engyn::Time::deltaTime();
    // With HoldTime 0.5 and frames of 0.2 seconds, the count goes 0.2, 0.4, 0.6 and the tooltip
    // opens on the third. A HoldTime of 0 opens it at the end of the first frame.
    if (_time >= HoldTime) {
      _holding = false;
      ShowTooltip();
    }
  }
  _holdTimerRunning = false;
}

void LFTooltipTrigger::ShowTooltip() {
  if (_tooltip) {
    HideTooltip();
    return;
  }
  Engyn::Ref<UITooltipController> controller = TooltipController();
  if (!controller) return;
  _tooltip = controller->ShowTooltip(Prefab, RTransform(), SpikePosition, Offset,
                                     PressType == TriggerType::Hover ? 0.f : TimeToClose, Data());
  if (!_tooltip) return;
  _tooltip->StartHideCallback += Engyn::Action<>::Bind(this, &LFTooltipTrigger::OnTooltipStartHiding);
  _tooltip->FinishHideCallback += Engyn::Action<>::Bind(this, &LFTooltipTrigger::OnTooltipHidden);
  TooltipOpened();
  if (auto dispatcher = ScriptEventDispatcher()) dispatcher->Process(TooltipOpenedEvent, nullptr);
}

void LFTooltipTrigger::HideTooltip() {
  // Leaves _tooltip set; OnTooltipHidden clears it once the hide has finished.
  if (Engyn::Ref<UITooltipController> controller = TooltipController()) controller->HideTooltip(false);
}

void LFTooltipTrigger::OnTooltipStartHiding() {
  TooltipStartClosing();
}

void LFTooltipTrigger::OnTooltipHidden() {
  // Forgets the view first, so Tooltip() is already empty inside the TooltipClosed hook.
  ForgetTooltip();
  TooltipClosed();
}

void LFTooltipTrigger::ForgetTooltip() {
  if (_tooltip) {
    _tooltip->StartHideCallback -= Engyn::Action<>::Bind(this, &LFTooltipTrigger::OnTooltipStartHiding);
    _tooltip->FinishHideCallback -= Engyn::Action<>::Bind(this, &LFTooltipTrigger::OnTooltipHidden);
  }
  _tooltip = nullptr;
}

void LFTooltipTrigger::OnDisable() {
  // Deactivation stops the hold timer.
  _holdTimerRunning = false;
  _holding = false;
}

void LFTooltipTrigger::OnDestroy() {
  ForgetTooltip();
}

std::shared_ptr<ScriptEvents::IScriptEventProcessor> LFTooltipTrigger::ScriptEventDispatcher() {
  // A failed lookup is not remembered, so the next call tries again.
  if (!_scriptEventDispatcher) _scriptEventDispatcher = TryResolve<ScriptEvents::IScriptEventProcessor>();
  return _scriptEventDispatcher;
}

Engyn::Ref<UITooltipController> LFTooltipTrigger::TooltipController() {
  if (!_tooltipController) {
    if (auto resolved = TryResolve<UITooltipController>())
      _tooltipController = Engyn::Ref<UITooltipController>(resolved);
  }
  return _tooltipController;
}

Engyn::Ref<Engyn::RectTransform> LFTooltipTrigger::RTransform() {
  if (!_rectTransform) _rectTransform = GetComponent<Engyn::RectTransform>();
  return _rectTransform;
}

}  // namespace Lanternfold::GUIControl
