#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "framework/base/Liveness.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "framework/locale/LocalizedTextMesh.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

class BaseBoardController;
class HintManager;
class PlayerModel;
class TimedHintManager;
class TopBarController;
class TrackingManager;
class GameModel;

// The second chance of a bomb or timed level: more tries or more time for gold, or giving up.
// A part of the board screen, shown by activating it; while it shows, the hint arrow is locked
// and the timed hints are stopped.
class ReplayLevelPopup : public Engyn::Behaviour {
  ENGYN_TYPE(ReplayLevelPopup, (Engyn::Behaviour))
 public:
  // The services it is given at each Init (Services::Inject), all optional.
  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<ReplayLevelPopup>& d);
  struct ReplayKind {
    const char* TitleKey;
    const char* GoldCostKey;
    const char* ExtraKey;
    const char* TrackingSubcategory;
  };
  static constexpr ReplayKind Bomb{"replay_popup_title", "replay_level_gold_cost", "replay_level_extra_tries",
                                   "bomb_level"};
  static constexpr ReplayKind Time{"replay_popup_time_title", "replay_time_level_gold_cost",
                                   "replay_time_level_extra_time", "time_level"};
  static constexpr const char* TrackingCategory = "repeat_level";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_title", _title);
    v("_costLabel", _costLabel);
    v("_topBarController", _topBarController);
  }
  template <class M>
  static void Methods(M& m) {
    m("OnYesPressed", &ReplayLevelPopup::OnYesPressed);
    m("OnNoPressed", &ReplayLevelPopup::OnNoPressed);
    m("Close", &ReplayLevelPopup::Close);
  }

  void InitReplayBomb(std::function<void()> no, std::function<void()> yes,
                      std::shared_ptr<HintManager> hintManager,
                      std::shared_ptr<TimedHintManager> timedHintManager, BaseBoardController* baseBoard);
  void InitReplayTime(std::function<void()> no, std::function<void()> yes,
                      std::shared_ptr<HintManager> hintManager,
                      std::shared_ptr<TimedHintManager> timedHintManager, BaseBoardController* baseBoard);

  // Buys the replay, or opens the store from the top bar when the gold is short. Only while the
  // popup shows: a second press before it has closed would charge twice.
  void OnYesPressed();
  void OnNoPressed();
  // Hides the popup and lifts its hint lock.
  void Close();

  const std::string& TrackingRepeatSubcategory() const { return _trackingRepeatSubcategory; }
  const std::string& TitleKey() const { return _titleKey; }
  BaseBoardController* BaseBoard() const { return _baseBoard; }
  int64_t Cost() const { return _cost; }
  const Engyn::Ref<::TopBarController>& TopBar() const { return _topBarController; }
  bool Shown() const { return _shown; }

 protected:
  void OnDestroy() override;

 private:
  void Init(const ReplayKind& kind, std::function<void()> no, std::function<void()> yes,
            std::shared_ptr<HintManager> hintManager, std::shared_ptr<TimedHintManager> timedHintManager,
            BaseBoardController* baseBoard);

  Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> _title;
  Engyn::Ref<Engyn::TextLabel> _costLabel;
  Engyn::Ref<::TopBarController> _topBarController;
  std::function<void()> _noPressed;
  std::function<void()> _yesPressed;
  std::shared_ptr<HintManager> _hintManager;
  std::shared_ptr<TimedHintManager> _timedHintManager;
  // The board screen holds both this popup and the board.
  Guarded<::BaseBoardController> _baseBoard;
  std::string _titleKey;
  std::string _trackingRepeatSubcategory;
  std::shared_ptr<PlayerModel> _player;
  std::shared_ptr<TrackingManager> _trackingManager;
  int64_t _cost = 0;
  bool _shown = false;
  std::shared_ptr<GameModel> _game;
};
