#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/dependency/ServiceDependency.hpp"
#include "framework/gui/UIViewController.hpp"
#include "framework/locale/LocalizedTextMesh.hpp"
#include "framework/network/ISessionWatcher.hpp"
#include "framework/utils/IUpdateScheduler.hpp"
#include "game/model/ResourcePool.hpp"
#include "game/model/ui/RewardInstantPopupController.hpp"
#include "game/shell/ui/GameNotificationSpawner.hpp"
#include "game/shell/ui/ProgressBar.hpp"
#include "game/store/PiggyBankVisualState.hpp"
#include "game/store/ui/PiggyBankFreeController.hpp"
#include "game/store/ui/PiggyBankMainAnimationController.hpp"
#include "game/store/ui/PiggyBankUIParts.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

class IPiggyBankFeatureStatus;
class IPiggyBankManager;
class IPiggyBankModel;
class IPiggyBankScheduleManager;
class IPiggyBankTrackingManager;
class PiggyBankStorageManager;
namespace Lanternfold::GUIControl {
class UIStackController;
}

// The bank's own popup: the animated bank, its content and progress, the window's countdown, the
// buy (or free) button, the info button and the row of stamps towards the next free bank. Once
// the bank is emptied its buttons stay off until the opening clip has ended, so the player always
// sees the reward popup of what was paid for.
class PiggyBankPopupController : public Lanternfold::GUIControl::UIViewController {
  ENGYN_TYPE(PiggyBankPopupController, (Lanternfold::GUIControl::UIViewController))
 public:
  static constexpr const char* TemplateName = "PiggyBankPopup";
  static constexpr float SchedulerDelay = 0.5f;
  static constexpr float kProgressEmptyingSeconds = 3.f;
  static constexpr const char* kNoMainMenuError =
      "Trying to show Piggy Bank Popup but the main menu doesn't exist";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_buyButton", _view.BuyButton);
    v("_closeButton", _view.CloseButton);
    v("_gameNotificationSpawner", _view.GameNotificationSpawner);
    v("_infoButton", _view.InfoButton);
    v("_piggyBankAnimation", _view.PiggyBankAnimation);
    v("_priceText", _view.PriceText);
    v("_progressBar", _view.ProgressBar);
    v("_rewardPopupPrefab", _view.RewardPopupPrefab);
    v("_timeLeftText", _view.TimeLeftText);
    v("_background", _view.Background);
    v("_disabledPurchase", _view.DisabledPurchase);
    v("_freeController", _view.FreeController);
    v("_backgroundFXs", _view.BackgroundFXs);
  }
  template <class M>
  static void Methods(M& m) {
    m("ShowNotification", &PiggyBankPopupController::ShowNotification);
  }
  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<PiggyBankPopupController>& d);

  // The controller of the built-in template; none when it is missing.
  static Engyn::Ref<PiggyBankPopupController> LoadPrefab();

  // The services, the content as it is now, and "piggybank.open" with the source. Called from
  // the push's set-up, before the popup loads.
  void Init(const std::string& openingSource);
  bool CanBuy() const;

  void UpdateData();
  void BuyPiggyBank();
  void OpenInfo();
  void ShowNotification();
  void ScheduleFinished();
  // Ignored while the buttons are off (the opening clip plays).
  void Close() override;
  // The countdown, every half second.
  void UpdateTimeLeft();

  PiggyBankVisualState VisualState() const { return _visualState; }
  bool ButtonsEnabled() const { return _buttonsEnabled; }
  const std::string& OpeningSource() const { return _openingSource; }
  const ResourcePool& RewardToGive() const { return _rewardToGive; }
  // The template's parts, by the names the template gives them.
  struct Parts {
    Engyn::Ref<Engyn::Button> BuyButton;
    Engyn::Ref<Engyn::Button> CloseButton;
    Engyn::Ref<::GameNotificationSpawner> GameNotificationSpawner;
    Engyn::Ref<Engyn::Button> InfoButton;
    Engyn::Ref<PiggyBankMainAnimationController> PiggyBankAnimation;
    Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> PriceText;
    Engyn::Ref<::ProgressBar> ProgressBar;
    Engyn::Ref<RewardInstantPopupController> RewardPopupPrefab;
    Engyn::Ref<Engyn::TextLabel> TimeLeftText;
    Engyn::Ref<Engyn::Image> Background;
    Engyn::Ref<Engyn::Image> DisabledPurchase;
    Engyn::Ref<PiggyBankFreeController> FreeController;
    Engyn::Ref<Engyn::SceneObject> BackgroundFXs;
  };
  const Parts& View() const { return _view; }

  Engyn::Event<> OnClose;

 protected:
  void OnLoad() override;
  void OnDisappeared() override;
  void OnDestroyed() override;

 private:
  void OnBankEmptySuccess();
  void OnBankEmptyFailed();
  void OnOpenBankAnimationFinish();
  void DisplayReward();
  void ShowShopError();
  void OpenTimeOutPopup();
  void SetButtonsEnabled(bool enabled);
  void RegisterCallbacks();
  void ListenToModified();
  void Unload();
  void SetBackground();
  void ModifyVisuals();
  void ModifyProgress();
  Lanternfold::GUIControl::UIStackController* Stack() const;

  Parts _view;

  std::shared_ptr<IPiggyBankFeatureStatus> _piggyBankFeatureStatus;
  std::shared_ptr<IPiggyBankManager> _piggyBankManager;
  std::shared_ptr<IPiggyBankModel> _piggyBankModel;
  std::shared_ptr<IPiggyBankScheduleManager> _piggyBankScheduleManager;
  std::shared_ptr<PiggyBankStorageManager> _piggyBankStorage;
  std::shared_ptr<Lanternfold::Connectivity::ISessionWatcher> _sessionWatcher;
  ResourcePool _rewardToGive;
  // What the emptying put into the wallet: what the reward popup shows.
  ResourcePool _emptiedContent;
  std::shared_ptr<Lanternfold::GUIControl::UIStackController> _stackController;
  std::shared_ptr<Lanternfold::Utils::IUpdateScheduler> _updateScheduler;
  std::shared_ptr<IPiggyBankTrackingManager> _trackingManager;
  std::vector<Engyn::Ref<IPiggyBankUIProgressModifier>> _uiProgressModifiers;
  std::string _openingSource;
  bool _showScheduleFinishedPopup = false;
  std::vector<Engyn::Ref<IPiggyBankUIStateModifier>> _visualsModifiers;
  PiggyBankVisualState _visualState = PiggyBankVisualState::EMPTY;
  bool _buttonsEnabled = false;
  // The opening clip runs: a repeated Emptied is not a second emptying.
  bool _opening = false;
  // The count of banks emptied at the emptying shown last.
  int32_t _emptyingShown = -1;

  std::shared_ptr<Lanternfold::Utils::IUpdateable> _ticker;
  struct Listening {
    Engyn::Subscription Modified;
    Engyn::Subscription ScheduleFinished;
    Engyn::Subscription Emptied;
    Engyn::Subscription EmptyFailed;
    Engyn::Subscription AnimationFinished;
  } _listening;
};
