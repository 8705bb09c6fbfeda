#pragma once
#include <memory>

#include "game/shell/ui/GameTypeButtonImpl.hpp"

class GameModel;
class PlayerModel;

// The daily puzzle's button, on the title and on the map, in its least form: unlocked with the
// daily puzzle, and pressed it opens the calendar from the screen it is on.
class CalendarButtonController : public GameTypeButtonImpl {
  ENGYN_TYPE(CalendarButtonController, (GameTypeButtonImpl))
 public:
  static constexpr const char* NoScreenText =
      "CalendarButton expected to be in MapViewController or MainMenuController. But the current stack is: "
      "{0}";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
  }

  bool IsGameTypeUnlocked() override;

 protected:
  void InitImpl() override;
  void OnClickImpl() override;

 private:
  std::shared_ptr<PlayerModel> _playerModel;
  std::shared_ptr<GameModel> _gameModel;
};
