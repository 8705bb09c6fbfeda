/*
 * Reads and writes the text through one label found on demand; without a label, reading gives an
 * empty text and writing does nothing.
 */
#include "framework/locale/LocalizedTextMesh.hpp"

namespace Lanternfold::Locale {

const Engyn::Ref<Engyn::TextLabel>& LocalizedTextMesh::Label() const {
  // A failed search is repeated on the next call.
  if (!_label) _label = GetComponentInChildren<Engyn::TextLabel>(true);
  return _label;
}

std::string LocalizedTextMesh::Text() const {
  const auto& label = Label();
  return label ? label->Text() : std::string();
}

void LocalizedTextMesh::SetText(std::string text) {
  if (const auto& label = Label()) label->SetText(std::move(text));
}

}  // namespace Lanternfold::Locale
