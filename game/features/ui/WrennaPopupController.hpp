/*
 * Holds the popup's timing, its template-set view objects, its injected services and the little
 * state it keeps between events. Init fills the services, the protected overrides handle load,
 * appearance and destruction, and the private handlers answer the managers' events. Most of them
 * lead back to UpdateState, which stores the visual state that the button and the texts rely on.
 * Close is public and also serves the popup itself, when the run ends or a level is opened.
 */
#pragma once
#include <memory>
#include <string>
#include "game/features/ui/WrennaFeatureAnimalAnimationController.hpp"
#include "game/features/ui/WrennaTutorialController.hpp"
#include "game/model/ui/RewardInstantPopupController.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/scene/ParticleSystem.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

#include "framework/dependency/ServiceDependency.hpp"
#include "framework/gui/UIViewController.hpp"
#include "framework/locale/LocalizedTextMesh.hpp"
#include "game/features/WrennaFeatureUIStateHelper.hpp"
#include "game/features/WrennaMilestone.hpp"
#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/Ref.hpp"

// Forward declarations are enough here, because the class holds these types only through shared
// pointers; the source file includes the full definitions.
class WrennaFeature;
class WrennaFeatureActiveEventModel;
class WrennaFeatureModel;
class WrennaMilestoneManager;
template <class T>
class FeatureScheduleManager;
namespace Lanternfold::Connectivity {
class ISessionWatcher;
}
namespace Lanternfold::GUIControl {
class UIStackController;
}
namespace Lanternfold::Utils {
class IUpdateScheduler;
class IUpdateable;
}  // namespace Lanternfold::Utils

// The popup's timing.
namespace WrennaPopupTiming {
// Seconds between refreshes of the remaining time.
inline constexpr float SchedulerDelay = 0.5f;
// The refresh after the preview or the run ended waits for the new occurrence's reset.
inline constexpr float kRefreshDelay = 0.2f;
}  // namespace WrennaPopupTiming

// The cat-feeding event's popup: the time left, the chain with its rewards, the next milestone's
// progress, the cat, and one main button whose action follows the visual state. It stays current
// on the milestone manager's and the schedule manager's events until it closes.
class WrennaPopupController : public Lanternfold::GUIControl::UIViewController {
  ENGYN_TYPE(WrennaPopupController, (Lanternfold::GUIControl::UIViewController))
 public:
  using LocalizedTextMesh = Lanternfold::Locale::LocalizedTextMesh;
  static constexpr const char* kTemplateName = "WrennaFeaturePopup";
  static constexpr const char* kNoMapViewText = "Trying to start level but the map view doesn't exist";
  // Played on each click before the state is looked at. A click that leads to a level also closes
  // the popup, so it plays this sound and then the close sound.
  static constexpr const char* kMainSound = "btn_main";
  static constexpr const char* kCloseSound = "btn_close";

  // The view objects set in the template.
  struct Parts {
    // Disabled from a collect click until the happy clip ends, and when the run ends with nothing
    // left to claim.
    Engyn::Ref<Engyn::Button> _button;
    Engyn::Ref<Engyn::TextLabel> _timeLeftText;
    Engyn::Ref<LocalizedTextMesh> _titleText;
    Engyn::Ref<LocalizedTextMesh> _buttonText;
    // Written only in the two collect states, with the number of the milestone to claim.
    Engyn::Ref<LocalizedTextMesh> _milestoneAcomplishedText;
    // Shared, like the description below, by the play-again, completed and preview states.
    Engyn::Ref<LocalizedTextMesh> _allMilestonesAcomplishedTitleText;
    Engyn::Ref<LocalizedTextMesh> _allMilestonesAcomplishedDescriptionText;
    Engyn::Ref<Engyn::TextLabel> _rewardText;
    Engyn::Ref<Engyn::Image> _rewardIcon;
    // This controller fills it only when the chain is complete; at earlier stages it leaves the
    // image alone.
    Engyn::Ref<Engyn::Image> _foodContainer;
    Engyn::Ref<Engyn::Image> _background;
    Engyn::Ref<Engyn::Image> _rugImage;
    Engyn::Ref<Engyn::Image> _eventProgressBackgroundImage;
    // Loaded only while online, then given a new sprite with the nine-slice border.
    Engyn::Ref<Engyn::Image> _milestoneProgressBarImage;
    Engyn::Ref<Engyn::Image> _milestoneProgressBarCurrencyImage;
    Engyn::Ref<Engyn::Image> _milestoneProgressBarAdultAnimalImage;
    // The order of the visible labels inside decides which milestone's reward each one shows.
    Engyn::Ref<Engyn::SceneObject> _milestonesValuesTextContiner;
    Engyn::Ref<Engyn::SceneObject> _milestonesImagesContainer;
    Engyn::Ref<Engyn::SceneObject> _milestonesCheckmarksContainer;
    Engyn::Ref<Engyn::SceneObject> _milestonesOvalsContainer;
    // May be empty; the reward popup's own template is loaded then.
    Engyn::Ref<RewardInstantPopupController> _rewardPopupPrefab;
    // May be empty; a collect click then claims at once, without waiting for a clip.
    Engyn::Ref<WrennaFeatureAnimalAnimationController> _spineAnimationController;
    Engyn::Ref<WrennaTutorialController> _tutorialController;
    Engyn::Ref<Engyn::ParticleSystem> _particlesSystem;
  };

