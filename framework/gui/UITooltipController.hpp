#pragma once
#include <memory>

#include "framework/gui/LFTooltipViewController.hpp"
#include "platform/engyn/core/Vector3.hpp"
#include "platform/engyn/events/EventHandlers.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Engyn {
class RectTransform;
class SceneObject;
}  // namespace Engyn

namespace Lanternfold::GUIControl {

class BaseTooltipData;

// Owns the one tooltip on screen: takes it from the pool inside its bounds rectangle and
// closes it when the user touches or drags anywhere on its object.
class UITooltipController : public Engyn::Behaviour,
                            public Engyn::IPointerDownHandler,
                            public Engyn::IBeginDragHandler {
  ENGYN_TYPE(UITooltipController, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("RT", _rt);
  }

  // The bounds rectangle; the controller's own rectangle when none is set.
  Engyn::Ref<Engyn::RectTransform> RT();
  const Engyn::Ref<Engyn::SceneObject>& CurrentTooltipGo() const { return _currentTooltipGo; }
  bool TooltipIsShown() const { return static_cast<bool>(_currentTooltipGo); }

  // Closes the current tooltip at once, then opens the template's; none when nothing opens.
  Engyn::Ref<LFTooltipViewController> ShowTooltip(const Engyn::Ref<Engyn::SceneObject>& prefab,
                                                  const Engyn::Ref<Engyn::RectTransform>& triggerTransform,
                                                  LFTooltipViewController::SpikePosition spikePosition,
                                                  const Engyn::Vector3& offset, float timeToClose,
                                                  const std::shared_ptr<BaseTooltipData>& data);
  void HideTooltip(bool immediate);
  void HideTooltipTimed() { HideTooltip(false); }

  void OnPointerDown(Engyn::PointerEventData& eventData) override { HideTooltip(false); }
  void OnBeginDrag(Engyn::PointerEventData& eventData) override { HideTooltip(false); }

 protected:
  Engyn::Ref<Engyn::SceneObject> CreateTooltip(const Engyn::Ref<Engyn::SceneObject>& prefab);

 private:
  Engyn::Ref<Engyn::RectTransform> _rt;
  Engyn::Ref<Engyn::SceneObject> _currentTooltipGo;
};

}  // namespace Lanternfold::GUIControl
