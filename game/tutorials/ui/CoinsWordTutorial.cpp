/*
 * Lifts the board's collectibles of one type onto the tutorial's canvas while the step shows, and
 * returns them when the button is clicked. Collectibles and their former parent are held weakly
 * between CustomInit and ButtonClicked, so any destroyed meanwhile are skipped.
 */
#include "game/tutorials/ui/CoinsWordTutorial.hpp"

#include "framework/base/Log.hpp"
#include "game/board-screens/ICollectible.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Transform.hpp"
#include "platform/engyn/ui/Canvas.hpp"

namespace {
// ICollectible gives no transform itself, so the cast goes across to Component; an empty reference
// or an object that is no component gives null.
Engyn::Transform* TransformOf(const Engyn::Ref<ICollectible>& collectible) {
  auto* component = dynamic_cast<Engyn::Component*>(collectible.Get());
  return component ? &component->GetTransform() : nullptr;
}
}  // namespace

void CoinsWordTutorial::CustomInit() {
  GetSceneObject().SetActive(true);
  SetTopBarActive(false);
  _collectibles.clear();
  _previousParent.Reset();
  std::vector<Engyn::Ref<ICollectible>> collectibles;
  if (auto* board = _boardController.Get())
    collectibles = board->Model().GetAllCollectibles(_collectibleType);
  if (collectibles.empty()) {
    // Nothing to show: the step ends at once, or the level would wait for it for ever.
    Lanternfold::Base::Log::e("CoinsWordTutorial", kNoCollectibles);
    GetSceneObject().SetActive(false);
    SetTopBarActive(true);
    TutorialStepCompleted();
    return;
  }
  // Read before the loop below changes the parents. Only the first collectible's parent is kept,
  // and ButtonClicked returns them all to it.
  if (Engyn::Transform* first = TransformOf(collectibles.front()); first && first->Parent())
    _previousParent = Engyn::Ref<Engyn::Transform>(first->Parent());
  for (const auto& collectible : collectibles) {
    _collectibles.emplace_back(collectible);
    if (Engyn::Transform* t = TransformOf(collectible); t && _elementsCanvas)
      t->SetParent(&_elementsCanvas->GetTransform(), true);
  }
}

void CoinsWordTutorial::ButtonClicked() {
  SoundPlayer::Play("btn_close");
  Engyn::Ref<Engyn::Transform> parent = _previousParent.Lock();
  for (const auto& weak : _collectibles)
    if (auto collectible = weak.Lock(); collectible && parent)
      if (Engyn::Transform* t = TransformOf(collectible)) t->SetParent(parent.Get(), true);
  _collectibles.clear();
  GetSceneObject().SetActive(false);
  SetTopBarActive(true);
  // Reported last, when the collectibles and the top bar are already back, since completion may
  // let other code run.
  TutorialStepCompleted();
}
