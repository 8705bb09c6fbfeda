#include "game/board/ui/LetterSelector.hpp"

#include "game/board/ui/WordPreview.hpp"
#include "game/model/LevelModel.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/scene/Camera.hpp"

void LetterSelector::Init(const std::shared_ptr<LevelModel>& level,
                          BaseBoardController* baseBoardController) {
  _level = level;
  _baseBoardController = baseBoardController;
  Enabled = false;
}

void LetterSelector::OnAppeared(Engyn::Ref<Engyn::Camera> camera, Engyn::Ref<Engyn::Button>,
                                Engyn::Ref<::TopBarView>) {
  _camera = std::move(camera);
}

void LetterSelector::OnPointerDown(Engyn::PointerEventData&) {}

void LetterSelector::Shuffle() {}

Engyn::Ref<Engyn::RectTransform> LetterSelector::GetWordPreviewRectTransform() const {
  if (!_preview) return {};
  return _preview->BackgroundRectTransform();
}
