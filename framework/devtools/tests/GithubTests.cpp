/*
 * Checks reading of pull requests and links, walking over pages, and both clients, against answers
 * registered by address in fake transports. Service builds a chain of linked pages and the objects
 * that read them, and the tests then compare results or the requests that were recorded. The fake
 * HTTP client answers during the call, so those results are complete at once. Web requests
 * complete only after a poll followed by a check, made either by the scheduler or by the client's
 * own Update.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/base/Log.hpp"
#include "framework/devtools/EngynWebRequestGithubClient.hpp"
#include "framework/devtools/GithubApi.hpp"
#include "framework/devtools/GithubException.hpp"
#include "framework/devtools/GithubRepo.hpp"
#include "framework/devtools/HttpGithubClient.hpp"
#include "framework/network/FakeHttpClient.hpp"
#include "framework/utils/FakeUpdateScheduler.hpp"
#include "platform/engyn/net/FakeWebTransport.hpp"
#include "platform/engyn/net/WebRequests.hpp"

using namespace Lanternfold::DevTools;
using Lanternfold::Network::FakeHttpClient;

namespace {

constexpr const char* kApi = "https://api.test";
// The 500 answer and the 401 error further down spell this text out again, so all three have to
// change together or the search for leaks finds nothing to look for.
constexpr const char* kToken = "s3cr3t-t0k3n";

// Every log line, to show the token is in none.
class LogCollector : public Lanternfold::Base::Log::ILogger {
 public:
  std::vector<std::string> lines;
  void Log(std::string_view m, const Engyn::Object*) override { lines.emplace_back(m); }
  void LogWarning(std::string_view m, const Engyn::Object*) override { lines.emplace_back(m); }
  void LogError(std::string_view m, const Engyn::Object*) override { lines.emplace_back(m); }
  void LogException(const std::exception& e, const Engyn::Object*) override { lines.emplace_back(e.what()); }
};

// Puts the collector in place for one scope. The destructor takes it out again even when a failed
// ASSERT leaves the test early, so later tests do not log into it.
struct ScopedLogCollector {
  std::shared_ptr<LogCollector> collector = std::make_shared<LogCollector>();
  ScopedLogCollector() { Lanternfold::Base::Log::SetLogger(collector); }
  ~ScopedLogCollector() { Lanternfold::Base::Log::SetLogger(nullptr); }
};

// Builds one pull request as JSON, with the id 1000 above the number. `labels` is pasted in as it
// is and must be a JSON array. The empty, null and absent dates are deliberate: updated_at is "",
// closed_at is null and merged_at is not there.
std::string Pull(int number, const std::string& state = "open", const std::string& labels = "[]") {
  return "{\"id\":" + std::to_string(1000 + number) + ",\"number\":" + std::to_string(number) +
         ",\"title\":\"Pull " + std::to_string(number) +
         "\",\"user\":{\"login\":\"ana\",\"avatar_url\":\"https://a.test/ana.png\",\"html_url\":\"https://"
         "h.test/"
         "ana\"},\"html_url\":\"https://h.test/pull/" +
         std::to_string(number) + "\",\"state\":\"" + state + "\",\"body\":null,\"labels\":" + labels +
         ",\"created_at\":\"2026-12-30T10:20:30Z\",\"updated_at\":\"\",\"closed_at\":null,"
         "\"merge_commit_sha\":\"abc\"}";
}

// Numbers from..to (inclusive) as one page.
std::string Page(int from, int to) {
  std::string body = "[";
  // The comma goes before each entry but the first, which keeps the array valid; a range with from
  // above to gives "[]".
  for (int n = from; n <= to; ++n) body += (n > from ? "," : "") + Pull(n);
  return body + "]";
}

std::string Url(int page) {
  return std::string(kApi) + "/repositories/7/pulls?page=" + std::to_string(page);
}

// Pages of 30 pull requests: page p holds 30(p-1)+1 .. 30p, with prev and next links.
struct Service {
  std::shared_ptr<FakeHttpClient> http = std::make_shared<FakeHttpClient>();
  // Built from `http`, which therefore has to be declared before it, as members are initialized in
  // the order of declaration.
  std::shared_ptr<GithubApi> api = std::make_shared<GithubApi>(std::make_shared<HttpGithubClient>(http));
  std::shared_ptr<GithubRepo> repo;

  explicit Service(int pages = 3) {
    api->SetUriPrefix(kApi);
    repo = api->GetOrg("moss")->GetRepo("glyphs");
    // With three pages, page 1 links only to 2, page 2 to both 1 and 3, and page 3 only back to 2.
    // A single page gets no Link header at all.
    for (int p = 1; p <= pages; ++p) {
      std::string link;
      if (p > 1) link += "<" + Url(p - 1) + ">; rel=\"prev\"";
      if (p < pages) link += std::string(link.empty() ? "" : ", ") + "<" + Url(p + 1) + ">; rel=\"next\"";
      FakeHttpClient::HeaderList headers;
      if (!link.empty()) headers.emplace_back("Link", link);
      http->On(Url(p), 200, Page(30 * (p - 1) + 1, 30 * p), headers);
      // A query starts at the repository's own path, while links lead to the numbered addresses,
      // so the first page is registered under both.
      if (p == 1) http->On(std::string(kApi) + "/repos/moss/glyphs/pulls", 200, Page(1, 30), headers);
    }
  }
};

std::vector<int> Numbers(const GithubRepo::PullsResponse& page) {
  std::vector<int> numbers;
  for (const auto& pull : page.Pulls) numbers.push_back(pull.Number);
  return numbers;
}

// The error must not be null, which rethrow_exception does not allow. Nothing is returned after
// the catch because the rethrow never comes back normally.
std::string ErrorText(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  }
}

}  // namespace

TEST(GithubResponse, LinkHeaders) {
  using Links = GithubResponse::LinkMap;
  struct Case {
    std::string header;
    std::optional<Links> links;
  };
  // The empty header expects no map, but an address without a relation expects an empty map. In
  // the case with two relations, "next" completes the pair first and "last" is not read; an
  // unknown piece such as type=x is passed over.
  const std::vector<Case> cases = {
      {"<https://a.test/2>; rel=\"next\", <https://a.test/9>; rel=\"last\"",
       Links{{"next", "https://a.test/2"}, {"last", "https://a.test/9"}}},
      {" <https://a.test/1> ; rel=\"prev\" ,<https://a.test/0>;rel=\"first\"",
       Links{{"prev", "https://a.test/1"}, {"first", "https://a.test/0"}}},
      {"", std::nullopt},
      {"<https://a.test/2>", Links{}},
      {"rel=\"next\"; <https://a.test/2>; rel=\"last\"", Links{{"next", "https://a.test/2"}}},
      {"<https://a.test/2>; type=x; rel=\"next\"", Links{{"next", "https://a.test/2"}}},
  };
  for (const auto& c : cases) EXPECT_EQ(GithubResponse::ParseLinksHeader(c.header), c.links) << c.header;
  EXPECT_THROW(GithubResponse::ParseLinksHeader("<a>; rel=\"next\", <b>; rel=\"next\""), GithubException);
}

TEST(GithubPull, ReadsTheFieldsAndRefusesAnUnknownState) {
  auto data = Lanternfold::Attributes::JsonAttrParser().ParseString(
      Pull(5, "closed", "[{\"name\":\"bug\"},{\"name\":\"ui\"}]"));
  const GithubPull pull = GithubPull::Parse(*data->AsDic());
  EXPECT_EQ(pull.Id, 1005);
  EXPECT_EQ(pull.Number, 5);
  EXPECT_EQ(pull.User.Login, "ana");
  EXPECT_EQ(pull.State, GithubPull::StateType::Closed);
  // A null body in the JSON is read as empty text.
  EXPECT_EQ(pull.Body, "");
  EXPECT_TRUE(pull.HasLabel("ui"));
  EXPECT_FALSE(pull.HasLabel("UI"));
  ASSERT_TRUE(pull.CreatedAt);
  EXPECT_EQ(*pull.CreatedAt,
            Lanternfold::Utils::DateTime(2026, 12, 30, 10, 20, 30, 0, Lanternfold::Utils::DateTimeKind::Utc));
  // Empty text, null and a missing key, in this order, all have to give no date rather than an
  // error.
  EXPECT_FALSE(pull.UpdatedAt);
  EXPECT_FALSE(pull.ClosedAt);
  EXPECT_FALSE(pull.MergedAt);
  // The offset is taken off to reach UTC, so 01:00 at +02:00 becomes 23:00 on the day before, and
  // the fraction .5 becomes 500 milliseconds.
  EXPECT_EQ(GithubPull::ParseDate("2026-12-31T01:00:00.5+02:00"),
            Lanternfold::Utils::DateTime(2026, 12, 30, 23, 0, 0, 500, Lanternfold::Utils::DateTimeKind::Utc));
  // Covers a month out of range, text that is no date, and extra characters after a valid date.
  for (const char* bad : {"2026-13-01T00:00:00Z", "yesterday", "2026-12-31T00:00:00Zjunk"})
    EXPECT_THROW(GithubPull::ParseDate(bad), Engyn::FormatError) << bad;

  Service service(1);
  // Registering the same address again replaces the page that Service set up. The first entry is
  // valid, so the test also shows that one bad entry fails the whole page.
  service.http->On(std::string(kApi) + "/repos/moss/glyphs/pulls", 200,
                   "[" + Pull(1) + "," + Pull(2, "draft") + "]");
  auto page = service.repo->GetPulls(GithubRepo::PullsQuery{});
  ASSERT_TRUE(page.IsFailed());
  EXPECT_EQ(ErrorText(page.Error()), "unknown pull request state \"draft\"");
}

TEST(GithubRepo, CollectsForwardAndBackwardByTheFilter) {
  Service service;
  auto all = service.repo->GetPulls(GithubRepo::PullsQuery{}, 1, GithubRepo::Filter());
  ASSERT_TRUE(all.IsDone());
  EXPECT_EQ(all.Value().Pulls.size(), 30u);  // a page is walked to its end
  EXPECT_EQ(all.Value().NextUrl, Url(2));
  EXPECT_FALSE(all.Value().PrevUrl);

  auto broken = service.repo->GetPulls(GithubRepo::PullsQuery{}, 10,
                                       [](const GithubPull&) { return GithubFilterResponse::Break; });
  // Break on the very first pull request keeps nothing and also drops the next address, although
  // page 1 does link to page 2.
  EXPECT_TRUE(broken.Value().Pulls.empty());
  EXPECT_FALSE(broken.Value().NextUrl);

  // Odd numbers only, 20 wanted: pages 1 and 2 (15 each), the first page's prev and the last next.
  auto odd = service.repo->GetNextPulls(Url(1), 20, [](const GithubPull& p) {
    return p.Number % 2 ? GithubFilterResponse::Include : GithubFilterResponse::Exclude;
  });
  ASSERT_TRUE(odd.IsDone());
  // Page 1 yields 15, fewer than the 20 wanted, so page 2 is read too. The total of 30 is not cut
  // back to 20.
  EXPECT_EQ(odd.Value().Pulls.size(), 30u);
  EXPECT_EQ(odd.Value().Pulls.front().Number, 1);
  EXPECT_EQ(odd.Value().Pulls.back().Number, 59);
  EXPECT_FALSE(odd.Value().PrevUrl);
  EXPECT_EQ(odd.Value().NextUrl, Url(3));

  // Backward from page 3 over two pages: page 2's pull requests come first.
  auto back = service.repo->GetPrevPulls(Url(3), 40, GithubRepo::Filter());
  ASSERT_TRUE(back.IsDone());
  const auto numbers = Numbers(back.Value());
  // Page 3 alone gives 30 of the 40 wanted, so page 2 is added. The checks at 29 and 30 look at
  // the seam, where 60 is followed by 61: the pages swap places, but the order within each stays.
  ASSERT_EQ(numbers.size(), 60u);
  EXPECT_EQ(numbers.front(), 31);
  EXPECT_EQ(numbers[29], 60);
  EXPECT_EQ(numbers[30], 61);
  EXPECT_EQ(numbers.back(), 90);
  EXPECT_EQ(back.Value().PrevUrl, Url(1));
  EXPECT_FALSE(back.Value().NextUrl);  // page 3's

  // A pending filter that answers later: the walk waits for it.
  std::vector<Pending<GithubFilterResponse>> asked;
  auto later = service.repo->GetPulls(GithubRepo::PullsQuery{}, 2, [&](const GithubPull&) {
    // The returned copy shares its state with the one kept in `asked`, so resolving the kept one
    // later answers the walk.
    asked.emplace_back();
    return asked.back();
  });
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_FALSE(later.IsDone());
  asked[0].Resolve(GithubFilterResponse::Include);
  // The second question comes only after the first is answered: pull requests are put to the
  // filter one at a time.
  ASSERT_EQ(asked.size(), 2u);
  asked[1].Resolve(GithubFilterResponse::Break);
  ASSERT_TRUE(later.IsDone());
  // Break leaves out pull request 2 but keeps what was included before it.
  EXPECT_EQ(Numbers(later.Value()), std::vector<int>{1});

  // An empty filter stays empty in its pending form instead of turning into a wrapper around
  // nothing to call.
  EXPECT_EQ(GithubRepo::PullFilterToAsync(GithubRepo::Filter()), nullptr);
  // A std::string selects the overload that takes an address; an empty one gives a failed result,
  // not an exception from the call.
  auto invalid = service.repo->GetPulls(std::string());
  EXPECT_EQ(ErrorText(invalid.Error()), "invalid url");
}

TEST(GithubRepo, AFailedPageFailsTheWholeCollection) {
  Service service(2);
  service.http->On(Url(2), 500, "{}");
  // Asking for 40 forces the walk on to the failing second page. The 30 pull requests already read
  // from page 1 are not handed out, as Value throws.
  auto pulls = service.repo->GetPulls(GithubRepo::PullsQuery{}, 40, GithubRepo::Filter());
  ASSERT_TRUE(pulls.IsFailed());
  EXPECT_THROW(pulls.Value(), GithubException);
}

TEST(GithubApi, PrefixesBarePathsAndSendsTheQueryAndToken) {
  Service service;
  service.http->On(std::string(kApi) + "/", 200, "{\"current_user_url\":\"x\"}");
  auto root = service.api->Auth(kToken);
  ASSERT_TRUE(root.IsDone());
  EXPECT_EQ(root.Value().Body->AsDic()->GetValue("current_user_url")->ToString(), "x");
  // A full address has to go out unchanged, without the prefix that the root path got.
  service.api->Request(Url(2));
  GithubRepo::PullsQuery query;
  query.State = GithubPull::StateType::Closed;
  query.Base = "main";
  query.Sort = GithubRepo::PullsQuery::SortType::LongRunning;
  query.Direction = GithubRepo::PullsQuery::DirectionType::Asc;
  // Only the address that was sent matters here, so the result is not kept.
  service.repo->GetPulls(query);
  const auto& sent = service.http->Requests();
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[0]->Url(), std::string(kApi) + "/");
  EXPECT_EQ(sent[0]->GetHeader("Authorization"), std::string("token ") + kToken);
  EXPECT_EQ(sent[1]->Url(), Url(2));
  EXPECT_EQ(
      sent[2]->Url(),
      std::string(kApi) + "/repos/moss/glyphs/pulls?state=closed&base=main&sort=long-running&direction=asc");
}

TEST(GithubClients, FailuresOfBothClientsAndTheTokenKeptOutOfLogsAndErrors) {
  // Set up before either client is used, so that the log lines of all the requests below are
  // collected.
  ScopedLogCollector log;
  std::vector<std::string> errors;

  // Over the framework's client.
  auto http = std::make_shared<FakeHttpClient>();
  HttpGithubClient httpClient(http);
  httpClient.SetAuthToken(kToken);
  // The body repeats the authorization header, as a server might, to check that it does not find
  // its way into the error text.
  http->On("https://api.test/500", 500, "{\"message\":\"Authorization: token s3cr3t-t0k3n\"}");
  http->On("https://api.test/bad", 200, "not json");
  // Three ways to fail: an error status, a body that is not JSON, and an address with no
  // registered answer.
  for (const char* path : {"/500", "/bad", "/unknown"}) {
    auto r = httpClient.Request(GithubMethodType::GET, std::string(kApi) + path, {});
    ASSERT_TRUE(r.IsFailed()) << path;
    errors.push_back(ErrorText(r.Error()));
  }
  EXPECT_EQ(errors[0], "500: HTTP error");  // the framework error as the client gave it

  // Over the engine's web request, checked every 25 ms by the scheduler.
  auto transport = std::make_shared<Engyn::FakeWebTransport>();
  Engyn::ScopedWebTransport scoped(transport);
  auto scheduler = std::make_shared<Lanternfold::Utils::FakeUpdateScheduler>();
  EngynWebRequestGithubClient engynClient(scheduler);
  engynClient.SetAuthToken(kToken);
  transport->On("https://api.test/ok",
                Engyn::FakeWebResponse{200, {{"Link", "<https://api.test/ok?page=2>; rel=\"next\""}}, "[1]"});
  transport->On("https://api.test/404", Engyn::FakeWebResponse{404, {}, "{}"});
  transport->On("https://api.test/down", Engyn::FakeWebResponse{0, {}, "", 0, "Cannot connect"});
  transport->On("https://api.test/moved",
                Engyn::FakeWebResponse{302, {{"Location", "https://elsewhere.test/x"}}, ""});
  auto ok = engynClient.Request(GithubMethodType::GET, "https://api.test/ok?old=1",
                                {{"state", "open"}, {"q", "a b"}});
  auto missing = engynClient.Request(GithubMethodType::GET, "https://api.test/404", {});
  auto down = engynClient.Request(GithubMethodType::POST, "https://api.test/down", {{"a", "1"}});
  auto moved = engynClient.Request(GithubMethodType::GET, "https://api.test/moved", {});
  auto plain = engynClient.Request(GithubMethodType::GET, "http://api.test/ok", {});
  auto loopback = engynClient.Request(GithubMethodType::GET, "http://127.0.0.1:1/ok", {});
  // Six requests were made but five are scheduled, since the plain http one is refused before it
  // is sent.
  EXPECT_EQ(scheduler->items.size(), 5u);
  EXPECT_FLOAT_EQ(scheduler->items[0].interval, 0.025f);
  EXPECT_FALSE(ok.IsDone());
  // The poll lets the transport finish the requests, and the tick then lets the client see it; in
  // the other order the check would still find them running.
  Engyn::WebRequests::Poll();
  scheduler->Tick();
  ASSERT_TRUE(ok.IsDone());
  EXPECT_EQ(ok.Value().Body->AsList()->Count(), 1);
  EXPECT_EQ(ok.Value().Links->at("next"), "https://api.test/ok?page=2");
  EXPECT_EQ(ErrorText(missing.Error()), "http error");
  EXPECT_EQ(ErrorText(down.Error()), "network error");
  // The redirect is not followed, so its 302 is reported like any other status that is not a
  // success. The loop over the sent addresses below confirms that the other host was never asked.
  EXPECT_EQ(ErrorText(moved.Error()), "http error");
  EXPECT_EQ(ErrorText(plain.Error()),
            "refused to send to http://api.test: only https, or http to this machine");
  EXPECT_TRUE(loopback.IsFailed());  // sent: nobody answers there
  EXPECT_NE(ErrorText(loopback.Error()), ErrorText(plain.Error()));
  // Each check has to take itself off the scheduler once its request is finished, the failed ones
  // included.
  EXPECT_TRUE(scheduler->items.empty());

  const auto sent = transport->Requests();
  ASSERT_EQ(sent.size(), 5u);
  // The arguments replace the query already in the address, so old=1 is gone, and the space is
  // encoded as %20.
  EXPECT_EQ(sent[0].url, "https://api.test/ok?state=open&q=a%20b");
  bool auth = false;
  for (const auto& [name, value] : sent[0].headers)
    auth |= name == "Authorization" && value == std::string("token ") + kToken;
  EXPECT_TRUE(auth);
  EXPECT_EQ(sent[2].method, "POST");
  // For a POST the arguments travel in the body as a form. Index 2 is the "down" request, the
  // third one sent.
  EXPECT_EQ(std::string(sent[2].body.begin(), sent[2].body.end()), "a=1");
  for (const auto& request : sent) EXPECT_EQ(request.url.find("elsewhere"), std::string::npos);

  // Here the token is in the error that the exception is built from, so the exception itself has
  // to keep it out of its text.
  errors.push_back(
      GithubException(Lanternfold::Base::Error(401, "Authorization: token s3cr3t-t0k3n")).what());
  for (const auto& text : errors) EXPECT_EQ(text.find(kToken), std::string::npos) << text;
  for (const auto& line : log.collector->lines) EXPECT_EQ(line.find(kToken), std::string::npos) << line;
}

TEST(GithubClients, WithoutASchedulerTheClientsOwnUpdateChecks) {
  auto transport = std::make_shared<Engyn::FakeWebTransport>();
  Engyn::ScopedWebTransport scoped(transport);
  transport->On("https://api.test/", Engyn::FakeWebResponse{200, {}, "{}", 2});
  GithubApi api;
  api.SetUriPrefix(kApi);
  auto root = api.Auth(kToken);
  // The cast is valid only because a GithubApi built without a client makes an
  // EngynWebRequestGithubClient.
  auto& client = static_cast<EngynWebRequestGithubClient&>(*api.Client());
  // Does by hand what a scheduler would: poll, then check. The limit of five rounds makes an
  // answer that never comes fail the assertion below instead of looping forever.
  for (int frame = 0; frame < 5 && !root.IsDone(); ++frame) {
    Engyn::WebRequests::Poll();
    client.Update();
  }
  ASSERT_TRUE(root.IsDone());
  EXPECT_FALSE(root.IsFailed());
}
