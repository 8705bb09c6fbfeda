#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/base/Liveness.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "framework/gui/UIViewController.hpp"
#include "framework/locale/LocalizedTextMesh.hpp"
#include "game/board-screens/ui/BonusWordsPopupTutorialController.hpp"
#include "game/board-screens/ui/BonusWordsScrollGrid.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/controls/Slider.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

namespace Lanternfold::Crash {
class IBreadcrumbManager;
}
namespace Lanternfold::Locale {
class ILocalizationManager;
}
class BaseBoardController;
class PlayerModel;
class TrackingManager;

// The bonus words found in the level and the progress to the next bonus-words reward; once
// enough are collected the claim spends them and flies the gold, coin by coin, into the top
// bar's gold counter.
class BonusWordsPopupController : public Lanternfold::GUIControl::UIViewController {
  ENGYN_TYPE(BonusWordsPopupController, (Lanternfold::GUIControl::UIViewController))
 public:
  // The services it is given at each Init (Services::Inject), all optional.
  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<BonusWordsPopupController>& d);
  static constexpr const char* TemplateName = "BonusWordsPopup";
  static constexpr const char* kCollectedKey = "bonus_words_amount_collected";
  static constexpr float kCoinDelay = 0.05f;
  static constexpr float kCoinFlight = 0.5f;
  static constexpr float kCoinStartScale = 4.f;
  static constexpr float kCoinEndScale = 0.25f;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_closeButton", _closeButton);
    v("_fakeTopBar", _fakeTopBar);
    v("_progressContainer", _progressContainer);
    v("_progressBarContainer", _progressBarContainer);
    v("_rewarAmountLabel", _rewarAmountLabel);
    v("_amountColectedLabel", _amountColectedLabel);
    v("_amountCollectedSlider", _amountCollectedSlider);
    v("_scroll", _scroll);
    v("_compltedContanier", _compltedContanier);
    v("_completedAmountColectedLabel", _completedAmountColectedLabel);
    v("_completedRewarAmountLabel", _completedRewarAmountLabel);
    v("_goldIcon", _goldIcon);
    v("_claimButton", _claimButton);
    v("_bonusWordsPopuptutorialController", _bonusWordsPopuptutorialController);
  }
  template <class M>
  static void Methods(M& m) {
    m("OnClaim", &BonusWordsPopupController::OnClaim);
    m("OnClose", &BonusWordsPopupController::OnClose);
  }

  // The template of the resources; none when it is missing or not a screen object.
  static Engyn::Ref<BonusWordsPopupController> LoadTemplate();

  Engyn::Event<> OnClosing;

  void Init(int32_t level, int32_t levelIndex, BaseBoardController* baseBoard);
  void OnClaim();
  void OnClose();
  Engyn::Ref<BonusWordsPopupTutorialController> ActivateTuto();
  bool OnBeforeClose() override;
  void Close() override;

  bool IsCompleted() const { return _completed; }
  int64_t RemainingGold() const { return _claim.RemainingGold; }
  bool FinishRan() const { return _claim.FinishRan; }
  const Engyn::Ref<BonusWordsScrollGrid>& Scroll() const { return _scroll; }
  const Engyn::Ref<Engyn::Button>& CloseButton() const { return _closeButton; }
  const Engyn::Ref<Engyn::Button>& ClaimButton() const { return _claimButton; }
  const Engyn::Ref<Engyn::Slider>& AmountCollectedSlider() const { return _amountCollectedSlider; }
  const Engyn::Ref<Engyn::TextLabel>& RewardAmountLabel() const { return _rewarAmountLabel; }
  const Engyn::Ref<Engyn::TextLabel>& CompletedRewardAmountLabel() const {
    return _completedRewarAmountLabel;
  }
  const Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh>& AmountCollectedLabel() const {
    return _amountColectedLabel;
  }
  const Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh>& CompletedAmountCollectedLabel() const {
    return _completedAmountColectedLabel;
  }
  const Engyn::Ref<Engyn::SceneObject>& ProgressContainer() const { return _progressContainer; }
  const Engyn::Ref<Engyn::SceneObject>& CompletedContainer() const { return _compltedContanier; }
  const Engyn::Ref<Engyn::RectTransform>& FakeTopBar() const { return _fakeTopBar; }
  const Engyn::Ref<BonusWordsPopupTutorialController>& Tutorial() const {
    return _bonusWordsPopuptutorialController;
  }

 protected:
  void OnDisappearing() override;
  void OnDestroy() override;

 private:
  void Breadcrumb(const std::string& text);
  void SetCollectingState();
  void SetCompletedState();
  void FillLabels(const Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh>& collected,
                  const Engyn::Ref<Engyn::TextLabel>& reward);
  std::vector<std::string> BonusWordsOfLevel() const;
  void ClaimAnimation(int64_t coins);
  void FlyCoin(const Engyn::Ref<Engyn::RectTransform>& coin, const Engyn::Vector3& target, float delay,
               bool last);
  void CoinLanded(bool last);
  void Tick();
  void Finish(bool close);
  void MoveContainerBack();

  Engyn::Ref<Engyn::Button> _closeButton;
  Engyn::Ref<Engyn::RectTransform> _fakeTopBar;
  Engyn::Ref<Engyn::SceneObject> _progressContainer;
  Engyn::Ref<Engyn::SceneObject> _progressBarContainer;
  Engyn::Ref<Engyn::TextLabel> _rewarAmountLabel;
  Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> _amountColectedLabel;
  Engyn::Ref<Engyn::Slider> _amountCollectedSlider;
  Engyn::Ref<BonusWordsScrollGrid> _scroll;
  Engyn::Ref<Engyn::SceneObject> _compltedContanier;
  Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> _completedAmountColectedLabel;
  Engyn::Ref<Engyn::TextLabel> _completedRewarAmountLabel;
  Engyn::Ref<Engyn::RectTransform> _goldIcon;
  Engyn::Ref<Engyn::Button> _claimButton;
  Engyn::Ref<BonusWordsPopupTutorialController> _bonusWordsPopuptutorialController;

  // The board screen holds the board and outlives its popups.
  Guarded<::BaseBoardController> _baseBoard;
  std::shared_ptr<PlayerModel> _player;
  // The popup's other services, each optional.
  struct PopupServices {
    std::shared_ptr<Lanternfold::Locale::ILocalizationManager> Localization;
    std::shared_ptr<Lanternfold::Crash::IBreadcrumbManager> Breadcrumbs;
    std::shared_ptr<TrackingManager> Tracking;
  } _services;
  int32_t _level = 0;
  int32_t _levelIndex = 0;
  bool _completed = false;

  // The claim in progress: the gold promised, the part not in the wallet yet, the coins still
  // flying, and the moved counter with its place under the top bar.
  // A claim under way: the reward, the gold still to give and the coins still flying.
  struct Claim {
    bool Running = false;
    bool FinishRan = false;
    int64_t Reward = 0;
    int64_t RemainingGold = 0;
    int64_t RemainingCoins = 0;
  };
  // The top bar's gold counter, moved into the popup's own top bar while coins fly to it, and its
  // way back.
  struct MovedContainer {
    Engyn::Ref<Engyn::RectTransform> Container;
    Engyn::Ref<Engyn::Transform> Parent;
    int Sibling = 0;
    Engyn::Action<> MoveBack;
  };
  Claim _claim;
  MovedContainer _moved;
};
