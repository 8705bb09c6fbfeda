#pragma once
#include <cstdint>
#include <memory>

#include "framework/dependency/ServiceDependency.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/Vector3.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/Ref.hpp"

class BannerAdsManager;
class PlayerModel;

// Makes room for the bottom banner on its screen: while the banner can show, the UI block shrinks
// (when asked) and moves up by the placeholder's height. The room follows whether the banner is
// active, so it is also removed when the player's ad protection changes.
class BannerSizeAndPositionHelper : public Engyn::Behaviour {
  ENGYN_TYPE(BannerSizeAndPositionHelper, (Engyn::Behaviour))
 public:
  static constexpr float _kScaleFactor = 0.9f;

  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<BannerSizeAndPositionHelper>& d);

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_baseTransform", _baseTransform);
    v("_fakeBannerTransform", _fakeBannerTransform);
    v("_applySizeTransform", _applySizeTransform);
    v("_movePercentage", _movePercentage);
  }

  void UpdateTransformation(bool forceApply, bool forceUnapply);
  bool Applied() const { return _applied; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  // The block moved: the one set in the template, else this object's own.
  Engyn::Ref<Engyn::RectTransform> Block() const;
  void Apply();
  void Remove();
  void OnWalletChanged();

  Engyn::Ref<Engyn::RectTransform> _baseTransform;
  Engyn::Ref<Engyn::RectTransform> _fakeBannerTransform;
  bool _applySizeTransform = true;
  float _movePercentage = 1.f;
  Engyn::Vector3 _basePosition;
  int64_t _noAdsAmount = 0;
  bool _applied = false;
  std::shared_ptr<BannerAdsManager> _bannerAdsManager;
  std::shared_ptr<PlayerModel> _playerModel;
  Engyn::Subscription _visibilitySubscription;
  Engyn::Subscription _walletSubscription;
};
