/*
 * Turns the schedule manager's events into one icon state and passes it on through UpdateState.
 * Once the dependencies are in, two app hooks are set: a game load subscribes to the manager, a
 * restart drops those subscriptions, and the next load makes them anew. When an event brings a
 * schedule, its row goes into the icon model first and the state is raised after. The remaining
 * getters read straight from the services, with a plain fallback for each one that is missing.
 * Derived classes supply the object name, the configuration and the reward flag.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "framework/app-events/AppEventsHook.hpp"
#include "framework/app-events/IAppEvents.hpp"
#include "framework/base/Liveness.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "game/features/Feature.hpp"
#include "game/features/FeatureIconModel.hpp"
#include "game/features/FeatureScheduleManager.hpp"
#include "game/features/ui/IFeaturePopupInstantiator.hpp"
#include "game/map/IFeatureIconComponent.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/Object.hpp"

// Feature T's icon on the map and the title: turns its schedule manager's events into an icon
// state, and reads the button's pictures and texts from the row the manager hands over. It follows
// the manager from each game load to the next restart.
template <class T>
class FeatureSagaMapIconComponent : public Engyn::Object,
                                    public IFeatureIconComponent,
                                    public IFeatureComponent<T> {
 public:
  using AttrDic = Lanternfold::Attributes::AttrDic;
  using SchedulePtr = FeatureScheduleTracker::SchedulePtr;
  static constexpr int kGameWasLoadedPriority = 0;
  static constexpr int kGameWillRestartPriority = 0;
  // Handed to OpenMainPopup as the source; FeaturePopupComponent passes it on to the listeners of
  // PopupOpen.
  static constexpr const char* kPopupSource = "map_icon";
  static constexpr const char* kClickSound = "btn_main";

  // All the fields are optional, so each pointer may be null and the methods below check before
  // use. A new field needs the same check, or a feature installed without that service would crash
  // here.
  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<FeatureSagaMapIconComponent<T>>& d) {
    using Lanternfold::Dependency::OptionalDependency;
    d.Field(&FeatureSagaMapIconComponent::_scheduleManager, OptionalDependency());
    d.Field(&FeatureSagaMapIconComponent::_feature, OptionalDependency());
    d.Field(&FeatureSagaMapIconComponent::_featureIconModel, OptionalDependency());
    d.Field(&FeatureSagaMapIconComponent::_featurePopupInstantiator, OptionalDependency());
    d.Field(&FeatureSagaMapIconComponent::_featureModel, OptionalDependency());
    d.Field(&FeatureSagaMapIconComponent::_appEvents, OptionalDependency());
    d.Initializer(&FeatureSagaMapIconComponent::OnDependencyReady);
  }

  // The app hooks capture this and carry this guard. The destructor body runs before the members
  // are torn down, so the guard is withdrawn while they are still whole.
  ~FeatureSagaMapIconComponent() override { _life.Revoke(); }

  // IFeatureIconComponent
  std::string IconGameObjectName() const override { return FeatureIconGameObjectName(); }
  int64_t RemainingScheduleSeconds() const override {
    return _scheduleManager ? _scheduleManager->RemainingScheduleSeconds() : 0;
  }
  int64_t RemainingSchedulePreviewSeconds() const override {
    return _scheduleManager ? _scheduleManager->RemainingSchedulePreviewSeconds() : 0;
  }
  int32_t MinLevel() const override { return _featureModel ? _featureModel->MinLevel() : 0; }
  // An uncollected reward keeps the icon active after its schedule has ended, but only while the
  // feature itself is active.
  bool IsActive() const override {
    return _feature && _feature->IsActive() &&
           (IsScheduleRunning() || IsScheduleInPreview() || IsRewardToCollect());
  }
  bool IsScheduleInPreview() const override {
    return _scheduleManager && _scheduleManager->IsScheduleInPreview();
  }
  bool IsScheduleRunning() const override {
    return _scheduleManager && _scheduleManager->IsScheduleRunning();
  }
  bool IsUnlocked() const override { return _feature && _feature->IsUnlocked(); }
  bool IsRewardToCollect() const override { return _isRewardToCollect; }
  std::string IconAsset() const override { return _featureIconModel ? _featureIconModel->IconAssetId() : ""; }
  std::string RibbonAsset() const override {
    return _featureIconModel ? _featureIconModel->RibbonAssetId() : "";
  }
  Tid RibbonTextTid() const override {
    return _featureIconModel ? _featureIconModel->RibbonTextTid() : Tid();
  }
  Tid RibbonTextCollectTid() const override {
    return _featureIconModel ? _featureIconModel->RibbonTextCollectTid() : Tid();
  }
  Tid RibbonTextPreviewTid() const override {
    return _featureIconModel ? _featureIconModel->RibbonTextPreviewTid() : Tid();
  }
  FeatureIconState State() const override { return _state; }
  // The click sounds even when there is no instantiator to open a popup.
  void OpenFeaturePopup() override {
    if (_featurePopupInstantiator) _featurePopupInstantiator->OpenMainPopup(kPopupSource);
    SoundPlayer::Play(kClickSound);
  }
  void OnAppeared() override {}

  // IFeatureComponent
  void InitWithConfig(const AttrDic& featureConfig) override { CustomInitWithConfig(featureConfig); }

  // The active state while the schedule runs, else the inactive one. A feature that changes
  // IsRewardToCollect calls it itself.
  void UpdateIconState() {
    // A preview is not running, so it goes through InactiveState, which picks PREVIEW unless a
    // reward is waiting.
    if (IsScheduleRunning())
      ActiveState();
    else
      InactiveState();
  }

  const Liveness& Life() const { return _life; }

 protected:
  virtual std::string FeatureIconGameObjectName() const = 0;
  virtual void CustomInitWithConfig(const AttrDic& featureConfig) = 0;

  // Assigning to a subscription lets go of the one it held, so a second load without a restart
  // between does not leave two handlers on one event. An override that skips this base version
  // receives none of the manager's events.
  virtual void OnGameLoaded() {
    if (!_scheduleManager) return;
    FeatureScheduleManager<T>& manager = *_scheduleManager;
    _scheduleStarted = manager.ScheduleStarted.Subscribe([this](const SchedulePtr& schedule, int32_t) {
      // The row has to be in the model before the state is raised: a listener of UpdateState that
      // reads IconAsset or RibbonTextTid at once would otherwise get those of the row before.
      TakeRow(schedule);
      ActiveState();
    });
    _previewStarted = manager.SchedulePreviewStarted.Subscribe([this](const SchedulePtr& schedule) {
      TakeRow(schedule);
      SetState(FeatureIconState::PREVIEW);
    });
    // This event carries no schedule, so the model keeps the row it took earlier, as it also does
    // when a schedule finishes.
    _previewFinished = manager.SchedulePreviewFinished.Subscribe([this] { ActiveState(); });
    _scheduleFinished = manager.ScheduleFinished.Subscribe([this] { InactiveState(); });
    // Concerns rewards left from the last schedule, so that schedule's row is shown. Whether one
    // is running is not known from the event, hence UpdateIconState and not a fixed state.
    _pendingRewards =
        manager.CheckPendingRewardsInLastSchedule.Subscribe([this](const SchedulePtr& schedule) {
          TakeRow(schedule);
          UpdateIconState();
        });
  }
  // Only the manager's events are dropped. The two app hooks stay, and through them the next load
  // subscribes again.
  virtual void OnGameWillRestart() {
    _scheduleStarted = {};
    _previewStarted = {};
    _previewFinished = {};
    _scheduleFinished = {};
    _pendingRewards = {};
  }

  void ActiveState() {
    SetState(IsRewardToCollect() ? FeatureIconState::FEATURE_ACTIVE_READY_TO_COLLECT
                                 : FeatureIconState::FEATURE_ACTIVE);
  }
  // The order decides: a waiting reward wins over a preview, and a preview over finished. With a
  // reward waiting and the next schedule in preview, the icon still offers the collection.
  void InactiveState() {
    if (IsRewardToCollect())
      SetState(FeatureIconState::FEATURE_INACTIVE_READY_TO_COLLECT);
    else if (IsScheduleInPreview())
      SetState(FeatureIconState::PREVIEW);
    else
      SetState(FeatureIconState::FEATURE_FINISHED);
  }
  // Raised also when the state did not change.
  void SetState(FeatureIconState state) {
    // Stored before the event is raised, so a listener that calls State() sees the new value.
    _state = state;
    UpdateState.Raise(state);
  }

  std::shared_ptr<FeatureScheduleManager<T>> _scheduleManager;
  std::shared_ptr<Feature<T>> _feature;
  std::shared_ptr<FeatureIconModel<T>> _featureIconModel;
  std::shared_ptr<IFeaturePopupInstantiator<T>> _featurePopupInstantiator;
  std::shared_ptr<FeatureModel<T>> _featureModel;
  std::shared_ptr<Lanternfold::AppEvents::IAppEvents> _appEvents;
  FeatureIconState _state = FeatureIconState::FEATURE_ACTIVE_READY_TO_COLLECT;
  // Read by IsActive, ActiveState and InactiveState but not written in this class: setting it is
  // up to the derived feature.
  bool _isRewardToCollect = false;

 private:
  // Runs as the initializer, when _appEvents has been filled in. Without app events no hook is
  // made, so OnGameLoaded is not called from here. The hooks call the virtual methods, so a
  // derived override is the one that runs.
  void OnDependencyReady() {
    if (!_appEvents) return;
    using Lanternfold::AppEvents::IAppEvents;
    _gameLoadedHook =
        Lanternfold::AppEvents::AppEventsHook(_appEvents, &IAppEvents::GameWasLoaded, kGameWasLoadedPriority,
                                              _life.Guard(), [this] { OnGameLoaded(); });
    _gameRestartHook = Lanternfold::AppEvents::AppEventsHook(_appEvents, &IAppEvents::GameWillRestart,
                                                             kGameWillRestartPriority, _life.Guard(),
                                                             [this] { OnGameWillRestart(); });
  }
  // A schedule without full data leaves the model on the row it already had.
  void TakeRow(const SchedulePtr& schedule) {
    if (_featureIconModel && schedule && schedule->FullData) _featureIconModel->SetData(*schedule->FullData);
  }

  Engyn::Subscription _scheduleStarted;
  Engyn::Subscription _previewStarted;
  Engyn::Subscription _previewFinished;
  Engyn::Subscription _scheduleFinished;
  Engyn::Subscription _pendingRewards;
  Lanternfold::AppEvents::AppEventsHook _gameLoadedHook;
  Lanternfold::AppEvents::AppEventsHook _gameRestartHook;
  Liveness _life;
};
