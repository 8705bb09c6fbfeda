/*
 * Fetches definitions for a batch of words and reports them one by one through two events.
 * LoadDefinition builds the path and sends the request, OnResponse judges the reply, and ReadReply
 * turns its body into one entry per asked word. A batch succeeds or fails as a whole: any
 * transport, decoding or parsing error raises the failure event for each of its words. Listeners
 * must subscribe before asking, because a failure can be raised before LoadDefinition returns.
 */
#include "game/board-screens/OxfordGameDictionaryController.hpp"

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/base/Format.hpp"
#include "framework/network/IHttpClient.hpp"
#include "framework/network/ILoginEndpoint.hpp"
#include "framework/utils/StringUtils.hpp"
#include "game/board-screens/DictionaryTracker.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/LanguageModel.hpp"
#include "game/model/LanguageModelCollection.hpp"
#include "game/model/PlayerModel.hpp"

using Lanternfold::Network::HttpRequest;
using Lanternfold::Network::HttpResponse;
using Lanternfold::Utils::StringUtils;

OxfordGameDictionaryController::OxfordGameDictionaryController(
    std::shared_ptr<Lanternfold::Network::IHttpClient> httpClient,
    std::shared_ptr<Lanternfold::Login::ILoginEndpoint> loginEndpoint,
    std::shared_ptr<PlayerModel> playerModel, std::shared_ptr<LanguageModelCollection> languages,
    std::shared_ptr<GameModel> gameModel)
    : _httpClient(std::move(httpClient)),
      _loginEndpoint(std::move(loginEndpoint)),
      _playerModel(std::move(playerModel)),
      _languages(std::move(languages)),
      _gameModel(std::move(gameModel)),
      _parser(std::make_unique<Lanternfold::Attributes::JsonAttrParser>()) {}

// Defined here, where JsonAttrParser is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
OxfordGameDictionaryController::~OxfordGameDictionaryController() = default;

std::string OxfordGameDictionaryController::BuildPath(const std::string& dictionaryId,
                                                      const std::vector<std::string>& words) {
  // Escaped, so that a word or an id cannot add or change the request's parameters.
  std::string path = QueryPath;
  // For the id "en" and the words "cat" and "a b" the path ends in
  // "?language=en&words[]=cat&words[]=a%20b". The word parameter carries its own "&", so the
  // language must come first.
  path += Lanternfold::Utils::Format(LanguageParam, StringUtils::EscapeDataString(dictionaryId));
  for (const auto& word : words)
    path += Lanternfold::Utils::Format(WordParam, StringUtils::EscapeDataString(word));
  return path;
}

// An unknown language or a missing model gives an empty id; the request is still sent, with
// nothing after "language=".
std::string OxfordGameDictionaryController::DictionaryId() const {
  if (!_playerModel) return {};
  std::shared_ptr<LanguageModelCollection> languages = _languages;
  // The game model's collection is kept in a local only, so each request looks it up afresh.
  if (!languages && _gameModel) languages = _gameModel->LanguageModelCollection();
  if (!languages) return {};
  auto language = languages->Get(_playerModel->CampaignLanguage());
  return language ? language->DictionaryId : std::string();
}

void OxfordGameDictionaryController::LoadDefinition(const std::vector<std::string>& words) {
  if (words.empty()) return;
  if (!_httpClient || !_loginEndpoint) {
    // Raised synchronously, so the asker gets its answer for each word even though nothing was
    // sent.
    Fail(words);
    return;
  }
  auto request = std::make_shared<HttpRequest>();
  _loginEndpoint->SetupHttpRequest(*request, BuildPath(DictionaryId(), words));
  // Set after the endpoint's set-up, so GET holds whatever the set-up chose.
  request->SetMethod(HttpRequest::MethodType::GET);
  // The callback may run after this object is gone. It therefore holds a guarded pointer, and its
  // own copy of the words, because the caller's vector may not last until the reply.
  Guarded<OxfordGameDictionaryController> self(this, _life.Guard());
  (void)_httpClient->Send(request, [self, words](const std::shared_ptr<HttpResponse>& response) {
    if (auto* controller = self.Get()) controller->OnResponse(response, words);
  });
}

bool OxfordGameDictionaryController::ReadReply(std::string_view body, const std::vector<std::string>& words,
                                               std::vector<DictionaryWordData>& definitions) {
  Lanternfold::Attributes::JsonAttrParser parser;
  return ReadReply(parser, body, words, definitions);
}

// Answers each asked word, in order and with repeats. For "cat" and "dog" and a body of {"cat":"a
// pet"} it gives "a pet" for the first and an empty definition for the second, and returns true.
bool OxfordGameDictionaryController::ReadReply(Lanternfold::Attributes::JsonAttrParser& parser,
                                               std::string_view body, const std::vector<std::string>& words,
                                               std::vector<DictionaryWordData>& definitions) {
  // Cleared before parsing, so a false return leaves no entries from an earlier reply.
  definitions.clear();
  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr> root;
  try {
    root = parser.ParseString(body);
  } catch (const std::exception&) {
    return false;
  }
  if (!root || !root->IsDic()) return false;
  auto dic = root->AsDic();
  definitions.reserve(words.size());
  for (const auto& word : words) {
    auto node = dic->Get(word);
    // A word that is absent, or whose node is a list or a dictionary, counts as having no
    // definition, not as a failure.
    std::string definition =
        node && node->IsValue() ? node->AsValue()->ToValue<std::string>() : std::string();
    definitions.emplace_back(word, std::move(definition));
  }
  return true;
}

void OxfordGameDictionaryController::Fail(const std::vector<std::string>& words) {
  for (const auto& word : words) _onWordLoadFailure.Raise(word);
}

void OxfordGameDictionaryController::OnResponse(const std::shared_ptr<HttpResponse>& response,
                                                const std::vector<std::string>& words) {
  std::vector<DictionaryWordData> definitions;
  bool ok =
      response && Lanternfold::Base::Error::IsNullOrEmpty(&response->GetError()) && !response->HasError();
  if (ok) {
    try {
      // A body that cannot be decoded is a failed reply too.
      const auto& body = response->Body();
      // Only a view of the response's bytes: the response must stay alive until ReadReply is done.
      // A null body becomes empty text, and the parser's result decides its fate.
      std::string_view text =
          body ? std::string_view(reinterpret_cast<const char*>(body->data()), body->size())
               : std::string_view();
      ok = ReadReply(*_parser, text, words, definitions);
    } catch (const std::exception&) {
      ok = false;
    }
  }
  if (!ok) {
    Fail(words);
    return;
  }
  for (const auto& data : definitions) {
    // Raised for an empty definition too; only the tracking below tells found from missing. Failed
    // batches return earlier and are not tracked.
    _onWordLoadSuccess.Raise(data);
    if (!_dictionaryTracker) continue;
    if (data.Definition().empty()) {
      _dictionaryTracker->TrackDefinitionMissing(data.Word());
    } else {
      _dictionaryTracker->TrackDefinitionFound(data.Word());
    }
  }
}
