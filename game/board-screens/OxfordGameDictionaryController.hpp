#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/base/Liveness.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "game/board-screens/DictionaryTracker.hpp"
#include "game/board-screens/IGameDictionary.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Network {
class IHttpClient;
class HttpResponse;
}  // namespace Lanternfold::Network
namespace Lanternfold::Login {
class ILoginEndpoint;
}
namespace Lanternfold::Attributes {
class JsonAttrParser;
}
class GameModel;
class LanguageModelCollection;
class PlayerModel;

// The definitions from the back end: one GET for a batch of words, answered with a JSON object
// of word -> definition. Without an HTTP client every request fails.
class OxfordGameDictionaryController : public Engyn::Object, public IGameDictionary {
 public:
  static constexpr const char* QueryPath = "query/dictionary.define_words?";
  static constexpr const char* LanguageParam = "language={0}";
  static constexpr const char* WordParam = "&words[]={0}";

  // The languages are `languages`, else those of the game model when a request is made (the
  // game model reads them with the configuration, after the services are made).
  OxfordGameDictionaryController(std::shared_ptr<Lanternfold::Network::IHttpClient> httpClient,
                                 std::shared_ptr<Lanternfold::Login::ILoginEndpoint> loginEndpoint,
                                 std::shared_ptr<PlayerModel> playerModel,
                                 std::shared_ptr<LanguageModelCollection> languages,
                                 std::shared_ptr<GameModel> gameModel = nullptr);
  ~OxfordGameDictionaryController() override;

  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<OxfordGameDictionaryController>& d) {
    d.Field(&OxfordGameDictionaryController::_dictionaryTracker,
            Lanternfold::Dependency::OptionalDependency());
  }

  Engyn::Event<const DictionaryWordData&>& OnWordLoadSuccess() override { return _onWordLoadSuccess; }
  Engyn::Event<const std::string&>& OnWordLoadFailure() override { return _onWordLoadFailure; }
  void LoadDefinition(const std::vector<std::string>& words) override;

  // The request's path for the words, each part percent-encoded.
  static std::string BuildPath(const std::string& dictionaryId, const std::vector<std::string>& words);
  // The definitions of the reply body, in the order of `words`; false when the body is not a
  // JSON object (the whole reply then counts as failed).
  [[nodiscard]] static bool ReadReply(std::string_view body, const std::vector<std::string>& words,
                                      std::vector<DictionaryWordData>& definitions);
  [[nodiscard]] static bool ReadReply(Lanternfold::Attributes::JsonAttrParser& parser, std::string_view body,
                                      const std::vector<std::string>& words,
                                      std::vector<DictionaryWordData>& definitions);

  void SetDictionaryTracker(std::shared_ptr<DictionaryTracker> tracker) {
    _dictionaryTracker = std::move(tracker);
  }

 private:
  std::string DictionaryId() const;
  void OnResponse(const std::shared_ptr<Lanternfold::Network::HttpResponse>& response,
                  const std::vector<std::string>& words);
  void Fail(const std::vector<std::string>& words);

  std::shared_ptr<Lanternfold::Network::IHttpClient> _httpClient;
  std::shared_ptr<Lanternfold::Login::ILoginEndpoint> _loginEndpoint;
  std::shared_ptr<PlayerModel> _playerModel;
  std::shared_ptr<LanguageModelCollection> _languages;
  std::shared_ptr<GameModel> _gameModel;
  std::unique_ptr<Lanternfold::Attributes::JsonAttrParser> _parser;
  std::shared_ptr<DictionaryTracker> _dictionaryTracker;
  // Answers that come after the controller went are dropped.
  Liveness _life;
  Engyn::Event<const DictionaryWordData&> _onWordLoadSuccess;
  Engyn::Event<const std::string&> _onWordLoadFailure;
};
