/*
 * Writes a statistics row and fits its dotted label to the space the number leaves. SetValue comes
 * first, as it sizes the number; UpdateGeometry then subtracts that width from the row's.
 */
#include "game/progression/ui/StatController.hpp"

#include <memory>

#include "framework/locale/LocalizeTextKey.hpp"
#include "platform/engyn/scene/RectTransform.hpp"

namespace {

// Gives null when the component's transform is not a RectTransform, so callers test the result.
Engyn::RectTransform* RectOf(const Engyn::Component& component) {
  return dynamic_cast<Engyn::RectTransform*>(&component.GetTransform());
}

}  // namespace

void StatController::SetValue(const std::string& key, int64_t value) {
  if (_localizedText) {
    auto text = std::make_shared<Lanternfold::Locale::LocalizeTextKey>(key);
    text->AddParam(Lanternfold::Locale::LocalizeTextKey(kExtraPoints, false));
    _localizedText->SetLocalizedTextKey(text);
  }
  if (_amountText) {
    // Every value in full: never narrowed, never grouped.
    _amountText->SetText(std::to_string(value));
    // The number's width follows its text at once, for the label's fit.
    if (Engyn::RectTransform* rect = RectOf(*_amountText))
      rect->SetSizeWithCurrentAnchors(Engyn::RectTransform::Axis::Horizontal, _amountText->PreferredWidth());
  }
}

void StatController::UpdateGeometry() {
  if (!_localizedText) return;
  Engyn::RectTransform* label = RectOf(*_localizedText);
  Engyn::RectTransform* row = RectOf(*this);
  if (!label || !row) return;
  Engyn::RectTransform* amount = _amountText ? RectOf(*_amountText) : nullptr;
  // A row 600 wide with a number 80 wide leaves the label 520. A number of 650 would give -50,
  // which is raised to 0 below.
  const float width = row->GetRect().width - (amount ? amount->GetRect().width : 0.f);
  label->SetSizeWithCurrentAnchors(Engyn::RectTransform::Axis::Horizontal, width > 0.f ? width : 0.f);
}
