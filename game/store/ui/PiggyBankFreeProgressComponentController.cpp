/*
 * Shows one stamp slot of a row and plays the stamp that lands on it. Init picks the pictures for
 * the slot's place and keeps them in _sideBackground, which UpdateData then switches between
 * stamped and not stamped, so Init has to come first. PlayStampAnimation animates a second
 * instance made by CreateStampCopy, then marks the real slot and destroys that copy.
 */
#include "game/store/ui/PiggyBankFreeProgressComponentController.hpp"

#include "framework/base/Log.hpp"
#include "platform/engyn/anim/TweenShortcuts.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/ui/CanvasGroup.hpp"

namespace {

void SetActive(const Engyn::Ref<Engyn::SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

void PiggyBankFreeProgressComponentController::Init(Side side) {
  _side = side;
  bool matched = false;
  const std::pair<Side, SideBackground*> sides[] = {
      {Side::First, &_firstBackground}, {Side::Middle, &_middleBackground}, {Side::Last, &_lastBackground}};
  // The nodes that don't match are switched off too, so a second Init with another side hides the
  // pictures of the first.
  for (const auto& [candidate, background] : sides) {
    const bool mine = candidate == side;
    SetActive(background->MainNode, mine);
    if (mine) {
      _sideBackground = *background;
      matched = true;
    }
  }
  // A value outside the enum, such as 3, matches no entry: the loop has hidden all three nodes,
  // and the middle set is kept.
  if (!matched) {
    Lanternfold::Base::Log::e(kInvalidSideError);
    _sideBackground = _middleBackground;
  }
  SetParticlesVisible(false);
}

void PiggyBankFreeProgressComponentController::UpdateData(bool completed) {
  SetActive(_completedCheck, completed);
  SetActive(_sideBackground.InactiveBackground, !completed);
  SetActive(_sideBackground.CompletedBackground, completed);
}

void PiggyBankFreeProgressComponentController::SetParticlesVisible(bool visible) {
  SetActive(_particles, visible);
}

Engyn::Ref<PiggyBankFreeProgressComponentController>
PiggyBankFreeProgressComponentController::CreateStampCopy() {
  Engyn::Ref<PiggyBankFreeProgressComponentController> copy =
      Engyn::Instantiate(Engyn::Ref<PiggyBankFreeProgressComponentController>(this), &GetTransform(), false);
  if (!copy) return copy;
  // The copy looks stamped from the start, while the slot itself keeps its look until the sequence
  // ends.
  copy->Init(_side);
  copy->UpdateData(true);
  auto* own = dynamic_cast<Engyn::RectTransform*>(&GetTransform());
  // With both anchors at the middle, position (0, 0) is the parent's centre, where the drop ends.
  // Such anchors don't stretch the copy, so it is given the slot's size.
  if (auto* rect = dynamic_cast<Engyn::RectTransform*>(&copy->GetTransform())) {
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    if (own) rect->SetSizeDelta(own->GetRect().size());
  }
  return copy;
}

void PiggyBankFreeProgressComponentController::PlayStampAnimation() {
  // OnDestroy can end only the sequence this field holds, so a running one is killed before the
  // field is overwritten.
  if (_stampSequence && _stampSequence->IsActive()) _stampSequence->Kill(true);
  Engyn::Ref<PiggyBankFreeProgressComponentController> copy = CreateStampCopy();
  if (!copy) return;
  auto* rect = dynamic_cast<Engyn::RectTransform*>(&copy->GetTransform());
  Engyn::Ref<Engyn::CanvasGroup> group = copy->GetComponent<Engyn::CanvasGroup>();
  if (!group) group = copy->GetSceneObject().AddComponent<Engyn::CanvasGroup>();
  // The tweens below are given end values only, so the start pose is set first.
  copy->GetTransform().SetLocalScale(Engyn::Vector3(4.f, 4.f, 4.f));
  if (rect) rect->SetAnchoredPosition({0.f, 150.f});
  group->SetAlpha(0.f);

  // The slot owns the sequence, so a strong reference in a callback would make a cycle.
  Engyn::WeakRef<PiggyBankFreeProgressComponentController> self(
      Engyn::Ref<PiggyBankFreeProgressComponentController>(this));
  Engyn::WeakRef<PiggyBankFreeProgressComponentController> weakCopy(copy);
  _stampSequence = Engyn::tween::MakeSequence();
  _stampSequence->SetId(kStampSequenceId);
  // The joined tweens start with this one: the fade ends at 0.25 s, the drop at 0.4 s, when the
  // particles show. The bounce ends at 0.65 s, and the copy goes at about 2.65 s.
  _stampSequence->Append(Engyn::tween::LocalScale(copy->GetTransform(), 0.8f, 0.4f));
  _stampSequence->Join(Engyn::tween::Fade(*group, 1.f, 0.25f));
  if (rect) _stampSequence->Join(Engyn::tween::AnchorPos(*rect, {0.f, 0.f}, 0.4f));
  _stampSequence->AppendCallback([weakCopy] {
    if (auto stamp = weakCopy.Lock()) stamp->SetParticlesVisible(true);
  });
  auto bounce = Engyn::tween::LocalScale(copy->GetTransform(), 1.f, 0.25f);
  bounce->SetEase(Engyn::Ease::OutBounce);
  _stampSequence->Append(bounce);
  _stampSequence->AppendInterval(2.f);
  _stampSequence->AppendCallback([self, weakCopy] {
    if (auto slot = self.Lock()) slot->UpdateData(true);
    if (auto stamp = weakCopy.Lock()) Engyn::Destroy(&stamp->GetSceneObject());
  });
}

void PiggyBankFreeProgressComponentController::OnDestroy() {
  if (_stampSequence && _stampSequence->IsActive()) _stampSequence->Kill();
  _stampSequence.reset();
}
