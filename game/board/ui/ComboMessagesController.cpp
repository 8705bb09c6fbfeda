/*
 * Animate fills the message with the step's text and plays its sound, then builds one tween
 * sequence that pops the container in, waits and fades, while the effect controller shows its own
 * effect. The running sequence is kept in a member so that OnDestroy can kill it if the object
 * goes early. When it runs to its end, it destroys the scene object itself.
 */
#include "game/board/ui/ComboMessagesController.hpp"

#include <algorithm>
#include <climits>

#include "game/board/ui/ComboColorController.hpp"
#include "game/board/ui/ComboFxController.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/anim/TweenShortcuts.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

namespace {
// Steps outside 1 to 6 take the nearest end: 0 gives "01" and 9 gives "06". The fixed "0" in front
// relies on the step having a single digit.
std::string Step(int combo) {
  const int step = std::clamp(combo, 1, 6);
  return "0" + std::to_string(step);
}
}  // namespace

std::string ComboMessagesController::KeyFor(int combo) {
  return "combo_" + Step(combo);
}

std::string ComboMessagesController::SoundFor(int combo) {
  return "sfx_combo_" + Step(combo);
}

void ComboMessagesController::Awake() {
  // Over whatever is on screen now: the highest order of the other canvases, plus one.
  auto own = GetComponent<Engyn::Canvas>();
  if (!own) return;
  // With no other canvas this stays INT_MIN, so the canvas keeps its own order, as it does when
  // the highest is 0 or less.
  int highest = INT_MIN;
  for (const auto& canvas : Engyn::Canvas::AllCanvases())
    if (canvas && canvas != own) highest = std::max(highest, canvas->SortingOrder());
  if (highest > 0) {
    own->SetOverrideSorting(true);
    own->SetSortingOrder(highest + 1);
  }
}

void ComboMessagesController::Animate(int combo) {
  _key = KeyFor(combo);
  SoundPlayer::Play(SoundFor(combo));

  // The container keeps the room it has around the text.
  if (_messageContainer && _messageLabel && _messageLabel->Label()) {
    // Measured while the label still has its old text: a container of 300 around a text of 200
    // leaves 100, so a new text of 260 makes it 360 wide.
    const float padding = _messageContainer->GetRect().width - PreferredLabelWidth();
    _messageLabel->Label()->SetText("");
    _messageContainer->SetSizeWithCurrentAnchors(Engyn::RectTransform::Axis::Horizontal, 0.f);
    _messageLabel->SetTextKey(_key);
    _messageContainer->SetSizeWithCurrentAnchors(Engyn::RectTransform::Axis::Horizontal,
                                                 padding + PreferredLabelWidth());
  } else if (_messageLabel) {
    _messageLabel->SetTextKey(_key);
  }

  if (_messageContainer) _messageContainer->SetLocalScale(Engyn::Vector3::zero());
  if (_messageBackground)
    _messageBackground->SetColor(_comboColorController ? _comboColorController->GetComboColor(combo)
                                                       : Engyn::Color(1.f, 1.f, 1.f, 1.f));

  auto sequence = Engyn::tween::MakeSequence();
  sequence->SetTarget(&GetTransform());
  if (_messageContainer) {
    auto pop = Engyn::tween::LocalScale(*_messageContainer, 1.f, kScaleInTime);
    pop->SetEase(Engyn::Ease::OutBack);
    sequence->Append(pop);
  } else {
    sequence->AppendInterval(kScaleInTime);
  }
  sequence->AppendInterval(kStayTime);
  if (_messageBackground)
    sequence->Append(Engyn::tween::Fade(*_messageBackground, 0.f, kFadeTime));
  else
    sequence->AppendInterval(kFadeTime);
  Engyn::Ref<Engyn::TextLabel> label =
      _messageLabel ? _messageLabel->Label() : Engyn::Ref<Engyn::TextLabel>();
  // The label fades together with the background: the steps add up to 1 second, so its fade goes
  // in at 0.8.
  if (label) sequence->Insert(sequence->Duration() - kFadeTime, Engyn::tween::Fade(*label, 0.f, kFadeTime));
  Engyn::WeakRef<ComboMessagesController> weak(Engyn::Ref<ComboMessagesController>(this));
  sequence->OnComplete([weak] {
    if (auto self = weak.Lock()) {
      // Cleared before the object is destroyed, so OnDestroy finds no sequence to kill from within
      // its own completion.
      self->_sequence.reset();
      Engyn::Destroy(&self->GetSceneObject());
    }
  });
  _sequence = std::move(sequence);

  if (_comboFxController) _comboFxController->OnCombo(combo);
}

float ComboMessagesController::PreferredLabelWidth() const {
  if (!_messageLabel || !_messageLabel->Label()) return 0.f;
  return _messageLabel->Label()->PreferredWidth();
}

void ComboMessagesController::OnDestroy() {
  if (auto running = std::exchange(_sequence, nullptr)) running->Kill(false);
}
