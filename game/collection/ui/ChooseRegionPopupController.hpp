/*
 * Sets up two popups that can stand between a finished rescue and the next level. Both receive the
 * action that goes on and the board through Init, and get their services by dependency injection.
 * The choosing popup keeps its containers and selection states in two arrays that share one index,
 * 0 for the first region and 1 for the second. Its choice flag decides whether it may close at
 * all. It also holds the prefab of the welcome popup, which counts its time on screen in seconds.
 */
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "framework/app-events/AppEventsHook.hpp"
#include "framework/base/Liveness.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "framework/gui/UIViewController.hpp"
#include "game/collection/ui/RegionContainerController.hpp"
#include "platform/engyn/anim/Director.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/scene/Ref.hpp"

class BaseBoardController;
class PlayerModel;
class RegionDataModel;
class RegionManager;
class TrackingManager;
// Declared ahead because the choosing popup refers to the welcome popup's prefab, while that class
// is defined further down in this header.
class WelcomeRegionPopupController;
namespace Lanternfold::AppEvents {
class IAppEvents;
}
namespace Lanternfold::GUIControl {
class UIStackController;
}

// Kept once per container, so the two regions can be in different states at the same time.
enum class RegionSelectionState : int32_t { Preview = 0, Expand = 1, Shrink = 2 };

// Offers up to two regions to rescue in next; the player looks at one or the other and chooses
// one, which starts an animal there. It cannot be left without a choice. A region without a
// rescue yet is then greeted by the welcome popup before the game goes on.
class ChooseRegionPopupController : public Lanternfold::GUIControl::UIViewController {
  ENGYN_TYPE(ChooseRegionPopupController, (Lanternfold::GUIControl::UIViewController))
 public:
  // The width of a full progress bar on the timeline.
  static constexpr float kFullProgress = 545.f;
  static constexpr int kRestartPriority = 10;

  // Pairs each scene reference with the name it is visited under. Renaming a member is harmless,
  // but changing one of these strings breaks whatever finds the field by that name. The base class
  // is visited first so that its own fields stay included.
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_btnClose", _btnClose);
    // Two separate names fill one array, which lets the code address a container by index.
    v("_regionContainer1", _containers[0]);
    v("_regionContainer2", _containers[1]);
    v("_director", _director);
    v("_welcomeRegionPopupPrefab", _welcomePrefab);
  }

  // GetAnimalPopupController gives its go-on action away when it opens this popup and keeps none
  // itself, so from then on the level goes on through the copy held here. It passes false for
  // fromHomeScreen.
  void Init(std::function<void()> goOnNextLevel, std::string lastRegionId, ::BaseBoardController* board,
            bool fromHomeScreen);
  // Looking goes by container index, choosing by region id.
  void OnClickRegion(int index);
  void OnChooseRegion(const std::string& regionId);
  // Only after a choice.
  void Close() override;
  // Before a choice the answer is false and the base class is not asked; after it the base class
  // still has its say.
  bool OnBeforeClose() override { return isClickedChooseRegion && UIViewController::OnBeforeClose(); }
  void ChangeRegionBackgroundOnMainScreen(const std::string& regionBundle);

  void OnAppeared() override;
  void OnDisappeared() override;

  // This and the other getters that return a reference point into the popup, so a caller that may
  // outlive it must take a copy.
  const std::function<void()>& GoOnNextLevel() const { return _goOnNextLevel; }
  const std::string& LastRegionId() const { return _lastRegionId; }
  bool FromHomeScreen() const { return _fromHomeScreen; }
  const std::shared_ptr<RegionDataModel>& FirstRegion() const { return _firstRegion; }
  const std::shared_ptr<RegionDataModel>& SecondRegion() const { return _secondRegion; }
  // Index 0 reads the first entry and any other value the second, so 1, 5 and -1 all give the
  // second region and the array is never read out of range.
  RegionSelectionState SelectionState(int index) const { return _states[index == 0 ? 0 : 1]; }
  bool Chosen() const { return isClickedChooseRegion; }
  const Engyn::Ref<RegionContainerController>& Container(int index) const {
    return _containers[index == 0 ? 0 : 1];
  }
  const Engyn::Ref<Engyn::Director>& Director() const { return _director; }
  // A group of the timeline is running: selections wait for it.
  bool TimelinePlaying() const;
  const Liveness& Life() const { return _life; }

  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<ChooseRegionPopupController>& d);

 protected:
  void OnAwake() override;
  void OnDestroy() override;

 private:
  void SetUpRegions();
  float Fraction(const RegionDataModel& region) const;
  void ShowRegionBackground(const RegionDataModel& region);
  void PlayGroup(const char* group);
  void Mute(const char* track, bool muted);
  std::shared_ptr<Lanternfold::GUIControl::UIStackController> Stack() const;

  Engyn::Ref<Engyn::Button> _btnClose;
  std::array<Engyn::Ref<RegionContainerController>, 2> _containers;
  Engyn::Ref<Engyn::Director> _director;
  Engyn::Ref<WelcomeRegionPopupController> _welcomePrefab;

  std::shared_ptr<::RegionManager> _regions;
  std::shared_ptr<PlayerModel> _player;
  std::shared_ptr<TrackingManager> _tracking;
  std::shared_ptr<Lanternfold::AppEvents::IAppEvents> _appEvents;
  std::shared_ptr<Lanternfold::GUIControl::UIStackController> _stack;
  std::function<void()> _goOnNextLevel;
  std::string _lastRegionId;
  Guarded<::BaseBoardController> _board;
  // Shared ownership keeps a region's data alive for as long as the popup shows it.
  std::shared_ptr<RegionDataModel> _firstRegion;
  std::shared_ptr<RegionDataModel> _secondRegion;
  // Uses the same index as _containers; both regions start in Preview.
  std::array<RegionSelectionState, 2> _states{RegionSelectionState::Preview, RegionSelectionState::Preview};
  bool _fromHomeScreen = false;
  // Read by OnBeforeClose and Chosen; while it is false the popup refuses to close.
  bool isClickedChooseRegion = false;
  bool isRestarting = false;
  bool _setUp = false;
  Lanternfold::AppEvents::AppEventsHook _restartHook;
  Liveness _life;
};

// Greets the player in a region where nothing is rescued yet, for three seconds, then goes on.
class WelcomeRegionPopupController : public Lanternfold::GUIControl::UIViewController {
  ENGYN_TYPE(WelcomeRegionPopupController, (Lanternfold::GUIControl::UIViewController))
 public:
  static constexpr float kShowSeconds = 3.f;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_txtRegionName", _regionName);
  }

  void Init(std::function<void()> goOnNextLevel, ::BaseBoardController* board);
  void ChangeRegionBackgroundOnMainScreen(const std::string& regionId);
  void OnAppeared() override;
  void OnDisappeared() override;
  const Engyn::Ref<Engyn::TextLabel>& RegionName() const { return _regionName; }

  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<WelcomeRegionPopupController>& d);

 protected:
  void Update() override;

 private:
  Engyn::Ref<Engyn::TextLabel> _regionName;
  std::shared_ptr<PlayerModel> _player;
  std::shared_ptr<Lanternfold::GUIControl::UIStackController> _stack;
  std::shared_ptr<Lanternfold::Locale::ILocalizationManager> _localization;
  std::function<void()> _goOnNextLevel;
  Guarded<::BaseBoardController> _board;
  // -1 lies outside the span from 0 to kShowSeconds, so it cannot be mistaken for a time already
  // spent on screen.
  float _shownFor = -1.f;
};
