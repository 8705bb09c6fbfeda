#pragma once
#include "platform/engyn/scene/Component.hpp"
#include "platform/engyn/scene/Ref.hpp"

class PlayerModel;

// Fast play: a player who has not yet reached the start of the map's second cell plays level
// after level; the configuration may hide the level's back button meanwhile
// ("hide_back_button_on_fast_play"). The back button is any component on the button's object.
class GameFlowHelper {
 public:
  static constexpr const char* HideBackButtonOnFastPlayKey = "hide_back_button_on_fast_play";

  // False without the services, the map, its second cell's data or the player.
  static bool IsFastPlayActive(const PlayerModel* playerModel);
  // When a board starts: shown outside fast play; in it, shown unless the configuration hides it.
  static void HandleLevelBackButton(const Engyn::Ref<Engyn::Component>& backButton,
                                    const PlayerModel* playerModel);
  // Sets the button's object active only when that differs from its activity in the hierarchy.
  static void ActivateButton(const Engyn::Ref<Engyn::Component>& backButton, bool active);
  // A tutorial step shows or hides the button, unless the configuration hides it in fast play.
  static void ActivateLevelBackButtonFromTutorial(const Engyn::Ref<Engyn::Component>& backButton, bool value);

 private:
  static bool HideBackButtonOnFastPlay();
};
