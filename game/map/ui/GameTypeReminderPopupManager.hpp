#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "framework/dependency/ServiceDependency.hpp"
#include "game/events/ui/EventLaunchManager.hpp"
#include "game/map/ui/GameTypeReminderPopupController.hpp"
#include "game/map/ui/MultiplayerButtonController.hpp"
#include "game/model/GameType.hpp"
#include "platform/engyn/assets/Sprite.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"

class EventsModel;
class GameModel;
class PlayerModel;
class PopupPool;
namespace Lanternfold::GUIControl {
class UIStackController;
}

// The game types' reminder popups, a child of the map made from its template: queues the event,
// daily-puzzle and duel reminders that are due into the map's popup queue.
class GameTypeReminderPopupManager : public Engyn::Behaviour {
  ENGYN_TYPE(GameTypeReminderPopupManager, (Engyn::Behaviour))
 public:
  // The services it is given where it is used (Services::Inject), all optional.
  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<GameTypeReminderPopupManager>& d);
  static constexpr int32_t kPriority = 0;
  static constexpr const char* kDailyPuzzleSprite = "DailyPuzzle_Icon";
  static constexpr const char* kMultiplayerSprite = "multiplayer_nodeicon";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_reminderPopupPrefab", _reminderPopupPrefab);
    v("_eventLaunchManagerPrefab", _eventLaunchManagerPrefab);
    v("_mapAtlas", _mapAtlas);
  }

  void Init(const Engyn::Ref<::MultiplayerButtonController>& multiplayerButtonController) {
    MultiplayerButtonController = multiplayerButtonController;
  }
  virtual void QueueAllPopups(PopupPool& pool);

  // The map's duel button, which the duel reminder presses.
  Engyn::Ref<::MultiplayerButtonController> MultiplayerButtonController;

  // The atlas sprite of that name; none when the atlas has none.
  Engyn::Ref<Engyn::Sprite> AtlasSprite(const std::string& name) const;
  // The inactive popup the reminder of the type pushes copies of, made on first use.
  Engyn::Ref<GameTypeReminderPopupController> Popup(GameType gameType);

 protected:
  // The duel mode is on in the configuration and unlocked for the player.
  virtual bool IsMultiplayerAvailable(const GameModel& game, PlayerModel& player) const;
  // The events whose current one the event reminder recalls: the configuration's.
  virtual std::shared_ptr<const ::EventsModel> Events(const GameModel& game) const;

 private:
  void LaunchEvent();
  void OpenCalendar();
  void OpenMultiplayer();

  Engyn::Ref<GameTypeReminderPopupController> _reminderPopupPrefab;
  Engyn::Ref<EventLaunchManager> _eventLaunchManagerPrefab;
  std::vector<Engyn::Ref<Engyn::Sprite>> _mapAtlas;
  std::array<Engyn::Ref<GameTypeReminderPopupController>, 3> _popups;
  Engyn::Ref<EventLaunchManager> _eventLaunchManager;
  std::shared_ptr<GameModel> _game;
  std::shared_ptr<PlayerModel> _player;
  // It holds the map this manager is on.
  Engyn::WeakRef<Lanternfold::GUIControl::UIStackController> _stack;
};
