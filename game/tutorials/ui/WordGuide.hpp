#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/engyn/core/Color.hpp"
#include "platform/engyn/core/Vector3.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Engyn {
class RectTransform;
class SceneObject;
class Transform;
}  // namespace Engyn
class LetterSelector;

// The dotted guide the word tutorials draw between the wheel's letters, in the lines container's
// local space (its up and forward directions taken once per step).
struct WordGuide {
  static constexpr float kDotSpacing = 1.5f;
  static constexpr const char* kDotColour = "#9edc17";

  Engyn::Transform* container = nullptr;
  Engyn::RectTransform* dotTemplate = nullptr;
  Engyn::Vector3 up = Engyn::Vector3::up();
  Engyn::Vector3 axis = Engyn::Vector3::forward();
  // Tints each dot when set.
  std::optional<Engyn::Color> tint;

  // Up and forward of the world seen from the container.
  void TakeAxes();
  // For each character of the word, every letter box whose text begins with it, in wheel order
  // (a letter the wheel holds twice adds both boxes at each of its occurrences).
  static std::vector<Engyn::Transform*> Path(const LetterSelector& wheel, const std::string& word);
  // The dots between two points `step` apart, none within one step of either end.
  static std::vector<Engyn::Vector3> DotPositions(const Engyn::Vector3& a, const Engyn::Vector3& b,
                                                  float step);
  // Dots from `from` to `to`, appended to `lines`; the rotation follows the segment.
  void Segment(const Engyn::Transform& from, const Engyn::Transform& to,
               std::vector<Engyn::Ref<Engyn::SceneObject>>& lines) const;
  // Destroys the dots and empties the list.
  static void Clear(std::vector<Engyn::Ref<Engyn::SceneObject>>& lines);
};