  // Pairs each view object with a name for the visitor, after the base class has added its own.
  // The strings repeat the member spellings, such as "Continer" and "Acomplished"; correcting one
  // would change the name the visitor gets, so a string must change together with whatever looks
  // it up.
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_button", _view._button);
    v("_timeLeftText", _view._timeLeftText);
    v("_titleText", _view._titleText);
    v("_buttonText", _view._buttonText);
    v("_milestoneAcomplishedText", _view._milestoneAcomplishedText);
    v("_allMilestonesAcomplishedTitleText", _view._allMilestonesAcomplishedTitleText);
    v("_allMilestonesAcomplishedDescriptionText", _view._allMilestonesAcomplishedDescriptionText);
    v("_rewardText", _view._rewardText);
    v("_rewardIcon", _view._rewardIcon);
    v("_foodContainer", _view._foodContainer);
    v("_background", _view._background);
    v("_rugImage", _view._rugImage);
    v("_eventProgressBackgroundImage", _view._eventProgressBackgroundImage);
    v("_milestoneProgressBarImage", _view._milestoneProgressBarImage);
    v("_milestoneProgressBarCurrencyImage", _view._milestoneProgressBarCurrencyImage);
    v("_milestoneProgressBarAdultAnimalImage", _view._milestoneProgressBarAdultAnimalImage);
    v("_milestonesValuesTextContiner", _view._milestonesValuesTextContiner);
    v("_milestonesImagesContainer", _view._milestonesImagesContainer);
    v("_milestonesCheckmarksContainer", _view._milestonesCheckmarksContainer);
    v("_milestonesOvalsContainer", _view._milestonesOvalsContainer);
    v("_rewardPopupPrefab", _view._rewardPopupPrefab);
    v("_spineAnimationController", _view._spineAnimationController);
    v("_tutorialController", _view._tutorialController);
    v("_particlesSystem", _view._particlesSystem);
  }
  // Hands these two methods to the visitor by name, so the strings are part of the contract just
  // as in Fields.
  template <class M>
  static void Methods(M& m) {
    m("Close", &WrennaPopupController::Close);
    m("ButtonClicked", &WrennaPopupController::ButtonClicked);
  }
  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<WrennaPopupController>& d);

  // The template of the built-in resources; none when missing.
  static Engyn::Ref<WrennaPopupController> LoadPrefab();

  void Init();
  void UpdateState();
  void ButtonClicked();
  // The scheduler's tick: the remaining time.
  void UpdateTimeLeft();
  void Close() override;

  // The state as of the last refresh; it is not computed again on a call.
  WrennaFeatureVisualState VisualState() const { return _visualState; }
  const Parts& View() const { return _view; }

 protected:
  void OnLoad() override;
  void OnAppeared() override;
  void OnDestroyed() override;

 private:
  void SetStaticText();
  void SetMilestonesText();
  void LoadTextures();
  void MilestoneProgressBarLoaded();
  void RegisterCallbacks();
  void UnregisterCallbacks();
  void UpdateDynamicText();
  void UpdatePotentialReward();
  // Every milestone claimed: the full bowl and the adult cat.
  void ShowCompleteChain();
  void OnHappyAnimationFinished();
  void OnMilestoneClaimed(const WrennaMilestone& milestone);
  void OnMilestonesReset(int32_t resets);
  void OnScheduleFinished();
  void OnSchedulePreviewFinished();
  // The delayed refresh arrives here after the end of the preview as well as after the end of the
  // run.
  void OnScheduleFinishedAnimation() { UpdateState(); }
  void OpenLevel();
  void RefreshLater();

  Parts _view;
  // Init fills the services from here to the event model, and any of them may stay null.
  std::shared_ptr<Lanternfold::Utils::IUpdateScheduler> _updateScheduler;
  std::shared_ptr<FeatureScheduleManager<WrennaFeature>> _scheduleManager;
  std::shared_ptr<Lanternfold::Connectivity::ISessionWatcher> _sessionWatcher;
  // Used to push the reward popup and to find the main menu when a level is opened.
  std::shared_ptr<Lanternfold::GUIControl::UIStackController> _stack;
  std::shared_ptr<WrennaMilestoneManager> _milestoneManager;
  // Read only for the reward labels at load; the progress calls use the milestone manager's list.
  std::shared_ptr<WrennaFeatureModel> _featureModel;
  std::shared_ptr<WrennaFeatureActiveEventModel> _activeEventModel;
  // The starting value holds until an UpdateState finds both managers. A click before that is
  // handled as a request to open a level.
  WrennaFeatureVisualState _visualState = WrennaFeatureVisualState::NOTHING_TO_COLLECT;
  // What the scheduler holds: it reads the popup weakly, so it never keeps it.
  std::shared_ptr<Lanternfold::Utils::IUpdateable> _ticker;
  // At most one refresh is waiting; starting another kills it.
  Engyn::tween::TweenPtr _delayedRefresh;
  // The handlers behind these subscriptions are bound to this object, so they must be reset before
  // it goes away.
  Engyn::Subscription _scheduleFinished;
  Engyn::Subscription _previewFinished;
  Engyn::Subscription _milestoneClaimed;
  Engyn::Subscription _milestonesReset;
  Engyn::Subscription _pointsUpdate;
  // True between RegisterCallbacks and UnregisterCallbacks, which keeps the subscriptions single.
  bool _registered = false;
  // True from a collect click until its clip ends. It blocks further clicks and lets the end of
  // the clip claim once, so one click gives at most one claim attempt.
  bool _happyPending = false;
};
