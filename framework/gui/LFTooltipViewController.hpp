#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include "framework/gui/UIViewController.hpp"
#include "platform/engyn/core/Vector3.hpp"

namespace Engyn {
class Canvas;
class RectTransform;
}  // namespace Engyn

namespace Lanternfold::GUIControl {

class BaseTooltipData;

// A tooltip view: a layout area with the content and a spike pointing at the trigger. It
// places itself at the trigger, orients the spike, keeps its content inside the bounds and
// closes itself after a time. Made from the pool and given back at the end of each hide.
class LFTooltipViewController : public UIViewController {
  ENGYN_TYPE(LFTooltipViewController, (UIViewController))
 public:
  static constexpr const char* Tag = "TooltipViewController";
  static constexpr const char* NoCanvasText =
      "Base transform need to have a canvas setted up correctly in inspector";

  enum class SpikePosition : int32_t { Default = 0, BestFit = 1, Top = 2, Bottom = 3, Left = 4, Right = 5 };

  // Each runs at most once, then is cleared.
  Engyn::Event<> DestroyOnHideCallback;
  Engyn::Event<> StartHideCallback;
  Engyn::Event<> FinishHideCallback;
  Engyn::Event<> HideTimedCallback;

  LFTooltipViewController() { IsFullScreen = true; }

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_layoutTransform", _layoutTransform);
    v("_contentTransform", _contentTransform);
    v("_spikeTransform", _spikeTransform);
  }

  // Throws InvalidOperationError (NoCanvasText) when the view has no canvas of its own.
  void Init(const Engyn::Ref<Engyn::RectTransform>& boundsTransform,
            const Engyn::Ref<Engyn::RectTransform>& triggerTransform, SpikePosition spikePosition,
            const Engyn::Vector3& offset, float timeToClose, const std::shared_ptr<BaseTooltipData>& data);
  void SetSpikeAndPivots(SpikePosition spike);
  void MoveTooltipToTriggerPosition();
  bool TryToRepositionAsBestFit();
  bool TryToRepositionOutOfBounds();
  // The content's world corners as screen points through the bounds canvas's camera, against
  // the bounds' own; false without bounds or content.
  bool IsContentOutOfBounds() const;

  virtual void ForceLayoutRebuild();
  virtual void SetTooltipInfo(const std::shared_ptr<BaseTooltipData>& data) {}

  // The side in place (Default until a side was set).
  SpikePosition CurrentSpike() const { return _currentSpike; }
  const Engyn::Ref<Engyn::RectTransform>& LayoutTransform() const { return _layoutTransform; }
  const Engyn::Ref<Engyn::RectTransform>& ContentTransform() const { return _contentTransform; }
  const Engyn::Ref<Engyn::RectTransform>& SpikeTransform() const { return _spikeTransform; }
  const Engyn::Vector3& LayoutOriginalOffset() const { return _layoutOriginalOffset; }

  void OnAwake() override;
  void OnAppeared() override;
  void OnDisappearing() override;
  void OnDisappeared() override;

 private:
  static void RunOnce(Engyn::Event<>& callback);
  Engyn::Routine TimedClose();

  Engyn::Ref<Engyn::RectTransform> _layoutTransform;
  Engyn::Ref<Engyn::RectTransform> _contentTransform;
  Engyn::Ref<Engyn::RectTransform> _spikeTransform;
  Engyn::Ref<Engyn::Canvas> _baseCanvas;
  Engyn::Ref<Engyn::RectTransform> _baseTransform;
  Engyn::Ref<Engyn::RectTransform> _boundsTransform;
  Engyn::Ref<Engyn::RectTransform> _triggerTransform;
  Engyn::Vector3 _layoutOriginalOffset;
  Engyn::Vector3 _offset;
  SpikePosition _spikePosition = SpikePosition::Default;
  SpikePosition _currentSpike = SpikePosition::Default;
  bool _closeTimed = false;
  float _timeToClose = 0.f;
  float _time = 0.f;
  std::array<SpikePosition, 4> _bestFitSpikeDirection{SpikePosition::Top, SpikePosition::Bottom,
                                                      SpikePosition::Left, SpikePosition::Right};
};
std::span<const Engyn::EnumName> EngynEnumNames(LFTooltipViewController::SpikePosition*);

}  // namespace Lanternfold::GUIControl
