#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "framework/gui/ScreenSpaceOverlayViewController.hpp"
#include "framework/marketing/CrossPromotionManager.hpp"
#include "platform/engyn/core/Vector2.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace Lanternfold::CrossPromotion {

namespace CrossPromoPopupMargins {
// Units of the canvas's reference resolution: 3:2 screens, then all others.
constexpr float _iphone4HorizontalMargin = 47.f;
constexpr float _iphone4VerticalMargin = 23.f;
constexpr float _defaultHorizontalMargin = 135.f;
constexpr float _defaultVerticalMargin = 60.f;
}  // namespace CrossPromoPopupMargins

// The overlay that lists a campaign's banners: made from its template when the manager raises
// CreatePopup, destroyed by the close callback its creator gives.
class BaseCrossPromoPopupController : public UIComponents::ScreenSpaceOverlayViewController {
  ENGYN_TYPE(BaseCrossPromoPopupController, (UIComponents::ScreenSpaceOverlayViewController))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_activityView", _activityView);
  }

  // The margins for a screen of that many pixels: (47, 23) at 3:2, else (135, 60).
  static Engyn::Vector2 MarginsFor(Engyn::Vector2 screenSize);

  virtual void Init(std::shared_ptr<CrossPromotionManager> crossPromoManager,
                    std::function<void()> closeCallback);
  virtual Engyn::Vector2 GetScreenSize() const { return {}; }
  virtual Engyn::Vector2 GetPopupSize() const { return {}; }
  virtual void SetPopupSize() {}
  virtual void CreateCells() {}

  void OnClose();
  void SetActivityView(bool active);
  void SetMargins(int horizontal, int vertical);

  const std::shared_ptr<CrossPromotionManager>& Manager() const { return _cpm; }
  float CellWidth() const { return _cellWidth; }
  float CellHeight() const { return _cellHeight; }
  Engyn::Vector2 Margins() const { return {_minHorizontalMargin, _minVerticalMargin}; }
  bool Closed() const { return _closed; }

 protected:
  Engyn::Ref<Engyn::SceneObject> _activityView;
  std::shared_ptr<CrossPromotionManager> _cpm;
  float _minHorizontalMargin = 0.f;
  float _minVerticalMargin = 0.f;
  float _cellWidth = 0.f;
  float _cellHeight = 0.f;
  std::function<void()> _closeCallback;
  int64_t _timeOpened = 0;
  bool _closed = false;  // a second tap on close while the first is under way does nothing
};

}  // namespace Lanternfold::CrossPromotion
