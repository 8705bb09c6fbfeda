#pragma once
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/board-screens/DictionaryWordData.hpp"

class IGameDictionary;

// One look-up of a list of words: collects the answers as they come and calls its callback once
// every word is answered. Made and pooled by the DictionaryQueryManager; a new one starts
// finished and disposed.
class DictionaryQuery {
 public:
  using Cache = std::unordered_map<std::string, DictionaryWordData>;

  explicit DictionaryQuery(std::shared_ptr<IGameDictionary> dictionary)
      : _dictionary(std::move(dictionary)) {}

  // Cached words succeed at once (which may finish the query here); the others are asked for in
  // one request.
  void Start(std::vector<std::string> words, std::function<void()> onFinished, const Cache& cache);
  void OnWordSuccess(const DictionaryWordData& data);
  void OnWordFailure(const std::string& word);
  // Clears the lists; the manager takes the query back at its next StartQuery.
  void Dispose();

  std::vector<DictionaryWordData> SuccessfulWords;
  std::vector<std::string> FailedWords;
  bool HasFinished = true;
  bool IsDisposed = true;

  const std::vector<std::string>& Words() const { return _words; }

 private:
  bool HasSucceeded(const std::string& word) const;
  bool HasFailed(const std::string& word) const;
  void CheckCompletion();

  std::shared_ptr<IGameDictionary> _dictionary;
  std::vector<std::string> _words;
  std::function<void()> _onFinished;
};
