/*
 * Places a tooltip at its trigger, turns its spike to the wanted side and keeps its content within
 * the bounds. Init stores the settings, fills in the content and places the view, then corrects
 * the placement if the content still sticks out, by trying other sides for BestFit or by shifting
 * the view otherwise. After it appears, a routine may count down to the timed close. The hide
 * steps raise the callbacks in a fixed order, each emptied as it is raised.
 */
#include "framework/gui/LFTooltipViewController.hpp"

#include <algorithm>

#include "framework/engine-extensions/GameObjectExtension.hpp"
#include "framework/engine-extensions/RectTransformExtensions.hpp"
#include "framework/gui/BaseTooltipData.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/core/Fields.hpp"
#include "platform/engyn/scene/Camera.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/RectUtil.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Time.hpp"
#include "platform/engyn/scene/Yield.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/LayoutRebuilder.hpp"

namespace Lanternfold::GUIControl {

using Base::RectTransformExtensions;
using Spike = LFTooltipViewController::SpikePosition;

std::span<const Engyn::EnumName> EngynEnumNames(LFTooltipViewController::SpikePosition*) {
  static const Engyn::EnumName names[] = {{"Default", 0}, {"BestFit", 1}, {"Top", 2},
                                          {"Bottom", 3},  {"Left", 4},    {"Right", 5}};
  return names;
}

void LFTooltipViewController::Init(const Engyn::Ref<Engyn::RectTransform>& boundsTransform,
                                   const Engyn::Ref<Engyn::RectTransform>& triggerTransform,
                                   SpikePosition spikePosition, const Engyn::Vector3& offset,
                                   float timeToClose, const std::shared_ptr<BaseTooltipData>& data) {
  _baseCanvas = GetComponent<Engyn::Canvas>();
  if (!_baseCanvas) throw Engyn::InvalidOperationError(NoCanvasText);
  _baseTransform = GetComponent<Engyn::RectTransform>();
  _boundsTransform = boundsTransform;
  // These must be stored before SetSpikeAndPivots, which reads the trigger and offset through
  // MoveTooltipToTriggerPosition and, for BestFit, the requested side.
  _triggerTransform = triggerTransform;
  _offset = offset;
  _spikePosition = spikePosition;
  _timeToClose = timeToClose;
  // The content is filled in before placing, so that the layout rebuild and the bounds check
  // measure the real tooltip.
  SetTooltipInfo(data);

  if (_boundsTransform) {
    GetTransform().SetParent(_boundsTransform.Get(), false);
    Base::GameObjectExtension::SetLayerRecursively(GetSceneObject(),
                                                   _boundsTransform->GetSceneObject().Layer());
  }
  SetSpikeAndPivots(spikePosition);
  if (IsContentOutOfBounds()) {
    if (spikePosition == Spike::BestFit)
      TryToRepositionAsBestFit();
    else
      TryToRepositionOutOfBounds();
  }
}

void LFTooltipViewController::SetSpikeAndPivots(SpikePosition spike) {
  Engyn::Vector2 pivot;
  float rotation = 0.f;
  Engyn::Vector3 layoutPosition;
  // Each side keeps one component of the authored layout position. For (20, 30), Top gives (0,
  // -30), Bottom (0, 30), Left (-20, 0) and Right (20, 0).
  const Engyn::Vector3& o = _layoutOriginalOffset;
  bool place = true;
  switch (spike) {
    case Spike::Top:
      pivot = RectTransformExtensions::PivotTopCenter;
      rotation = 180.f;
      layoutPosition = {0.f, -o.y, 0.f};
      break;
    case Spike::Bottom:
      pivot = RectTransformExtensions::PivotBottomCenter;
      rotation = 0.f;
      layoutPosition = {0.f, o.y, 0.f};
      break;
    case Spike::Left:
      pivot = RectTransformExtensions::PivotMiddleLeft;
      rotation = 270.f;
      layoutPosition = {-o.x, 0.f, 0.f};
      break;
    case Spike::Right:
      pivot = RectTransformExtensions::PivotMiddleRight;
      rotation = 90.f;
      layoutPosition = {o.x, 0.f, 0.f};
      break;
    case Spike::BestFit:
      // Calls back into this method, but only with the four concrete sides, so it goes one level
      // deep. The steps after the switch then run again on the side left in place.
      TryToRepositionAsBestFit();
      place = false;
      break;
    case Spike::Default:
      place = false;
      break;
  }
  // Default leaves pivots, spike rotation and _currentSpike as they were.
  if (place) {
    _currentSpike = spike;
    if (_baseTransform) RectTransformExtensions::SetPivotAndAnchors(*_baseTransform, pivot);
    if (_layoutTransform) {
      RectTransformExtensions::SetPivotAndAnchors(*_layoutTransform, pivot);
      _layoutTransform->SetLocalPosition(layoutPosition);
    }
    if (_spikeTransform) _spikeTransform->SetLocalEulerAngles({0.f, 0.f, rotation});
  }
  // Starts from zero because the offset is added to the local position; without a trigger,
  // repeated calls would otherwise pile it up.
  GetTransform().SetLocalPosition(Engyn::Vector3::zero());
  if (_spikeTransform) _spikeTransform->SetLocalPosition(Engyn::Vector3::zero());
  MoveTooltipToTriggerPosition();
  // Rebuilt at once, since callers may measure the content's corners right after this.
  ForceLayoutRebuild();
}

void LFTooltipViewController::MoveTooltipToTriggerPosition() {
  Engyn::Transform& t = GetTransform();
  if (_triggerTransform) t.SetPosition(RectTransformExtensions::GetWorldCenterPoint(*_triggerTransform));
  t.SetLocalPosition(t.LocalPosition() + _offset);
  // The trigger's anchored position is relative to its own parent, not to the bounds, so it is
  // not copied: the view stays at the trigger's centre plus the offset.
  t.SetLocalScale(Engyn::Vector3::one());
}

bool LFTooltipViewController::TryToRepositionAsBestFit() {
  for (SpikePosition side : _bestFitSpikeDirection) {
    // The requested side was already tried by Init. For a BestFit request nothing matches, so all
    // four sides are tried in order.
    if (side == _spikePosition) continue;
    SetSpikeAndPivots(side);
    if (!IsContentOutOfBounds()) return true;
  }
  // No side fitted; the last one tried stays in place.
  return false;
}

bool LFTooltipViewController::TryToRepositionOutOfBounds() {
  if (!_contentTransform || !_boundsTransform) return false;
  Engyn::Vector3 shift = RectTransformExtensions::OutOfBoundsOffset(*_contentTransform, *_boundsTransform);
  Engyn::Transform& t = GetTransform();
  // Moves the whole view, leaving the chosen side and pivots unchanged.
  t.SetPosition(t.Position() + shift);
  return IsContentOutOfBounds();
}

bool LFTooltipViewController::IsContentOutOfBounds() const {
  if (!_contentTransform || !_boundsTransform) return false;
  Engyn::Ref<Engyn::Camera> camera;
  if (Engyn::Ref<Engyn::Canvas> canvas =
          _boundsTransform->GetSceneObject().GetComponentInParent<Engyn::Canvas>(true))
    camera = canvas->RenderingCamera();
  auto toScreen = [&](const Engyn::Vector3& p) {
    return Engyn::RectUtil::WorldToScreenPoint(camera.Get(), p);
  };
  std::array<Engyn::Vector3, 4> bounds = _boundsTransform->GetWorldCorners();
  // Two opposite corners give the screen box; min and max put them in order even if the bounds are
  // mirrored.
  Engyn::Vector2 b0 = toScreen(bounds[0]), b2 = toScreen(bounds[2]);
  const float minX = std::min(b0.x, b2.x), maxX = std::max(b0.x, b2.x);
  const float minY = std::min(b0.y, b2.y), maxY = std::max(b0.y, b2.y);
  // A content edge on the bounds' edge is inside.
  constexpr float slack = 0.01f;
  for (const Engyn::Vector3& corner : _contentTransform->GetWorldCorners()) {
    Engyn::Vector2 p = toScreen(corner);
    // One corner outside is enough. With a right edge at 100, a corner at 100.005 is still inside
    // and one at 100.02 is out.
    if (p.x < minX - slack || p.x > maxX + slack || p.y < minY - slack || p.y > maxY + slack) return true;
  }
  return false;
}

void LFTooltipViewController::ForceLayoutRebuild() {
  if (_layoutTransform) Engyn::LayoutRebuilder::ForceRebuildLayoutImmediate(*_layoutTransform);
}

void LFTooltipViewController::OnAwake() {
  UIViewController::OnAwake();
  // Copied here because SetSpikeAndPivots overwrites the layout's position; each side is worked
  // out from this copy, not from the last placement.
  if (_layoutTransform) _layoutOriginalOffset = _layoutTransform->LocalPosition();
}

void LFTooltipViewController::OnAppeared() {
  UIViewController::OnAppeared();
  // The same view can appear again, so the count starts afresh.
  _time = 0.f;
  _closeTimed = _timeToClose > 0.f;
  if (_closeTimed) StartCoroutine(TimedClose());
}

void LFTooltipViewController::OnDisappearing() {
  RunOnce(StartHideCallback);
  UIViewController::OnDisappearing();
}

void LFTooltipViewController::OnDisappeared() {
  RunOnce(FinishHideCallback);
  UIViewController::OnDisappeared();
  // Comes last, so the finish listeners and the base class are done with the view before it is
  // given up.
  RunOnce(DestroyOnHideCallback);
}

void LFTooltipViewController::RunOnce(Engyn::Event<>& callback) {
  // Moved out before raising, so a handler that changes the event's listeners does not touch the
  // list being run.
  Engyn::Event<> pending = std::move(callback);
  pending.Raise();
}

Engyn::Routine LFTooltipViewController::TimedClose() {
  while (_closeTimed) {
    co_yield Engyn::EndOfFrame{};
    if (!_closeTimed) break;
    _time += Engyn::Time::deltaTime();
    // With a limit of 1 second and frames of 0.4, the callback runs on the third frame, at 1.2.
    if (_time >= _timeToClose) {
      _closeTimed = false;
      // Only tells the listeners that time is up; the hiding itself is left to them.
      RunOnce(HideTimedCallback);
    }
  }
}

}  // namespace Lanternfold::GUIControl
