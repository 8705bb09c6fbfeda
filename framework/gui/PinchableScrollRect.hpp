#pragma once
#include <cstdint>
#include <memory>

#include "framework/input/IGestureDetector.hpp"
#include "platform/engyn/controls/ScrollView.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/Camera.hpp"

namespace Lanternfold::UIComponents {

// A scroll view whose content zooms with a two-finger pinch. The content's scale eases toward
// CurrentZoom each frame; children tagged "NotScalable" ease toward 1 / zoom so they keep their
// size on screen. While a pinch is under way the scroll view does not move the content.
class PinchableScrollRect : public Engyn::ScrollView {
  ENGYN_TYPE(PinchableScrollRect, (Engyn::ScrollView))
 public:
  enum class PinchPivotMode : int32_t { CENTER = 0, ORIGIN = 1 };

  static constexpr const char* NotScalableTag = "NotScalable";
  static constexpr const char* MissingDetectorText = "GestureDetector service not installed";
  // Pinches that start closer than this (content units) give no usable ratio.
  static constexpr float MinStartPinchDistance = 1e-4f;

  float _minZoom = 0.8f;
  float _maxZoom = 2.f;
  float _zoomLerpSpeed = 10.f;
  bool _doNotScaleChildren = true;
  PinchPivotMode PinchPivot = PinchPivotMode::CENTER;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_minZoom", _minZoom);
    v("_maxZoom", _maxZoom);
    v("_zoomLerpSpeed", _zoomLerpSpeed);
    v("_doNotScaleChildren", _doNotScaleChildren);
    v("PinchPivot", PinchPivot);
  }

  void SetZoomLimits(float min, float max) {
    _minZoom = min;
    _maxZoom = max;
  }
  float CurrentZoom() const { return _currentZoom; }
  void SetCurrentZoom(float zoom) { _currentZoom = zoom; }
  PinchPivotMode GetPinchPivot() const { return PinchPivot; }
  void SetPinchPivot(PinchPivotMode mode) { PinchPivot = mode; }
  bool IsPinching() const { return _isPinching; }
  // The world camera of the nearest canvas above, found on first use.
  const Engyn::Ref<Engyn::Camera>& Camera();

  // The distance of two screen points in the content's local space (no camera).
  float Distance(Engyn::Vector2 pos1, Engyn::Vector2 pos2) const;
  // Moves the content's pivot to the screen point without moving the content on screen.
  void SetPivot(Engyn::Vector2 screenPoint);
  void OnDisabled() { _isPinching = false; }

  void OnPinchStart(Engyn::Vector2 pos1, Engyn::Vector2 pos2);
  void OnPinch(Engyn::Vector2 pos1, Engyn::Vector2 pos2);
  void OnPinchEnd() { _isPinching = false; }

 protected:
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;
  void SetContentAnchoredPosition(Engyn::Vector2 position) override;

 private:
  std::shared_ptr<GestureDetector::IGestureDetector> _gestureDetector;
  float _currentZoom = 1.f;
  bool _isPinching = false;
  float _startPinchDist = 0.f;
  float _startPinchZoom = 1.f;
  Engyn::Ref<Engyn::Camera> _camera;
  bool _cameraLooked = false;
  Engyn::Subscription _pinchStart, _pinch, _pinchEnd;
};
std::span<const Engyn::EnumName> EngynEnumNames(PinchableScrollRect::PinchPivotMode*);

}  // namespace Lanternfold::UIComponents
