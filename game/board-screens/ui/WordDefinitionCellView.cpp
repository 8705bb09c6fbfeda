/*
 * Fills one page's labels; only the definition is unescaped, the word is shown as given.
 */
#include "game/board-screens/ui/WordDefinitionCellView.hpp"

#include "framework/locale/TextUnescape.hpp"

void WordDefinitionCellView::UpdateView(const DictionaryWordData& data) {
  if (_wordLabel) _wordLabel->SetText(data.Word());
  if (_definitionLabel)
    _definitionLabel->SetText(Lanternfold::Locale::TextUnescape::Unescape(data.Definition()));
}
