/*
 * Turns a clip's local time into label text: the progress goes through the curve, the weight picks
 * a number between the two values, and its rounded digits fill the format.
 */
#include "game/shell/ui/InkwellBehaviour.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "game/shell/ui/TweenTrackProgress.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace Fernhaven::TimelineExtensions {

namespace {

// Nearest whole number, halves to the even one; out of the int range it stops at the ends
// (a cast of such a double is undefined), NaN gives 0.
int32_t RoundToInt(double v) {
  if (std::isnan(v)) return 0;
  const double r = std::nearbyint(v);
  if (r >= static_cast<double>(std::numeric_limits<int32_t>::max()))
    return std::numeric_limits<int32_t>::max();
  if (r <= static_cast<double>(std::numeric_limits<int32_t>::min()))
    return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(r);
}

std::string ReplaceAll(std::string text, std::string_view what, std::string_view with) {
  // The search resumes after the inserted text, so a replacement holding the searched text is not
  // expanded again.
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
  return text;
}

}  // namespace

void InkwellBehaviour::SetData(double start, double end, std::string format, Engyn::Action<> onUpdate) {
  _startValue = start;
  _endValue = end;
  _format = std::move(format);
  _onUpdate = std::move(onUpdate);
}

void InkwellBehaviour::ProcessFrame(const Engyn::Ref<Engyn::SceneObject>& boundObject, double localTime,
                                    double duration) {
  Engyn::Ref<Engyn::TextLabel> label = boundObject ? boundObject->GetComponent<Engyn::TextLabel>() : nullptr;
  _text = label;
  if (!label) return;
  const std::string before = label->Text();
  const float k = _curve.Evaluate(TweenProgress(localTime, duration));
  // From 10 to 20 with a weight of 0.25 this is 12.5, which rounds to the even 12.
  const int32_t value = RoundToInt(_startValue + (_endValue - _startValue) * static_cast<double>(k));
  // The longest value, -2147483648, takes eleven characters, so the conversion cannot run out of
  // room.
  char digits[16];
  const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value);
  (void)ec;
  label->SetText(ReplaceAll(_format, "{0}", std::string_view(digits, static_cast<size_t>(end - digits))));
  // Several frames can round to the same number; comparing the label's text keeps those from
  // running the action.
  if (label && label->Text() != before && _onUpdate) _onUpdate();
}

}  // namespace Fernhaven::TimelineExtensions
