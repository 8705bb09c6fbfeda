#pragma once
#include <cstdint>
#include <memory>

#include "game/board/ui/IBoardTopBarHolder.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Engyn {
class LegacyAnimation;
class RectTransform;
class SceneObject;
}  // namespace Engyn
class BoardAnimator;
class CollectibleSpawner;
class ComboController;
class CustomBackground;
class CustomTile;
class CustomWheel;
class GiantPanelController;
class LetterSelector;
class MessageSystemController;
class MultiplayerComboController;
class MultiplayerIngameController;
class ReplayLevelPopup;
class Tile;
class TriviaQuestionsPanelController;

// The settings of one level's board, built by the board screen from its scene references and the
// player's active cosmetic items, and handed to the board controller, its generator and its tiles.
// Built by code only.
class BoardConfigData {
 public:
  // The board area of the standard view; tiles are placed in it.
  Engyn::Ref<Engyn::RectTransform> DefaultBackBoard;
  Engyn::Ref<::BoardAnimator> BoardAnimator;
  Engyn::Ref<Engyn::RectTransform> BoardFxContainer;
  Engyn::Ref<Engyn::LegacyAnimation> BottomLabelAnimation;
  Engyn::Ref<::CollectibleSpawner> CollectibleSpawner;
  Engyn::Ref<::ComboController> ComboController;
  // The player's active cosmetic items, none each when unset.
  std::shared_ptr<::CustomBackground> CustomBackground;
  std::shared_ptr<::CustomTile> CustomTile;
  std::shared_ptr<::CustomWheel> CustomWheel;
  Engyn::Ref<Engyn::SceneObject> DailyPuzzleEndLevelPopupPrefab;
  Engyn::Ref<Engyn::SceneObject> DictionaryViewControllerPrefab;
  Engyn::Ref<Engyn::SceneObject> EndLevelPopupPrefab;
  // The front board of the standard view (the name is spelled so).
  Engyn::Ref<Engyn::RectTransform> FronBoard;
  Engyn::Ref<::GiantPanelController> GiantPanelController;
  // Nothing sets these two.
  bool HasLifeSystem = false;
  bool HasTriesSystem = false;
  Engyn::Ref<::LetterSelector> LetterSelector;
  Engyn::Ref<Engyn::SceneObject> LosePopupPrefab;
  Engyn::Ref<::MessageSystemController> MessageSystemController;
  Engyn::Ref<::MultiplayerComboController> MultiplayerComboController;
  Engyn::Ref<Engyn::SceneObject> MultiplayerEndLevelPopupPrefab;
  Engyn::Ref<::MultiplayerIngameController> MultiplayerIngameController;
  // Anchors just outside the four screen edges.
  Engyn::Ref<Engyn::RectTransform> OutScreenBot;
  Engyn::Ref<Engyn::RectTransform> OutScreenLeft;
  Engyn::Ref<Engyn::RectTransform> OutScreenRight;
  Engyn::Ref<Engyn::RectTransform> OutScreenTop;
  Engyn::Ref<::ReplayLevelPopup> ReplayLevelPopup;
  // Seconds between revealed letters and between the rows of the victory wave.
  float SecondsBetweenLettersReveal = 0.1f;
  Engyn::Ref<Tile> TilePrefab;
  // Board units between neighbouring tiles, and the standard view's gap between rows.
  int32_t TileSeparation = 1;
  Engyn::Ref<IBoardTopBarHolder> TopBarController;
  Engyn::Ref<Engyn::SceneObject> TravelingExtraScoreMultiplayer;
  Engyn::Ref<Engyn::SceneObject> TravelingLetterForLetterSelection;
  Engyn::Ref<Engyn::SceneObject> TravelingLetterHintPrefab;
  Engyn::Ref<Engyn::SceneObject> TravelingLetterMultiplayer;
  Engyn::Ref<Engyn::SceneObject> TravelingLetterPrefab;
  Engyn::Ref<::TriviaQuestionsPanelController> TriviaQuestionsPanelController;
  Engyn::Ref<Engyn::SceneObject> GetAnimalPopupPrefab;
  Engyn::Ref<Engyn::SceneObject> DailyGoalProgressPopupPrefab;
  Engyn::Ref<Engyn::SceneObject> DailyGoalPopupPrefab;
};
