#pragma once
#include <cstdint>

#include "game/model/QPResourcesUtils.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Engyn {
class Button;
class SceneObject;
}  // namespace Engyn
namespace Lanternfold::Locale {
class LocalizedTextMesh;
}
class BaseBoardController;
class ResourceContainer;

// What a board asks of its screen's top bar; the shell's bar implements it, so the board names
// no shell screen.
class IBoardTopBar {
 public:
  virtual ~IBoardTopBar() = default;

  // The dictionary button back (once a word is found), and away.
  virtual void MakeDictionaryAppear() = 0;
  virtual void MakeDictionaryDisappear(bool instant = false) = 0;
  // The bar's back button pressed (the back key).
  virtual void OnBackPressed() = 0;
  // The bar fades out.
  virtual void OnDisappear() = 0;
  // The level label: the level's number, or the random level's text.
  virtual void UpdateLevel(int32_t level) = 0;
  virtual void UpdateLevelRandom() = 0;
  virtual const Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh>& LevelLabel() const = 0;
  // The counter of a resource type; none when the bar shows none for it.
  virtual const ResourceContainer* GetResourceContainer(QPResourcesUtils::ResourceType type) const = 0;
  virtual const Engyn::Ref<Engyn::SceneObject>& ButterflyPointsContainer() const = 0;
  // The buttons the board wires, shows or hides; none each when the bar lacks it.
  virtual const Engyn::Ref<Engyn::Button>& GetBackButton() const = 0;
  virtual const Engyn::Ref<Engyn::Button>& GetDictionaryButton() const = 0;
  virtual const Engyn::Ref<Engyn::Button>& GetBonusWordsButton() const = 0;
  // Whether the back button reacts.
  virtual void SetBackButtonEnabled(bool enabled) = 0;
  // The board the bar belongs to while one is in play (none after).
  virtual void SetBoard(BaseBoardController* board) = 0;
};
