// The word definitions service: the request, the reply, the cache and pool of queries, the
// tracking, over a scripted HTTP client and a login endpoint that adds secrets to the address.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/base/Log.hpp"
#include "framework/dependency/StandaloneContainer.hpp"
#include "framework/locale/ILocalizationManager.hpp"
#include "framework/network/FakeHttpClient.hpp"
#include "framework/network/ILoginEndpoint.hpp"
#include "framework/server-sync/FakeEventTracker.hpp"
#include "game/board-screens/DictionaryQuery.hpp"
#include "game/board-screens/DictionaryQueryManager.hpp"
#include "game/board-screens/DictionaryTracker.hpp"
#include "game/board-screens/OxfordGameDictionaryController.hpp"
#include "game/installers/DictionaryInstaller.hpp"
#include "game/model/LanguageModelCollection.hpp"
#include "game/model/LanguageStoredData.hpp"
#include "game/model/LanguagesProgressionData.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/ResourcePool.hpp"
#include "game/model/tests/ScreenTestSupport.hpp"
#include "platform/engyn/headless/CollectingLogSink.hpp"
#include "platform/engyn/testing/ScopedLogSink.hpp"

namespace {

using Lanternfold::Network::FakeHttpClient;
using Lanternfold::Network::HttpRequest;

// Ends in a slash because request paths are appended to it as they are.
constexpr const char* kBase = "https://api.example/";
// This and the session value below are distinctive strings, so the log test can search for them
// without chance matches.
constexpr const char* kToken = "s3cr3t-token";
constexpr const char* kSession = "sess-42";

// Addresses requests under the back end and adds the session and security parameters, as the
// login service does.
class SecretEndpoint : public Engyn::Object, public Lanternfold::Login::ILoginEndpoint {
 public:
  const std::optional<std::string>& BaseUrl() const override { return _base; }
  void SetBaseUrl(std::optional<std::string> url) override { _base = std::move(url); }
  // Joins its parameters with `&`, so the path passed in has to carry a `?` and a first parameter
  // already. The address must be set, as it is read without a check.
  void SetupHttpRequest(HttpRequest& req, const std::string& uri) override {
    req.SetUrl(*_base + uri + "&session_id=" + kSession + "&security_token=" + kToken);
    req.SetMethod(HttpRequest::MethodType::POST);  // the dictionary must set GET itself
  }

 private:
  std::optional<std::string> _base = std::string(kBase);
};

// One language whose own id, `en`, differs from its dictionary id. Requests must carry the
// dictionary id and tracking the language's own, and a mix-up between them would show. The id goes
// into the JSON unescaped, so it can't contain a quote.
std::shared_ptr<LanguageModelCollection> LanguagesWithDictionary(const std::string& dictionaryId) {
  const std::string json = R"({"languages": {"languages": [{"id": "en", "enabled_ui": true,
      "enabled_campaign": true, "tid": "tid_language_en", "config": "en_config", "dictionary_id": ")" +
                           dictionaryId + R"("}]}})";
  return std::make_shared<LanguageModelCollection>(
      *Lanternfold::Attributes::JsonAttrParser().ParseString(json)->AsDic());
}

// The service on its own, with no screen: a real controller, manager and tracker between a
// scripted client and a fake event tracker. The tests start queries through the manager and then
// compare the requests sent, the words sorted into successes and failures, and the events.
struct DictionaryService : ::testing::Test {
  std::shared_ptr<Engyn::CollectingLogSink> log = std::make_shared<Engyn::CollectingLogSink>();
  // Declared before the services, so it is in place while they are built and, as members go in
  // reverse order, still there while they are destroyed.
  Engyn::Testing::ScopedLogSink logScope{log};
  std::shared_ptr<FakeHttpClient> http = std::make_shared<FakeHttpClient>();
  std::shared_ptr<SecretEndpoint> endpoint = std::make_shared<SecretEndpoint>();
  std::shared_ptr<PlayerModel> player = std::make_shared<PlayerModel>();
  std::shared_ptr<Lanternfold::ServerSync::FakeEventTracker> events =
      std::make_shared<Lanternfold::ServerSync::FakeEventTracker>();
  std::shared_ptr<ScreenTest::FakeLocalization> localization =
      std::make_shared<ScreenTest::FakeLocalization>();
  std::shared_ptr<OxfordGameDictionaryController> dictionary;
  std::shared_ptr<DictionaryQueryManager> manager;
  std::shared_ptr<DictionaryTracker> tracker;
  // Counts the finish callbacks of queries made with `Start`, so a callback that runs twice is
  // noticed.
  int finished = 0;

