/*
 * Sets up a progress bar cut into equal segments and switches between its fill and its completed
 * look. Init runs the base set-up and then places the marks, which are clones of a template object
 * put under the template's parent. Each value change passes through UpdateValue, which lets the
 * base store the value before choosing what to show.
 */
#include "game/shell/ui/ProgressBarWithSeparators.hpp"

#include "framework/base/Log.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/RectTransform.hpp"

void ProgressBarWithSeparators::Init(int32_t currentValue, int32_t maxValue, int32_t baseValue,
                                     int32_t separators) {
  ProgressBar::Init(currentValue, maxValue, baseValue);
  // Zero is reported and places no marks. A negative count passes this test, but PlaceMarks then
  // makes none.
  if (separators == 0) {
    Lanternfold::Base::Log::e(NoSeparatorsText);
    return;
  }
  if (_barSeparator) PlaceMarks(separators);
}

void ProgressBarWithSeparators::PlaceMarks(int32_t separators) {
  // A bar set up again keeps only its new marks.
  for (auto& mark : _marks)
    if (mark) Engyn::Destroy(mark);
  _marks.clear();
  Engyn::Transform& mark = _barSeparator->GetTransform();
  Engyn::Transform* parent = mark.Parent();
  // The count is of segments, so one segment has no inner border and needs no mark. Old marks are
  // already gone at this point.
  if (!parent || separators < 2) return;
  const auto* parentRect = dynamic_cast<const Engyn::RectTransform*>(parent);
  // A parent that is no UI rectangle gives width 0, which puts all the marks at x = 0.
  const double width = parentRect ? parentRect->GetRect().width : 0.0;
  for (int32_t k = 1; k < separators; ++k) {
    Engyn::Ref<Engyn::SceneObject> copy = Engyn::Instantiate(_barSeparator, parent, false);
    Engyn::Transform& t = copy->GetTransform();
    t.SetPosition(mark.Position());
    t.SetRotation(mark.Rotation());
    // x is measured from the parent's middle. For width 300 and 3 segments, k = 1 gives -150 + 100
    // = -50 and k = 2 gives 50.
    const double x = -width / 2.0 + static_cast<double>(k) * width / static_cast<double>(separators);
    t.SetLocalPosition({static_cast<float>(ProgressBarMath::RoundHalfEven(x)), mark.LocalPosition().y,
                        mark.LocalPosition().z});
    t.SetLocalScale(mark.LocalScale());
    if (auto* rect = dynamic_cast<Engyn::RectTransform*>(&t)) {
      rect->SetOffsetMin({rect->OffsetMin().x, 0.f});
      rect->SetOffsetMax({rect->OffsetMax().x, 0.f});
    }
    // Switched on explicitly, so the template itself may be kept inactive.
    copy->SetActive(true);
    _marks.push_back(copy);
  }
}

void ProgressBarWithSeparators::UpdateValue(float newValue) {
  ProgressBar::UpdateValue(newValue);
  const bool started = CurrentValue > 0.f;
  const bool full = ProgressBarMath::Approximately(CurrentValue, static_cast<float>(MaxValue));
  // Without a completed look the fill stays on at the maximum. With one, a bar of 10 shows neither
  // at 0, the fill at 4 and the completed look alone at 10.
  if (!_completedBar) {
    if (_fillArea) _fillArea->SetActive(started);
    return;
  }
  if (_fillArea) _fillArea->SetActive(started && !full);
  _completedBar->SetActive(started && full);
}
