/*
 * Fills the wheel with one copy of the template letter per string, evenly spaced on a ring around
 * the centre marker. Size comes from the wheel's rectangle and the letter count, and is set on the
 * template before copying, as are the colours. The callback receives the finished letters, either
 * during the call or later from a coroutine, so callers must cope with both.
 */
#include "game/board/ui/LetterCreator.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/board/ui/LetterBox.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

void LetterCreator::Start() {
  if (_letterTemplate) _letterTemplate->GetSceneObject().SetActive(false);
}

void LetterCreator::InstantiateLetters(std::vector<std::string> supportedLetters, LettersCreated func) {
  // A hidden wheel runs no routine: its letters are made at once, so the next level still has them.
  if (!GetSceneObject().ActiveInHierarchy()) {
    CreateLetters(supportedLetters, func);
    return;
  }
  // Both arguments are moved into by-value coroutine parameters, which live in its frame and so
  // outlast this call.
  StartCoroutine(WaitAndInstantiateLetters(std::move(supportedLetters), std::move(func)));
}

Engyn::Routine LetterCreator::WaitAndInstantiateLetters(std::vector<std::string> supportedLetters,
                                                        LettersCreated func) {
  co_yield nullptr;
  CreateLetters(supportedLetters, func);
}

void LetterCreator::CreateLetters(const std::vector<std::string>& supportedLetters,
                                  const LettersCreated& func) {
  std::vector<Engyn::Ref<LetterBox>> letters;
  const int n = static_cast<int>(supportedLetters.size());
  if (n > 0 && _letterTemplate) {
    // The loop neither sizes nor activates a copy, so the template must be ready before the first
    // one is made.
    _letterTemplate->ScaleToSize(ComputeLetterSize(n));
    Engyn::SceneObject& templateObject = _letterTemplate->GetSceneObject();
    templateObject.SetActive(true);
    Engyn::Transform* parent = templateObject.GetTransform().Parent();
    letters.reserve(supportedLetters.size());
    for (int i = 0; i < n; ++i) {
      Engyn::Ref<LetterBox> letter = Engyn::Instantiate(_letterTemplate, parent);
      letter->SetText(supportedLetters[static_cast<size_t>(i)]);
      letter->GetTransform().SetLocalPosition(ComputeLetterPosition(i, n));
      letter->GetTransform().SetLocalScale(Engyn::Vector3::one());
      letters.push_back(letter);
    }
    templateObject.SetActive(false);
  }
  // Called with an empty list too, when there are no strings or no template.
  if (func) func(std::move(letters));
}

Engyn::Vector2 LetterCreator::WheelSize() const {
  if (!_wheelContainer) return {};
  const Engyn::Rect rect = _wheelContainer->GetRect();
  return {rect.width, rect.height};
}

Engyn::Vector3 LetterCreator::Center() const {
  return _centerMarker ? _centerMarker->LocalPosition() : Engyn::Vector3::zero();
}

Engyn::Vector2 LetterCreator::ComputeLetterSize(int letterCount) {
  const Engyn::Vector2 size = WheelSize();
  const float d = std::min(size.x, size.y);
  // A wheel not laid out yet has no room for letters (and would divide by zero).
  if (!(d > 0.f) || letterCount <= 0) {
    _letterSizeProportion = 0.f;
    return {};
  }
  // The search finds no touching circle for one or two letters: they get the size of three.
  const int n = std::max(letterCount, 3);
  const float r0 = d / 2.f;
  const Engyn::Vector3 c = Center();
  const float theta = 2.f * std::numbers::pi_v<float> / static_cast<float>(n);
  float r = r0;
  float e = 0.f;
  // Looks for the radius g of circles that touch both their neighbours and the rim: g is half the
  // gap between neighbours at radius r, and r then shrinks to r0 - g. With 6 letters and d = 600,
  // g runs 150, 75, 112.5 and so on towards 100. It stops once a step is under 0.5.
  for (int i = 0; i < kMaxSizeIterations; ++i) {
    const float g = Distance(c.x + r, c.y, c.x + r * std::cos(theta), c.y + r * std::sin(theta)) / 2.f;
    if (std::abs(g - e) < 0.5f) break;
    r = r0 - g;
    e = g;
  }
  // Kept at zero or more, which also keeps the upper bound of the clamp below from falling under
  // its lower one.
  _letterSizeProportion = std::max(0.f, (2.f * e - _kMarginBetweenLetters) / d);
  // On the ring, a letter is at most as wide as the rim leaves it and as its neighbour allows.
  const float ring = kLetterRingProportion * d;
  const float toRim = 2.f * (d / 2.f - ring) / d;
  const float toNeighbour =
      (2.f * ring * std::sin(std::numbers::pi_v<float> / static_cast<float>(n)) - _kMarginBetweenLetters) / d;
  _letterSizeProportion = std::clamp(std::min(toRim, toNeighbour), 0.f, _letterSizeProportion);
  // One proportion serves both sides, so letters take on the wheel's aspect ratio.
  return {size.x * _letterSizeProportion, size.y * _letterSizeProportion};
}

Engyn::Vector3 LetterCreator::ComputeLetterPosition(int letterIndex, int letterCount) const {
  const Engyn::Vector2 size = WheelSize();
  const Engyn::Vector3 c = Center();
  if (letterCount <= 0) return c;
  const float radius = std::max(0.f, std::min(size.y, size.x)) * kLetterRingProportion;
  // The 90 degrees put the first letter at the top, where y points up; the rest follow
  // counter-clockwise. With 4 letters, index 1 gives 90 + 90 = 180, the left side.
  const float angle = (360.f / static_cast<float>(letterCount) * static_cast<float>(letterIndex) + 90.f) *
                      std::numbers::pi_v<float> / 180.f;
  return {c.x + radius * std::cos(angle), c.y + radius * std::sin(angle), c.z};
}

void LetterCreator::SetColors(const Engyn::Color& normalTextColor, const Engyn::Color& selectedTextColor,
                              const Engyn::Color& selectedBackgroundColor) {
  // Letters already on the wheel keep their colours.
  if (_letterTemplate)
    _letterTemplate->SetColors(normalTextColor, selectedTextColor, selectedBackgroundColor);
}

void LetterCreator::DestroyLetters(const std::vector<Engyn::Ref<LetterBox>>& letterBoxes) {
  for (const auto& letter : letterBoxes)
    if (letter) Engyn::Destroy(Engyn::Ref<Engyn::SceneObject>(&letter->GetSceneObject()));
}

float LetterCreator::Distance(float x1, float y1, float x2, float y2) {
  const float dx = x2 - x1, dy = y2 - y1;
  return std::sqrt(dx * dx + dy * dy);
}
