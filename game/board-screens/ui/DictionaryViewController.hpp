#pragma once
#include <string>
#include <vector>

#include "framework/gui/UIViewController.hpp"
#include "game/board-screens/DictionaryRequestSource.hpp"

// The popup of the definitions of the words found. For now it keeps the words it was opened
// with; the definitions, their pages and the query come with the popup's own screen.
class DictionaryViewController : public Lanternfold::GUIControl::UIViewController {
  ENGYN_TYPE(DictionaryViewController, (Lanternfold::GUIControl::UIViewController))
 public:
  void Init(std::vector<std::string> wordsList, DictionaryRequestSource source) {
    _words = std::move(wordsList);
    _source = source;
  }
  const std::vector<std::string>& Words() const { return _words; }
  DictionaryRequestSource Source() const { return _source; }

 private:
  std::vector<std::string> _words;
  DictionaryRequestSource _source = DictionaryRequestSource::TILE;
};
