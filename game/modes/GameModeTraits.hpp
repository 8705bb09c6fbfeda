#pragma once

// What shared board, board-screen and shell code asks of the mode a board plays, each answer
// named by what it decides: that code never asks which mode runs. The defaults are the
// campaign's; each mode's folder (game/modes/<mode>/) gives its own values, and its board kind
// hands them to the board's model when it is made.
struct GameModeTraits {
  // The hint and super-hint buttons follow the board's interactable state.
  bool HasHintButtonsSwitch = false;
  // "Next level" and "replay" play on in the board screen; otherwise both go back to the map.
  bool ContinuesOnBoard = true;
  // Quitting the level costs a life (and asks first where the board has lives).
  bool CostsALifeOnQuit = true;
  // A won level may show the daily goal's progress popup.
  bool ShowsDailyGoalProgress = true;
  // The board is blocked when its last word is found, before the level's end sequence.
  bool BlocksBoardAtLevelEnd = true;
  // The campaign's guided first level may play here (a duel's levels are numbered too).
  bool GuidesTheFirstLevel = true;
};
