#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "framework/dependency/ServiceDependency.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/gui/UIViewController.hpp"
#include "framework/locale/LocalizedTextMesh.hpp"
#include "game/ads-notifications/AdsSource.hpp"
#include "game/model/ResourcePool.hpp"
#include "game/store/ui/SimpleResourceWidget.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

class IBoardTrackingInfoHelper;
class PlayerModel;
class RewardedAdsManager;

// A second chance at a price: pay one resource, watch a rewarded video, or close. It takes the
// payment itself and reports the one decision to the caller, who applies what it buys.
class PayOrVideoPopupController : public Lanternfold::GUIControl::UIViewController {
  ENGYN_TYPE(PayOrVideoPopupController, (Lanternfold::GUIControl::UIViewController))
 public:
  static constexpr const char* TemplateName = "PayOrVideoPopup";
  static constexpr const char* TrackCategory = "pay_or_video_popup";
  static constexpr const char* PaidSound = "sfx_stinger_positive_achievement_02";
  static constexpr const char* WrongCostText =
      "PayOrVideoPopupController resourceCost is wrong, expected 1 but found {0}. Feature TrackCategory: {1}";

  enum class Decision : int32_t { Close = 0, PayResource = 1, WatchVideo = 2 };

  class Config {
   public:
    std::string TitleTid;
    std::string DescriptionTid;
    std::string TrackSubcategory;
    IBoardTrackingInfoHelper* BoardTrackingHelper = nullptr;
    std::function<void(Decision)> DecisionCallback;
    ::AdsSource AdsSource = ::AdsSource::PayOrVideoPopup;
    bool ForceDisableVideos = false;
    std::function<void()> OnClose;

    const std::shared_ptr<ResourcePool>& ResourceCost() const { return _resourceCost; }
    // Kept as given; logged when it does not hold exactly one resource.
    void SetResourceCost(std::shared_ptr<ResourcePool> cost);

   private:
    std::shared_ptr<ResourcePool> _resourceCost;
  };

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_titleText", _titleText);
    v("_descriptionText", _descriptionText);
    v("_resourceWidget", _resourceWidget);
    v("_payCoinsButton", _payCoinsButton);
    v("_watchVideoButton", _watchVideoButton);
    v("_closeButton", _closeButton);
    v("_loadingVideo", _loadingVideo);
  }

  // Opens the popup from its template on the services' stack, set up with the config before the
  // push; none without the template or a stack.
  static Engyn::Ref<PayOrVideoPopupController> SpawnPopup(const Config& config);

  void Init(const Config& config);
  void Close() override;
  // The services the popup is given at each Init (Services::Inject), all optional.
  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<PayOrVideoPopupController>& d);

  void PayResource();
  void PlayVideo();

  const Config& GetConfig() const { return _config; }
  bool Decided() const { return _decided; }
  const Engyn::Ref<Engyn::Button>& PayButton() const { return _payCoinsButton; }
  const Engyn::Ref<Engyn::Button>& VideoButton() const { return _watchVideoButton; }
  const Engyn::Ref<Engyn::Button>& CloseButton() const { return _closeButton; }
  const Engyn::Ref<Engyn::SceneObject>& LoadingVideo() const { return _loadingVideo; }
  const Engyn::Ref<SimpleResourceWidget>& ResourceWidget() const { return _resourceWidget; }

 protected:
  void OnAppearing() override;
  void OnDisappearing() override;

 private:
  void BindButtons();
  void UnbindButtons();
  void LoadRewardedVideo();
  void OnVideoReady();
  void OnPlayerNotEnoughResources();
  void CloseWithDecision(Decision decision);
  ResourcePool::Entry Price() const;

  Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> _titleText;
  Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> _descriptionText;
  Engyn::Ref<SimpleResourceWidget> _resourceWidget;
  Engyn::Ref<Engyn::Button> _payCoinsButton;
  Engyn::Ref<Engyn::Button> _watchVideoButton;
  Engyn::Ref<Engyn::Button> _closeButton;
  Engyn::Ref<Engyn::SceneObject> _loadingVideo;
  Engyn::Ref<Lanternfold::GUIControl::UIStackController> _stackController;
  std::shared_ptr<PlayerModel> _playerModel;
  std::shared_ptr<RewardedAdsManager> _rewardedAdsManager;
  Config _config;
  Engyn::Subscription _stateSubscription;
  Engyn::Subscription _rewardGivenSubscription;
  Engyn::Subscription _rewardFailSubscription;
  bool _decided = false;
};