  // The puzzle language is `en` and the interface language `fr`, so an event that swapped the two
  // would fail the checks.
  explicit DictionaryService(const std::string& dictionaryId = "ox_en") {
    PlayerModel::InitData d;
    d.CampaignLanguage = "en";
    d.Resources = std::make_shared<ResourcePool>();
    d.LanguagesProgressionData = std::make_shared<LanguagesProgressionData>(
        LanguagesProgressionData::Records{{"en", std::make_shared<LanguageStoredData>()}});
    player->Init(std::move(d));
    localization->SetCurrent("fr");
    // Comes last, because the container built there is given the player and localization set up
    // above.
    MakeDictionary(http, LanguagesWithDictionary(dictionaryId));
  }
  ~DictionaryService() override { player->Dispose(); }

  // Can be called again within a test to swap the client. The new manager starts with an empty
  // cache and pool, while the player and the recorded events carry over.
  void MakeDictionary(std::shared_ptr<Lanternfold::Network::IHttpClient> client,
                      std::shared_ptr<LanguageModelCollection> languages) {
    auto c = Lanternfold::Dependency::StandaloneContainer::Create();
    c->AddInstance<Lanternfold::ServerSync::IEventTracker>(events)
        .AddInstance<PlayerModel>(player)
        .AddInstance<Lanternfold::Locale::ILocalizationManager>(localization)
        .Install(std::make_shared<DictionaryInstaller>());
    c->Resolve<DictionaryTracker>(tracker);
    dictionary = std::make_shared<OxfordGameDictionaryController>(std::move(client), endpoint, player,
                                                                  std::move(languages));
    // Set by hand, as this controller is built directly and not by the container the tracker comes
    // from.
    dictionary->SetDictionaryTracker(tracker);
    manager = std::make_shared<DictionaryQueryManager>(dictionary);
  }

  std::shared_ptr<DictionaryQuery> Start(std::vector<std::string> words) {
    return manager->StartQuery(std::move(words), [this] { ++finished; });
  }
  // Answers the definitions path alone, so a request to another path would go unmatched and count
  // as a connection error.
  void Reply(int status, const std::string& body) {
    http->ClearScripts();
    http->On(std::string(kBase) + "query/dictionary.define_words?", status, body);
  }

  // Keeps the list's order, so comparing the result checks the order of the words as well.
  static std::vector<std::string> Words(const std::vector<DictionaryWordData>& list) {
    std::vector<std::string> out;
    for (const auto& d : list) out.push_back(d.Word());
    return out;
  }
  static std::vector<std::string> Definitions(const std::vector<DictionaryWordData>& list) {
    std::vector<std::string> out;
    for (const auto& d : list) out.push_back(d.Definition());
    return out;
  }
  std::vector<std::string> EventLines() const {
    std::vector<std::string> out;
    for (const auto& e : events->Events) out.push_back(e.Name + " " + e.Data->ToString());
    return out;
  }
};

TEST_F(DictionaryService, GoldenPathAsksOnceAndTracksEachDefinition) {
  Reply(200, R"({"CAT": "A small animal.", "ACT": "A deed."})");
  auto query = Start({"CAT", "ACT"});

  ASSERT_EQ(http->Requests().size(), 1u);
  const HttpRequest& request = *http->Requests()[0];
  EXPECT_EQ(request.Url(), std::string(kBase) +
                               "query/dictionary.define_words?language=ox_en&words[]=CAT&words[]=ACT" +
                               "&session_id=" + kSession + "&security_token=" + kToken);
  // The endpoint has set POST, so GET here shows that the dictionary sets its method after the
  // endpoint has prepared the request.
  EXPECT_EQ(request.Method(), HttpRequest::MethodType::GET);
  EXPECT_TRUE(query->HasFinished);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(Words(query->SuccessfulWords), (std::vector<std::string>{"CAT", "ACT"}));
  EXPECT_EQ(Definitions(query->SuccessfulWords), (std::vector<std::string>{"A small animal.", "A deed."}));
  EXPECT_TRUE(query->FailedWords.empty());
  // One event for each word, in request order, though both came in a single reply.
  ASSERT_EQ(events->Events.size(), 2u);
  EXPECT_EQ(events->Events[0].Name, "dictionary.definition_found");
  EXPECT_FALSE(events->Events[0].HasDelegate);
  auto extra = events->Events[0].Data->Get("request_data")->AsDic();
  EXPECT_EQ(extra->GetValue("word")->ToString(), "CAT");
  EXPECT_EQ(extra->GetValue("puzzle_language")->ToString(), "en");
  EXPECT_EQ(extra->GetValue("ui_language")->ToString(), "fr");
  EXPECT_EQ(events->Events[1].Data->Get("request_data")->AsDic()->GetValue("word")->ToString(), "ACT");
}

