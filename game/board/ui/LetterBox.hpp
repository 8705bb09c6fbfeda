/*
 * Declares the wheel letter as a scene component whose parts come from two places. The label,
 * mark, colours, effects and animator pass through Fields, while the rect transform, player and
 * settings are looked up in Awake and Start. Moves and removal keep separate tween handles, so
 * replacing one leaves the other running.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "framework/dependency/ServiceDependency.hpp"
#include "game/board/ui/LetterBoxAnimator.hpp"
#include "game/shell/ui/PulseButtonEffect.hpp"
#include "platform/engyn/core/Color.hpp"
#include "platform/engyn/core/Vector2.hpp"
#include "platform/engyn/core/Vector3.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

namespace Engyn::tween {
// Held through shared_ptr, which accepts an incomplete type; code that calls into it needs the
// full header.
class Tween;
}
class BaseBoardController;
class PlayerModel;
class PlayerSettings;

// One letter on the wheel: its text, its selected look and its moves.
class LetterBox : public Engyn::Behaviour {
  ENGYN_TYPE(LetterBox, (Engyn::Behaviour))
 public:
  static constexpr float _kMovementTime = 0.25f;
  static constexpr float _kLetterDisappearanceDuration = 0.4f;
  static constexpr float _kLetterDisappearanceDelay = 0.3f;
  // How long the removal burst lives.
  static constexpr float kExplosionLifeTime = 1.f;

  template <class V>
  void Fields(V& v) {
    // The base class's fields go first. Members found or made at run time (rect transform,
    // settings, player, tweens) are left out on purpose of this list, since Awake, Start and the
    // moves fill them.
    Super::Fields(v);
    v("_textField", _textField);
    v("_selectionMark", _selectionMark);
    v("_selectedBackgroundColor", _selectedBackgroundColor);
    v("_normalTextColor", _normalTextColor);
    v("_selectedTextColor", _selectedTextColor);
    v("_pulseEffect", _pulseEffect);
    v("_explosion", _explosion);
    v("_letterAnimator", _letterAnimator);
  }

  // Ties the letter's reactions to the board's results.
  void Init(BaseBoardController* boardController);
  void Select();
  void Deselect();
  // To the local position in 0.25 s; the action (when given) once there.
  void MoveTo(const Engyn::Vector3& newPosition, std::function<void()> endMovementAction);
  // Changes the rectangle's size, not the transform's scale, so it does not interfere with the
  // shrink in Remove. It has no effect until Awake has found the rect transform.
  void ScaleToSize(const Engyn::Vector2& letterSize);
  // Shrinks away after a short delay with a burst where it stood; the action once gone.
  void Remove(std::function<void()> action);
  void SetColors(const Engyn::Color& normalTextColor, const Engyn::Color& selectedTextColor,
                 const Engyn::Color& selectedBackgroundColor);

  // Empty when there is no label.
  std::string Text() const;
  void SetText(const std::string& text);
  bool IsSelected() const;
  const Engyn::Ref<::LetterBoxAnimator>& LetterAnimator() const { return _letterAnimator; }
  const Engyn::Ref<::PulseButtonEffect>& PulseEffect() const { return _pulseEffect; }
  const Engyn::Ref<Engyn::TextLabel>& TextField() const { return _textField; }
  // The centre in world space.
  Engyn::Vector3 Center() const { return GetTransform().Position(); }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  Engyn::Ref<Engyn::TextLabel> _textField;
  Engyn::Ref<Engyn::SceneObject> _selectionMark;
  Engyn::Ref<Engyn::Image> _selectedBackgroundColor;
  Engyn::Color _normalTextColor = Engyn::Color::white();
  Engyn::Color _selectedTextColor = Engyn::Color::white();
  Engyn::Ref<::PulseButtonEffect> _pulseEffect;
  // A pattern only: Remove copies it and leaves this one untouched.
  Engyn::Ref<Engyn::SceneObject> _explosion;
  Engyn::Ref<::LetterBoxAnimator> _letterAnimator;
  // Stays null without a player, and then Select does not vibrate.
  std::shared_ptr<PlayerSettings> _playerSettings;
  Engyn::Ref<Engyn::RectTransform> _rectTransform;
  // Kept so that a new move, or the letter's destruction, can kill a tween still writing to the
  // transform.
  std::shared_ptr<Engyn::tween::Tween> _move;
  std::shared_ptr<Engyn::tween::Tween> _removal;

 public:
  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<LetterBox>& d);

 private:
  // Optional, and used only in Start to reach the settings.
  std::shared_ptr<PlayerModel> _player;
};
