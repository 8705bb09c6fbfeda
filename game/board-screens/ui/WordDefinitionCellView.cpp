#include "game/board-screens/ui/WordDefinitionCellView.hpp"

#include "game/board-screens/WordDefinitionText.hpp"

void WordDefinitionCellView::UpdateView(const DictionaryWordData& data) {
  if (_wordLabel) _wordLabel->SetText(data.Word());
  if (_definitionLabel) _definitionLabel->SetText(WordDefinitionText::Unescape(data.Definition()));
}
