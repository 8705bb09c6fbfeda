/*
 * Shows a wheel letter as selected or not, slides and shrinks it with tweens, and hands the board
 * on to the letter's animator. Selection has no flag of its own: Select and Deselect switch the
 * mark, and the animator reads it back through IsSelected when a word result arrives. Start
 * injects the player before it reads the settings that decide on vibration. Parts that are not set
 * are skipped.
 */
#include "game/board/ui/LetterBox.hpp"

#include "framework/dependency/Services.hpp"
#include "game/board/ui/LetterBoxAnimator.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/PlayerSettings.hpp"
#include "game/shell/ui/PulseButtonEffect.hpp"
#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/anim/TweenShortcuts.hpp"
#include "platform/engyn/app/Haptics.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/Instantiate.hpp"

void LetterBox::DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<LetterBox>& d) {
  d.Field(&LetterBox::_player, Lanternfold::Dependency::OptionalDependency());
}

void LetterBox::Awake() {
  _rectTransform = GetComponent<Engyn::RectTransform>();
}

void LetterBox::Start() {
  Lanternfold::Dependency::Services::Inject(*this);
  if (_player) _playerSettings = _player->Profile.Settings();
  // Makes the mark and the text colour agree before the first selection.
  Deselect();
}

void LetterBox::Init(BaseBoardController* boardController) {
  if (_letterAnimator) _letterAnimator->Init(Engyn::Ref<LetterBox>(this), boardController);
}

void LetterBox::Select() {
  if (_selectionMark) _selectionMark->SetActive(true);
  if (_textField) _textField->SetColor(_selectedTextColor);
  if (_playerSettings && _playerSettings->VibrationEnabled) Engyn::Haptics::LightImpact();
  if (_pulseEffect) _pulseEffect->DoPulse();
}

void LetterBox::Deselect() {
  if (_selectionMark) _selectionMark->SetActive(false);
  if (_textField) _textField->SetColor(_normalTextColor);
}

void LetterBox::MoveTo(const Engyn::Vector3& newPosition, std::function<void()> endMovementAction) {
  // One move at a time: a second call within the 0.25 s would otherwise leave two tweens writing
  // the same position.
  if (_move) _move->Kill();
  _move = Engyn::tween::LocalPosition(GetTransform(), newPosition, _kMovementTime);
  if (endMovementAction) _move->OnComplete(std::move(endMovementAction));
}

void LetterBox::ScaleToSize(const Engyn::Vector2& letterSize) {
  if (_rectTransform) _rectTransform->SetSizeDelta(letterSize);
}

// The burst starts at once, the action runs after 0.3 s of delay and 0.4 s of shrinking. The
// letter is not destroyed here, only left at scale 0.
void LetterBox::Remove(std::function<void()> action) {
  if (_removal) _removal->Kill();
  _removal = Engyn::tween::LocalScale(GetTransform(), 0.f, _kLetterDisappearanceDuration);
  _removal->SetDelay(_kLetterDisappearanceDelay).SetEase(Engyn::Ease::InBack);
  if (action) _removal->OnComplete(std::move(action));
  if (_explosion) {
    Engyn::Ref<Engyn::SceneObject> burst = Engyn::Instantiate(_explosion, &GetTransform());
    burst->GetTransform().SetPosition(GetTransform().Position());
    burst->SetActive(true);
    Engyn::Destroy(burst, kExplosionLifeTime);
  }
}

void LetterBox::SetColors(const Engyn::Color& normalTextColor, const Engyn::Color& selectedTextColor,
                          const Engyn::Color& selectedBackgroundColor) {
  _normalTextColor = normalTextColor;
  _selectedTextColor = selectedTextColor;
  if (_selectedBackgroundColor) _selectedBackgroundColor->SetColor(selectedBackgroundColor);
  // A selected letter turns to the normal colour too; the new selected colour shows at the next
  // Select.
  if (_textField) _textField->SetColor(_normalTextColor);
}

std::string LetterBox::Text() const {
  return _textField ? _textField->Text() : std::string();
}

void LetterBox::SetText(const std::string& text) {
  if (_textField) _textField->SetText(text);
}

// Without a mark this stays false, so the animator ignores word results for the letter.
bool LetterBox::IsSelected() const {
  return _selectionMark && _selectionMark->ActiveSelf();
}

void LetterBox::OnDestroy() {
  if (_move) _move->Kill();
  if (_removal) _removal->Kill();
}
