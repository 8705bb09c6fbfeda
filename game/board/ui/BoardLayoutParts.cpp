/*
 * Looks up the screen's parts in the board's settings on each call and keeps no copy, so a change
 * of settings shows at the next call. Without settings the getters return an empty ref, which
 * callers must test before use, as BoardHints::DoHint does with the effects container.
 */
#include "game/board/ui/BoardLayoutParts.hpp"

#include "game/board/ui/BaseBoardController.hpp"
#include "game/board/ui/BoardConfigData.hpp"
#include "game/board/ui/LetterSelector.hpp"
#include "platform/engyn/anim/LegacyAnimation.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

Engyn::Ref<IBoardTopBarHolder> BoardLayoutParts::TopBarController() const {
  const auto& config = _board.Config();
  return config ? config->TopBarController : Engyn::Ref<IBoardTopBarHolder>();
}

// Goes through the holder, so the result is empty when the settings, the holder or its bar is
// absent.
Engyn::Ref<IBoardTopBar> BoardLayoutParts::TopBarView() const {
  Engyn::Ref<IBoardTopBarHolder> topBar = TopBarController();
  return topBar ? topBar->BoardTopBar() : Engyn::Ref<IBoardTopBar>();
}

Engyn::Ref<Engyn::RectTransform> BoardLayoutParts::BoardFxContainer() const {
  const auto& config = _board.Config();
  return config ? config->BoardFxContainer : Engyn::Ref<Engyn::RectTransform>();
}

Engyn::Ref<Engyn::RectTransform> BoardLayoutParts::OutScreenLeft() const {
  const auto& config = _board.Config();
  return config ? config->OutScreenLeft : Engyn::Ref<Engyn::RectTransform>();
}

Engyn::Ref<Engyn::RectTransform> BoardLayoutParts::OutScreenRight() const {
  const auto& config = _board.Config();
  return config ? config->OutScreenRight : Engyn::Ref<Engyn::RectTransform>();
}

Engyn::Ref<Engyn::RectTransform> BoardLayoutParts::OutScreenTop() const {
  const auto& config = _board.Config();
  return config ? config->OutScreenTop : Engyn::Ref<Engyn::RectTransform>();
}

Engyn::Ref<Engyn::RectTransform> BoardLayoutParts::OutScreenBot() const {
  const auto& config = _board.Config();
  return config ? config->OutScreenBot : Engyn::Ref<Engyn::RectTransform>();
}

Engyn::Ref<Engyn::LegacyAnimation> BoardLayoutParts::BottomLabelAnimation() const {
  const auto& config = _board.Config();
  return config ? config->BottomLabelAnimation : Engyn::Ref<Engyn::LegacyAnimation>();
}

// Const because it changes the selector and not this object. Without settings or a selector the
// request is dropped and not remembered for later.
void BoardLayoutParts::SetLetterSelectorEnabled(bool enabled) const {
  const auto& config = _board.Config();
  if (config && config->LetterSelector) config->LetterSelector->Enabled = enabled;
}

int32_t BoardLayoutParts::TileSeparation() const {
  const auto& config = _board.Config();
  // Falls back to 1, not 0, when there are no settings.
  return config ? config->TileSeparation : 1;
}

Engyn::Ref<Engyn::RectTransform> BoardLayoutParts::DefaultBackBoard() const {
  const auto& config = _board.Config();
  return config ? config->DefaultBackBoard : Engyn::Ref<Engyn::RectTransform>();
}

Engyn::Ref<Engyn::SceneObject> BoardLayoutParts::FrontBoard() const {
  const auto& config = _board.Config();
  // The board part is tested as well as the settings, because its scene object is reached by
  // dereferencing it.
  if (!config || !config->FronBoard) return {};
  return Engyn::Ref<Engyn::SceneObject>(&config->FronBoard->GetSceneObject());
}
