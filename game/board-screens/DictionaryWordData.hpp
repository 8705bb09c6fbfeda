#pragma once
#include <string>
#include <utility>

// One word and its definition as the back end gave it (empty when it has none).
class DictionaryWordData {
 public:
  DictionaryWordData(std::string word, std::string definition)
      : _word(std::move(word)), _definition(std::move(definition)) {}

  const std::string& Word() const { return _word; }
  const std::string& Definition() const { return _definition; }

 private:
  std::string _word;
  std::string _definition;
};
