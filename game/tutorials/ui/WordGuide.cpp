/*
 * Builds the dotted line that leads from letter to letter of a word. Path turns the word into
 * letter box transforms, Segment lays copies of the dot template between two of them, and Clear
 * destroys what Segment collected. TakeAxes has to run once the container is set and before
 * Segment, which measures its angle against the stored axes.
 */
#include "game/tutorials/ui/WordGuide.hpp"

#include "game/board/ui/LetterBox.hpp"
#include "game/board/ui/LetterSelector.hpp"
#include "platform/engyn/core/Quaternion.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Transform.hpp"
#include "platform/engyn/ui/Image.hpp"

// Without a container the axes keep their earlier values, at first the plain up and forward.
void WordGuide::TakeAxes() {
  if (!container) return;
  up = container->InverseTransformDirection(Engyn::Vector3::up());
  axis = container->InverseTransformDirection(Engyn::Vector3::forward());
}

std::vector<Engyn::Transform*> WordGuide::Path(const LetterSelector& wheel, const std::string& word) {
  std::vector<Engyn::Transform*> path;
  for (char letter : word)
    for (const auto& box : wheel.LetterBoxes) {
      if (!box) continue;
      const std::string text = box->Text();
      // The empty test must come first, because front() on an empty string is undefined. The
      // comparison is by single char and exact, so case matters.
      if (!text.empty() && text.front() == letter) path.push_back(&box->GetTransform());
    }
  return path;
}

// With a at 0, b at 10 and step 3, `end` is 7, p starts at 3, and the dots are 3 and 6. A distance
// of two steps or less gives none, as p then starts on `end`.
std::vector<Engyn::Vector3> WordGuide::DotPositions(const Engyn::Vector3& a, const Engyn::Vector3& b,
                                                    float step) {
  std::vector<Engyn::Vector3> dots;
  // Written as a negation so that NaN is refused along with zero and negatives; a step of 0 would
  // never bring p to `end`.
  if (!(step > 0.f)) return dots;
  const Engyn::Vector3 end = Engyn::Vector3::MoveTowards(b, a, step);
  Engyn::Vector3 p = Engyn::Vector3::MoveTowards(a, end, step);
  while (!(p == end)) {
    dots.push_back(p);
    p = Engyn::Vector3::MoveTowards(p, end, step);
  }
  return dots;
}

void WordGuide::Segment(const Engyn::Transform& from, const Engyn::Transform& to,
                        std::vector<Engyn::Ref<Engyn::SceneObject>>& lines) const {
  if (!container || !dotTemplate) return;
  const Engyn::Vector3 a = container->InverseTransformPoint(from.Position());
  const Engyn::Vector3 b = container->InverseTransformPoint(to.Position());
  // One angle serves the whole segment: a segment running along `up` gets 0.
  const Engyn::Vector3 rotation{0.f, 0.f, Engyn::Vector3::SignedAngle(up, b - a, axis)};
  // Spacing follows the template's height: a height of 20 puts dots 30 apart.
  const float step = kDotSpacing * dotTemplate->GetRect().height;
  Engyn::Ref<Engyn::SceneObject> source(&dotTemplate->GetSceneObject());
  for (const Engyn::Vector3& p : DotPositions(a, b, step)) {
    Engyn::Ref<Engyn::SceneObject> dot = Engyn::Instantiate(source);
    // Parented first, since the position and angles set below are in the container's space.
    dot->GetTransform().SetParent(container, false);
    dot->SetActive(true);
    dot->GetTransform().SetLocalPosition(p);
    dot->GetTransform().SetLocalEulerAngles(rotation);
    if (tint)
      if (auto image = dot->GetComponent<Engyn::Image>()) image->SetColor(*tint);
    lines.push_back(dot);
  }
}

void WordGuide::Clear(std::vector<Engyn::Ref<Engyn::SceneObject>>& lines) {
  // Dots that are already gone are skipped.
  for (auto& dot : lines)
    if (dot) Engyn::Destroy(dot.Get());
  lines.clear();
}
