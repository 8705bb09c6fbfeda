/*
 * Shares one dictionary among many queries. The constructor subscribes to its success and failure
 * signals, and each answer goes to the active queries that are not finished; successes also fill
 * the cache that later queries start from.
 */
#include "game/board-screens/DictionaryQueryManager.hpp"

#include "game/board-screens/IGameDictionary.hpp"

DictionaryQueryManager::DictionaryQueryManager(std::shared_ptr<IGameDictionary> dictionary)
    : _dictionary(std::move(dictionary)) {
  if (!_dictionary) return;
  _successSubscription = _dictionary->OnWordLoadSuccess().Subscribe(
      Engyn::Action<const DictionaryWordData&>::Bind(this, &DictionaryQueryManager::OnWordLoadSuccess));
  _failureSubscription = _dictionary->OnWordLoadFailure().Subscribe(
      Engyn::Action<const std::string&>::Bind(this, &DictionaryQueryManager::OnWordLoadFailure));
}

std::shared_ptr<DictionaryQuery> DictionaryQueryManager::StartQuery(std::vector<std::string> words,
                                                                    std::function<void()> onFinished) {
  // Runs backwards, so erase() shifts only entries already visited.
  for (size_t i = _activeQueries.size(); i-- > 0;) {
    if (!_activeQueries[i]->IsDisposed) continue;
    _disposedQueries.push_back(std::move(_activeQueries[i]));
    _activeQueries.erase(_activeQueries.begin() + static_cast<std::ptrdiff_t>(i));
  }
  std::shared_ptr<DictionaryQuery> query;
  if (!_disposedQueries.empty()) {
    // A caller still holding a disposed query holds the very object that is restarted here.
    query = std::move(_disposedQueries.front());
    _disposedQueries.erase(_disposedQueries.begin());
  } else {
    query = std::make_shared<DictionaryQuery>(_dictionary);
  }
  _activeQueries.push_back(query);
  // A fully cached query runs its callback inside this call, before the caller has the returned
  // pointer.
  query->Start(std::move(words), std::move(onFinished), _wordsCache);
  return query;
}

void DictionaryQueryManager::OnWordLoadSuccess(const DictionaryWordData& data) {
  _wordsCache.try_emplace(data.Word(), data);  // the first definition received stays
  // A snapshot: a finished query's callback may start another.
  const auto queries = _activeQueries;
  for (const auto& query : queries)
    if (!query->HasFinished) query->OnWordSuccess(data);
}

void DictionaryQueryManager::OnWordLoadFailure(const std::string& word) {
  // Failures are not cached, so a later query asks for the word again. The copy also keeps each
  // query alive during its callback.
  const auto queries = _activeQueries;
  for (const auto& query : queries)
    if (!query->HasFinished) query->OnWordFailure(word);
}
