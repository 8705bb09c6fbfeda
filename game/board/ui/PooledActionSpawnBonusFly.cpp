#include "game/board/ui/PooledActionSpawnBonusFly.hpp"

#include "game/board-screens/ui/TravelingBonusWord.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

PooledActionSpawnBonusFly::PooledActionSpawnBonusFly(Engyn::Ref<TravelingBonusWord> bonusWordTemplate,
                                                     Engyn::Ref<Engyn::TextLabel> textField,
                                                     Engyn::Ref<Engyn::Button> bonusWordsButton,
                                                     std::function<void()> onArrivedAction)
    : _bonusWordTemplate(std::move(bonusWordTemplate)),
      _textField(std::move(textField)),
      _bonusWordsButton(std::move(bonusWordsButton)),
      _onArrivedAction(std::move(onArrivedAction)) {}

void PooledActionSpawnBonusFly::StartImplementation() {
  Engyn::Transform* textParent = _textField ? _textField->GetTransform().Parent() : nullptr;
  // Without a template, a label or a button there is nothing to fly: the word counts as arrived.
  if (!_bonusWordTemplate || !textParent || !_bonusWordsButton) {
    Arrived();
    return;
  }
  Engyn::Ref<TravelingBonusWord> fly = Engyn::Instantiate(_bonusWordTemplate, textParent->Parent());
  fly->GetTransform().SetPosition(textParent->Position());
  fly->Setup(_textField);
  fly->GetSceneObject().SetActive(true);
  // The step lives in the preview's queue until it is finished, so the handler may hold it.
  _completed = fly->OnComplete().Subscribe([this] { Arrived(); });
  fly->TravelTo(_bonusWordsButton->GetTransform().Position(), true);
}

void PooledActionSpawnBonusFly::Arrived() {
  if (_isFinished) return;
  _isFinished = true;
  _completed.Reset();
  if (_onArrivedAction) _onArrivedAction();
}
