/*
 * Plays a board message as one tween sequence and fits its size to the text. Animate stops any
 * running sequence before it builds a new one, whose last callback switches the object off.
 * _sequence is set only while a message plays, and OnDestroy stops it too.
 */
#include "game/board-screens/ui/MessageSystemController.hpp"

#include "framework/locale/LocalizeTextKey.hpp"
#include "game/shell/ui/TransformExtension.hpp"
#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/anim/TweenShortcuts.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

void MessageSystemController::Animate(const Tid& msgKey, const std::vector<std::string>& newParameters,
                                      const Engyn::Color& backgroundColor, float appearTime) {
  GetSceneObject().SetActive(true);
  auto key = std::make_shared<Lanternfold::Locale::LocalizeTextKey>(msgKey.Value());
  for (const auto& parameter : newParameters) key->AddParamKey(parameter);
  if (_messageLabel) _messageLabel->SetLocalizedTextKey(key);
  UpdateTextSize();

  // The earlier message's end would deactivate the object under this one: it goes, unfinished.
  if (auto running = std::exchange(_sequence, nullptr)) running->Kill(false);
  if (_messageContainer) _messageContainer->SetLocalScale(Engyn::Vector3::zero());
  if (_messageBackground) _messageBackground->SetColor(backgroundColor);
  Engyn::Ref<Engyn::TextLabel> label =
      _messageLabel ? _messageLabel->Label() : Engyn::Ref<Engyn::TextLabel>();
  // The last message's fade leaves the text at alpha 0, so full opacity is put back; the rest of
  // the colour stays.
  if (label) {
    Engyn::Color c = label->GetColor();
    c.a = 1.f;
    label->SetColor(c);
  }

  // With an appearTime of 2 the pop takes 0 to 0.5 s, the hold lasts until 2.5 s, and the fades
  // run to 2.7 s, when the callback fires.
  auto sequence = Engyn::tween::MakeSequence();
  sequence->SetTarget(&GetTransform());
  if (_messageContainer) {
    auto pop = Engyn::tween::LocalScale(*_messageContainer, 1.f, kAppearDuration);
    pop->SetEase(Engyn::Ease::OutBack);
    sequence->Append(pop);
  } else {
    sequence->AppendInterval(kAppearDuration);
  }
  sequence->AppendInterval(appearTime);
  // Read before the fades go in: the first Insert lengthens the sequence, so asking again would
  // start the label's fade 0.2 s late.
  const float fadeAt = sequence->Duration();
  if (_messageBackground)
    sequence->Insert(fadeAt, Engyn::tween::Fade(*_messageBackground, 0.f, kFadeDuration));
  if (label) sequence->Insert(fadeAt, Engyn::tween::Fade(*label, 0.f, kFadeDuration));
  sequence->InsertCallback(fadeAt + kFadeDuration, [this] {
    _sequence.reset();
    GetSceneObject().SetActive(false);
  });
  _sequence = std::move(sequence);
}

float MessageSystemController::PreferredLabelWidth() const {
  if (!_messageLabel || !_messageLabel->Label()) return 0.f;
  return _messageLabel->Label()->PreferredWidth();
}

// The container changes by the difference between the label's preferred width before and after the
// text is set again at container width 0. At 300 wide, with 180 before and 240 after, it becomes
// 300 - 180 + 240 = 360 and the background 460.
void MessageSystemController::UpdateTextSize() {
  if (!_messageContainer || !_messageLabel || !_messageLabel->Label()) return;
  auto label = _messageLabel->Label();
  const float width = _messageContainer->GetRect().width;
  const float height = _messageContainer->GetRect().height;
  const float withText = PreferredLabelWidth();
  const std::string text = label->Text();
  label->SetText("");
  _messageContainer->SetSizeWithCurrentAnchors(Engyn::RectTransform::Axis::Horizontal, 0.f);
  label->SetText(text);
  const float again = PreferredLabelWidth();
  const float fitted = width - withText + again;
  _messageContainer->SetSizeWithCurrentAnchors(Engyn::RectTransform::Axis::Horizontal, fitted);
  if (_messageBackground) {
    if (auto rect = _messageBackground->GetComponent<Engyn::RectTransform>())
      TransformExtension::SetSize(*rect, {fitted + kBackgroundPadding, height});
  }
}

// The end callback holds a bare this, so the sequence must not outlive the object.
void MessageSystemController::OnDestroy() {
  if (auto running = std::exchange(_sequence, nullptr)) running->Kill(false);
}
