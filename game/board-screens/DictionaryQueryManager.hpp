#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/board-screens/DictionaryQuery.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/Object.hpp"

class IGameDictionary;

// Starts the look-ups of the popups, keeps every definition received for the rest of the run
// (failures are not kept, so they are asked again) and reuses disposed queries.
class DictionaryQueryManager : public Engyn::Object {
 public:
  explicit DictionaryQueryManager(std::shared_ptr<IGameDictionary> dictionary);

  // The query may have finished, and called `onFinished`, before this returns.
  std::shared_ptr<DictionaryQuery> StartQuery(std::vector<std::string> words,
                                              std::function<void()> onFinished);

  const DictionaryQuery::Cache& WordsCache() const { return _wordsCache; }
  size_t ActiveCount() const { return _activeQueries.size(); }
  size_t PooledCount() const { return _disposedQueries.size(); }

 private:
  void OnWordLoadSuccess(const DictionaryWordData& data);
  void OnWordLoadFailure(const std::string& word);

  std::shared_ptr<IGameDictionary> _dictionary;
  std::vector<std::shared_ptr<DictionaryQuery>> _activeQueries;
  std::vector<std::shared_ptr<DictionaryQuery>> _disposedQueries;
  DictionaryQuery::Cache _wordsCache;
  Engyn::Subscription _successSubscription;
  Engyn::Subscription _failureSubscription;
};
