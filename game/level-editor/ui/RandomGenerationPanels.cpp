/*
 * Turns the text of the panels' input fields into optional numbers, with the parsing left to
 * EditorNumbers.
 */
#include "game/level-editor/ui/RandomGenerationPanels.hpp"

#include "game/level-editor/ui/EditorNumbers.hpp"

namespace {
// An unset field gives none, just like text that does not parse, so callers cannot tell the two
// cases apart.
std::optional<int32_t> IntOf(const Engyn::Ref<Engyn::InputField>& field) {
  return field ? EditorNumbers::ParseInt(field->Text()) : std::nullopt;
}
std::optional<float> FloatOf(const Engyn::Ref<Engyn::InputField>& field) {
  return field ? EditorNumbers::ParseFloat(field->Text()) : std::nullopt;
}
}  // namespace

std::optional<int32_t> RandomMasterWordController::NumLetters() const {
  return IntOf(_inputNumLetters);
}
std::optional<float> RandomMasterWordController::MinFreq() const {
  return FloatOf(_inputMainFreqLimit);
}
std::optional<int32_t> RandomSelectedWordsController::NumWords() const {
  return IntOf(_inputNumWords);
}
std::optional<float> RandomSelectedWordsController::MinFreq() const {
  return FloatOf(_inputFreqLimit);
}