// An unescaped `&` in `R&B` would end the word early and start another parameter. É takes two
// UTF-8 bytes and so becomes `%C3%89`, and a space becomes `%20`, not a plus sign.
TEST_F(DictionaryService, WordsAndTheLanguageIdArePercentEncoded) {
  struct Case {
    std::string dictionaryId;
    std::vector<std::string> words;
    std::string query;
  };
  const std::vector<Case> cases = {
      {"ox_en", {"R&B"}, "language=ox_en&words[]=R%26B"},
      {"ox_en", {"CAFÉ", "a=b#c"}, "language=ox_en&words[]=CAF%C3%89&words[]=a%3Db%23c"},
      {"en gb+x?", {"ONE TWO"}, "language=en%20gb%2Bx%3F&words[]=ONE%20TWO"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(OxfordGameDictionaryController::BuildPath(c.dictionaryId, c.words),
              "query/dictionary.define_words?" + c.query)
        << c.query;
  }
  // Through the request: the back end still reads one language and one word each.
  Reply(200, "{}");
  (void)Start({"R&B", "CAFÉ"});
  ASSERT_EQ(http->Requests().size(), 1u);
  // The closing `&` in the search text shows that the last word ends there and that the endpoint's
  // parameters follow it.
  EXPECT_NE(http->Requests()[0]->Url().find("language=ox_en&words[]=R%26B&words[]=CAF%C3%89&"),
            std::string::npos);
}

TEST_F(DictionaryService, CachedWordsAnswerAtOnceAndComeFirst) {
  Reply(200, R"({"CAT": "feline", "ACT": "deed"})");
  auto first = Start({"CAT", "ACT"});
  // Disposing of the query empties its own lists but leaves the manager's cache, which the rest of
  // the test relies on.
  first->Dispose();

  // Every word cached: finished inside StartQuery, nothing sent.
  int finishedInside = -1;
  // The callback runs before `StartQuery` returns, so a caller can't count on having stored the
  // returned query by then.
  auto cached = manager->StartQuery({"ACT", "CAT"}, [&] { finishedInside = 1; });
  EXPECT_EQ(finishedInside, 1);
  EXPECT_TRUE(cached->HasFinished);
  EXPECT_EQ(http->Requests().size(), 1u);
  // Follows the new request's order, ACT then CAT, and not the order in which the words were first
  // loaded.
  EXPECT_EQ(Words(cached->SuccessfulWords), (std::vector<std::string>{"ACT", "CAT"}));
  cached->Dispose();

  // Some cached: those first, then the loaded ones in request order.
  Reply(200, R"({"TAC": "a mark", "CAT": "something else"})");
  auto mixed = Start({"TAC", "CAT"});
  ASSERT_EQ(http->Requests().size(), 2u);
  // `TAC` followed directly by the session parameter means that no second word was sent.
  EXPECT_NE(http->Requests()[1]->Url().find("words[]=TAC&session"), std::string::npos)
      << "only the uncached word is asked";
  // CAT leads although TAC was asked for first: cached words go in when the query starts, loaded
  // ones when the reply comes.
  EXPECT_EQ(Words(mixed->SuccessfulWords), (std::vector<std::string>{"CAT", "TAC"}));
  EXPECT_TRUE(mixed->HasFinished);
}

TEST_F(DictionaryService, ALaterDefinitionDoesNotReplaceTheCachedOne) {
  Reply(200, R"({"CAT": "feline"})");
  Start({"CAT"})->Dispose();
  // Another dictionary answer for the same word, as a query for another list would bring.
  dictionary->OnWordLoadSuccess().Raise(DictionaryWordData("CAT", "a different text"));
  auto again = Start({"CAT"});
  ASSERT_EQ(again->SuccessfulWords.size(), 1u);
  EXPECT_EQ(again->SuccessfulWords[0].Definition(), "feline");
  EXPECT_EQ(manager->WordsCache().at("CAT").Definition(), "feline");
}

// A word without a usable text is a success with a blank definition, not a failure. ACT is absent,
// DOG an object and COW a list, so all three are blank and tracked as missing; EMU's number
// becomes the text `7` and counts as found.
TEST_F(DictionaryService, AMissingOrNonTextValueIsAnEmptyDefinitionTrackedAsMissing) {
  Reply(200, R"({"CAT": "feline", "DOG": {"x": 1}, "COW": [1, 2], "EMU": 7})");
  auto query = Start({"CAT", "ACT", "DOG", "COW", "EMU"});
  EXPECT_TRUE(query->HasFinished);
  EXPECT_EQ(Definitions(query->SuccessfulWords), (std::vector<std::string>{"feline", "", "", "", "7"}));
  std::vector<std::string> names;
  for (const auto& e : events->Events) names.push_back(e.Name);
  EXPECT_EQ(names, (std::vector<std::string>{"dictionary.definition_found", "dictionary.definition_missing",
                                             "dictionary.definition_missing", "dictionary.definition_missing",
                                             "dictionary.definition_found"}));
  // Empty definitions are kept like any other.
  EXPECT_EQ(manager->WordsCache().count("ACT"), 1u);
}

// Unlike a missing word, a reply that can't be used as a whole fails each word and sends no event.
// A list or a bare text is valid JSON but still fails, because words are looked up by key. The
// status decides before the body does: the 500 carries a good definition that must not be used.
TEST_F(DictionaryService, AFailedReplyFailsEveryWordAndIsAskedAgain) {
  struct Case {
    const char* name;
    int status;
    std::string body;
  };
  const std::vector<Case> cases = {
      {"server error", 500, R"({"CAT": "feline"})"},
      {"not JSON", 200, "<html>oops</html>"},
      {"a JSON list", 200, R"(["CAT", "feline"])"},
      {"a JSON text", 200, R"("feline")"},
      {"empty body", 200, ""},
      {"cut short", 200, R"({"CAT": "fel)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    events->Events.clear();
    const size_t sent = http->Requests().size();
    Reply(c.status, c.body);
    auto query = Start({"CAT", "ACT"});
    EXPECT_TRUE(query->HasFinished);
    EXPECT_TRUE(query->SuccessfulWords.empty());
    EXPECT_EQ(query->FailedWords, (std::vector<std::string>{"CAT", "ACT"}));
    EXPECT_TRUE(events->Events.empty());
    // Nothing kept from the failure, so the next case asks for the same two words again.
    EXPECT_TRUE(manager->WordsCache().empty());
    EXPECT_EQ(http->Requests().size(), sent + 1) << "failures are not cached";
    query->Dispose();
  }
}

// With no client the query must still finish, as a failure, instead of leaving its caller waiting.
TEST_F(DictionaryService, WithoutAnHttpClientEveryWordFails) {
  MakeDictionary(nullptr, LanguagesWithDictionary("ox_en"));
  auto query = Start({"CAT"});
  EXPECT_TRUE(query->HasFinished);
  EXPECT_EQ(query->FailedWords, (std::vector<std::string>{"CAT"}));
}

TEST_F(DictionaryService, AReplyAfterTheFrameFinishesThePendingQueries) {
  http->On(std::string(kBase), 200, R"({"CAT": "feline", "ACT": "deed"})", {},
           FakeHttpClient::Timing::NextFrame);
  auto a = Start({"CAT"});
  // CAT is asked for a second time here, because the first request is still open and a word enters
  // the cache only with its reply.
  auto b = Start({"CAT", "ACT"});
  EXPECT_FALSE(a->HasFinished);
  EXPECT_FALSE(b->HasFinished);
  // One update delivers both held replies, and each query finishes with its own words and its own
  // callback.
  http->Update();  // both answers arrive
  EXPECT_TRUE(a->HasFinished);
  EXPECT_TRUE(b->HasFinished);
  EXPECT_EQ(finished, 2);
  // A query takes what the manager passes while unfinished, also words it did not ask for.
  EXPECT_EQ(Words(a->SuccessfulWords), (std::vector<std::string>{"CAT"}));
  EXPECT_EQ(Words(b->SuccessfulWords), (std::vector<std::string>{"CAT", "ACT"}));
}

TEST_F(DictionaryService, ADisposedQueryComesBackFromThePool) {
  Reply(200, R"({"CAT": "feline"})");
  auto first = Start({"CAT"});
  // `first` is held to the end of the test, so its address can't be given to a new object. An
  // equal pointer below therefore means real reuse.
  DictionaryQuery* raw = first.get();
  first->Dispose();
  EXPECT_TRUE(first->IsDisposed);
  EXPECT_TRUE(first->SuccessfulWords.empty());
  auto second = Start({"ACT"});
  EXPECT_EQ(second.get(), raw);
  EXPECT_FALSE(second->IsDisposed);
  // The reused query counts once. It has finished but still counts as active, because it has not
  // been disposed of.
  EXPECT_EQ(manager->ActiveCount(), 1u);
  // An unfinished, undisposed query is not reused.
  http->ClearScripts();
  http->On(kBase, 200, "{}", {}, FakeHttpClient::Timing::NextFrame);
  auto third = Start({"EMU"});
  auto fourth = Start({"GNU"});
  EXPECT_NE(third.get(), fourth.get());
}

// Finishing is triggered by words arriving, so with none the callback does not run. A caller that
// waits for it must not start a query with an empty list.
TEST_F(DictionaryService, AnEmptyListSendsNothingAndNeverFinishes) {
  auto query = Start({});
  EXPECT_TRUE(http->Requests().empty());
  EXPECT_FALSE(query->HasFinished);
  EXPECT_EQ(finished, 0);
}

// Goes through four outcomes: a definition, a server error, a body that can't be parsed and a
// failed connection. Each uses a new word, as a cached one would send no request and so test
// nothing.
TEST_F(DictionaryService, TheTokenAndSessionReachNoLogLine) {
  Lanternfold::Base::Log::b("start");
  Reply(200, R"({"CAT": "feline"})");
  Start({"CAT"})->Dispose();
  Reply(500, "boom");
  Start({"ACT"})->Dispose();
  Reply(200, "not json");
  Start({"EMU"})->Dispose();
  http->ClearScripts();  // unmatched: a connection error
  Start({"GNU"})->Dispose();
  // Without entries the loop below would pass without checking a single line.
  ASSERT_FALSE(log->Entries().empty()) << "the collected log is the engine's console";
  for (const auto& entry : log->Entries()) {
    EXPECT_EQ(entry.message.find(kToken), std::string::npos) << entry.message;
    EXPECT_EQ(entry.message.find(kSession), std::string::npos) << entry.message;
  }
}

TEST_F(DictionaryService, TheTrackerSendsTheSourceInLowerCase) {
  tracker->TrackDictionaryOpen(DictionaryRequestSource::UI_LEVEL);
  tracker->TrackDictionaryOpen(DictionaryRequestSource::TILE);
  // Compares the whole event text, so an added, renamed or reordered field fails the test as well
  // as a wrong source.
  EXPECT_EQ(
      EventLines(),
      (std::vector<std::string>{
          "dictionary.open {request_data = {source = ui_level, puzzle_language = en, ui_language = fr}}",
          "dictionary.open {request_data = {source = tile, puzzle_language = en, ui_language = fr}}"}));
}

// The container gets no player model or language collection here, so the three services have to
// resolve without them.
TEST_F(DictionaryService, TheInstallerBindsTheDictionaryTheManagerAndTheTracker) {
  auto c = Lanternfold::Dependency::StandaloneContainer::Create();
  c->AddInstance<Lanternfold::Network::IHttpClient>(http)
      .AddInstance<Lanternfold::Login::ILoginEndpoint>(endpoint)
      .AddInstance<Lanternfold::ServerSync::IEventTracker>(events)
      .Install(std::make_shared<DictionaryInstaller>());
  std::shared_ptr<IGameDictionary> gameDictionary;
  std::shared_ptr<DictionaryQueryManager> queries;
  std::shared_ptr<DictionaryTracker> tracked;
  c->Resolve<IGameDictionary>(gameDictionary)
      .Resolve<DictionaryQueryManager>(queries)
      .Resolve<DictionaryTracker>(tracked);
  ASSERT_TRUE(gameDictionary);
  ASSERT_TRUE(queries);
  ASSERT_TRUE(tracked);
  EXPECT_NE(dynamic_cast<OxfordGameDictionaryController*>(gameDictionary.get()), nullptr);
  // The manager stands on the bound dictionary: an answer of it reaches the manager's cache.
  gameDictionary->OnWordLoadSuccess().Raise(DictionaryWordData("CAT", "feline"));
  EXPECT_EQ(queries->WordsCache().count("CAT"), 1u);
}

}  // namespace
