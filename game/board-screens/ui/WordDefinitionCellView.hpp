#pragma once
#include "game/board-screens/DictionaryWordData.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

// One page of the definitions popup: the word and its definition, its backslash escapes decoded
// (a malformed one kept as written, a lone surrogate shown as U+FFFD).
class WordDefinitionCellView : public Engyn::Behaviour {
  ENGYN_TYPE(WordDefinitionCellView, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_wordLabel", _wordLabel);
    v("_definitionLabel", _definitionLabel);
  }

  void UpdateView(const DictionaryWordData& data);

  const Engyn::Ref<Engyn::TextLabel>& WordLabel() const { return _wordLabel; }
  const Engyn::Ref<Engyn::TextLabel>& DefinitionLabel() const { return _definitionLabel; }

 private:
  Engyn::Ref<Engyn::TextLabel> _wordLabel;
  Engyn::Ref<Engyn::TextLabel> _definitionLabel;
};
