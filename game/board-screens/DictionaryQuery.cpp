/*
 * Follows one list of words from request to answer. Start() resets the state, takes what the cache
 * holds and asks the dictionary for the rest. Each later answer is recorded once and followed by a
 * completion check, which runs the callback when no word is left open.
 */
#include "game/board-screens/DictionaryQuery.hpp"

#include <algorithm>

#include "game/board-screens/IGameDictionary.hpp"

void DictionaryQuery::Start(std::vector<std::string> words, std::function<void()> onFinished,
                            const Cache& cache) {
  HasFinished = false;
  IsDisposed = false;
  SuccessfulWords.clear();
  FailedWords.clear();
  _onFinished = std::move(onFinished);
  _words = std::move(words);
  std::vector<std::string> toLoad;
  for (const auto& word : _words) {
    auto cached = cache.find(word);
    if (cached == cache.end()) {
      toLoad.push_back(word);
    } else if (!HasSucceeded(word)) {
      SuccessfulWords.push_back(cached->second);
    }
  }
  // Once, after the cached words: they alone finish the query only when nothing is left to ask
  // (an empty list never finishes).
  if (!_words.empty()) CheckCompletion();
  // Asked for last, so an answer that arrives during this call finds the lists and the callback in
  // place.
  if (!toLoad.empty() && !HasFinished && _dictionary) _dictionary->LoadDefinition(toLoad);
}

bool DictionaryQuery::HasSucceeded(const std::string& word) const {
  return std::any_of(SuccessfulWords.begin(), SuccessfulWords.end(),
                     [&](const DictionaryWordData& d) { return d.Word() == word; });
}

bool DictionaryQuery::HasFailed(const std::string& word) const {
  return std::find(FailedWords.begin(), FailedWords.end(), word) != FailedWords.end();
}

void DictionaryQuery::OnWordSuccess(const DictionaryWordData& data) {
  if (!HasSucceeded(data.Word())) SuccessfulWords.push_back(data);
  CheckCompletion();
}

void DictionaryQuery::OnWordFailure(const std::string& word) {
  if (!HasFailed(word)) FailedWords.push_back(word);
  CheckCompletion();
}

void DictionaryQuery::CheckCompletion() {
  if (HasFinished) return;
  // A failed word counts as answered, so a query can finish with both lists filled.
  for (const auto& word : _words)
    if (!HasSucceeded(word) && !HasFailed(word)) return;
  // Set before the callback runs: a restart inside it clears the flag, and setting it afterwards
  // would undo that.
  HasFinished = true;
  if (_onFinished) {
    // Called once: the callback may dispose and restart this very query.
    auto callback = std::move(_onFinished);
    _onFinished = nullptr;
    callback();
  }
}

void DictionaryQuery::Dispose() {
  SuccessfulWords.clear();
  FailedWords.clear();
  // Counting as finished makes the manager pass over this query; the callback is dropped, not
  // called.
  HasFinished = true;
  IsDisposed = true;
  _onFinished = nullptr;
}
