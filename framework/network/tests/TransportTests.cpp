// The engine web-request transport against the local back end over real loopback, and the
// installer's decorators (retry, offline) and proxy setup.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/dependency/DependencyContainer.hpp"
#include "framework/hardware/INetworkInfo.hpp"
#include "framework/network/CertificatePinSettings.hpp"
#include "framework/network/Certificates.hpp"
#include "framework/network/CurlHttpClient.hpp"
#include "framework/network/EngynWebRequestHttpClient.hpp"
#include "framework/network/FakeSessionWatcher.hpp"
#include "framework/network/FakeYieldHttpClient.hpp"
#include "framework/network/HttpClientInstaller.hpp"
#include "framework/network/HttpClientOfflineDecorator.hpp"
#include "framework/network/HttpEncoding.hpp"
#include "framework/network/RetryHttpClient.hpp"
#include "framework/network/tests/backend/DictionaryRoute.hpp"
#include "framework/network/tests/backend/LocalBackend.hpp"
#include "framework/utils/Base64.hpp"
#include "framework/utils/FrameCoroutineRunner.hpp"
#include "platform/engyn/assets/ScriptableObject.hpp"
#include "platform/engyn/net/CurlTransport.hpp"
#include "platform/engyn/net/WebRequests.hpp"
#include "platform/engyn/testing/LocalHttpServer.hpp"
#include "platform/engyn/testing/TempFolder.hpp"

namespace {

using namespace Lanternfold::Network;
using Lanternfold::Network::Testing::BackendReply;
using Lanternfold::Network::Testing::BackendRequest;
using Lanternfold::Network::Testing::LocalBackend;
using Bytes = std::vector<uint8_t>;

std::string Text(const std::optional<Bytes>& bytes) {
  return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("<none>");
}

// Leaves the status at its default. A non-empty encoding asks the back end to encode the body and
// name it in the header; a test that wants a false header sets it by hand instead.
BackendReply Ok(std::string body, std::string encoding = {}) {
  BackendReply r;
  r.body = std::move(body);
  r.encoding = std::move(encoding);
  return r;
}

// Member order matters: the scoped transport needs the transport, and the client needs the runner,
// so each is declared after what its initialiser uses. Tests drive time themselves through the
// runner, with no engine loop behind it.
struct Loopback : testing::Test {
  std::shared_ptr<Engyn::CurlTransport> transport = std::make_shared<Engyn::CurlTransport>();
  Engyn::ScopedWebTransport scoped{transport};
  std::shared_ptr<Lanternfold::Utils::FrameCoroutineRunner> runner =
      std::make_shared<Lanternfold::Utils::FrameCoroutineRunner>();
  std::shared_ptr<EngynWebRequestHttpClient> client = std::make_shared<EngynWebRequestHttpClient>(runner);

  ~Loopback() override { client->Dispose(); }

  static std::shared_ptr<HttpRequest> Post(const std::string& url, float timeout = 5) {
    auto request = std::make_shared<HttpRequest>(url, HttpRequest::MethodType::POST);
    request->SetTimeout(timeout);
    return request;
  }

  // Frames until every answer came; each frame waits for network activity, never a fixed time.
  std::vector<std::shared_ptr<HttpResponse>> SendAll(
      IHttpClient& c, const std::vector<std::shared_ptr<HttpRequest>>& requests) {
    // One slot per request, sized before sending, so that a callback can fill its slot by index in
    // whatever order the answers come. A null slot means not answered yet.
    std::vector<std::shared_ptr<HttpResponse>> answers(requests.size());
    for (size_t i = 0; i < requests.size(); ++i)
      c.Send(requests[i], [&answers, i](const std::shared_ptr<HttpResponse>& r) { answers[i] = r; });
    // The bound turns an answer that never comes into a null slot instead of a hanging test, which
    // is why callers assert the answer before using it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::any_of(answers.begin(), answers.end(), [](auto& a) { return !a; }) &&
           std::chrono::steady_clock::now() < deadline) {
      // Both steps are needed on each turn: the frame advances the client's coroutines, and the
      // poll gives the transport up to 20 ms to move data.
      runner->Frame();
      transport->PollFor(std::chrono::milliseconds(20));
    }
    return answers;
  }
  std::shared_ptr<HttpResponse> SendOne(IHttpClient& c, std::shared_ptr<HttpRequest> request) {
    return SendAll(c, {std::move(request)})[0];
  }
  std::shared_ptr<HttpResponse> SendOne(std::shared_ptr<HttpRequest> request) {
    return SendOne(*client, std::move(request));
  }
};

TEST_F(Loopback, AnswersInEveryEncodingAreDecodedAndErrorsAreAnswers) {
  LocalBackend backend;
  backend.AddRoute("echo", [](const BackendRequest& r) {
    // The form field picks the encoding of the reply. It is looked up first because at() throws
    // for a missing key, and the plain case sends no such field.
    const std::string encoding = r.form.contains("encoding") ? r.form.at("encoding") : "";
    return Ok("hello " + r.form.at("name"), encoding);
  });
  struct Case {
    std::string encoding;
  };
  for (const Case& c : std::vector<Case>{{""}, {"gzip"}, {"deflate"}, {"lz4"}}) {
    SCOPED_TRACE("encoding " + c.encoding);
    auto request = Post(backend.Url("1", "2", "echo?session_id=s1"));
    request->AddBodyParam("name", "moss");
    if (!c.encoding.empty()) request->AddBodyParam("encoding", c.encoding);
    // The request is gzipped in all four cases, so its encoding is tested apart from that of the
    // answer.
    request->SetBodyEncoding("gzip");
    auto answer = SendOne(request);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->StatusCode(), 200);
    EXPECT_FALSE(answer->GetError().HasError());
    EXPECT_EQ(Text(answer->Body()), "hello moss");
    // The header still names the encoding although Body() has already been decoded; a reader must
    // not decode it a second time.
    EXPECT_EQ(answer->GetHeader("Content-Encoding").value_or(""), c.encoding);
  }
  // A copy taken before the two failing requests below, so the count stays at one entry per
  // encoding.
  const auto log = backend.Log();
  ASSERT_EQ(log.size(), 4u);
  EXPECT_EQ(log[0].Header("Content-Encoding"), "gzip") << "the request body went encoded";
  EXPECT_EQ(log[0].form.at("name"), "moss") << "and the back end decoded it";
  EXPECT_EQ(log[0].userId, "1");
  EXPECT_EQ(log[0].deviceId, "2");
  EXPECT_EQ(log[0].queryParams.at("session_id"), "s1");

  // Carries a session so that the request gets as far as the route lookup; without one the answer
  // would be 401, as the next request shows.
  auto missing = SendOne(Post(backend.Url("1", "2", "no/route?session_id=s1")));
  EXPECT_EQ(missing->StatusCode(), 404);
  EXPECT_EQ(missing->GetError().Code, 404);
  EXPECT_EQ(missing->GetError().Msg, "http error");

  auto noSession = SendOne(Post(backend.Url("1", "2", "echo")));
  EXPECT_EQ(noSession->StatusCode(), 401) << "every path but the login needs a session";
}

TEST_F(Loopback, ABodyThatDoesNotDecodeIsKeptRaw) {
  LocalBackend backend;
  // Plain bytes under a gzip header: the reply names no encoding to the back end, which therefore
  // sends the text as it is, and the client's decoding fails.
  BackendReply bad = Ok("not gzip at all");
  bad.headers = {{"Content-Encoding", "gzip"}};
  backend.Script("bad", bad);
  // Scripted replies are served without a session, unlike a route added with AddRoute.
  auto answer = SendOne(Post(backend.Url("1", "2", "bad")));
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->StatusCode(), 200);
  // A failed decode is not an error to the caller: the status stays 200 and Body() falls back to
  // the original bytes.
  EXPECT_EQ(Text(answer->Body()), "not gzip at all");
  EXPECT_EQ(Text(answer->OriginalBody()), "not gzip at all");
}

// Failures below HTTP still reach the callback as responses with a status: 408 for a timeout and
// 475 for a refused, dropped or oversized transfer. Callers therefore need no second path for
// errors.
TEST_F(Loopback, TransportFailuresAreAnswers) {
  LocalBackend backend;
  BackendReply silent;
  silent.neverAnswer = true;
  backend.Script("silent", silent);
  BackendReply dropped;
  dropped.dropConnection = true;
  backend.Script("dropped", dropped);
  BackendReply large = Ok(std::string(4096, 'x'));
  backend.Script("large", large);

  const std::string refused =
      "http://127.0.0.1:" + std::to_string(Engyn::Testing::ClosedPort()) + "/api/v3/1/2/x";
  EXPECT_EQ(SendOne(Post(refused))->StatusCode(), 475);
  // A short timeout of its own, well inside the bound of SendAll, so that the request's limit ends
  // the wait and not the test's.
  EXPECT_EQ(SendOne(Post(backend.Url("1", "2", "silent"), 0.2f))->StatusCode(), 408);
  EXPECT_EQ(SendOne(Post(backend.Url("1", "2", "dropped")))->StatusCode(), 475);

  // Set after the other sends; 4096 bytes against a bound of 1024 makes the transfer fail as a
  // whole, with no original body kept.
  client->SetMaxBodySize(1024);
  auto tooLarge = SendOne(Post(backend.Url("1", "2", "large")));
  EXPECT_EQ(tooLarge->StatusCode(), 475) << "a body past the bound is a failure, never a half body";
  EXPECT_FALSE(tooLarge->OriginalBody().has_value());
}

TEST_F(Loopback, ARedirectIsTheAnswerAndIsNotFollowed) {
  // Answers whatever reaches it, so a client that followed the redirect would be noticed twice: by
  // the entry in Seen() and by a status other than 302.
  Engyn::Testing::LocalHttpServer other(
      [](const Engyn::Testing::HttpExchange&) { return Engyn::Testing::HttpReply{}; });
  LocalBackend backend;
  BackendReply redirect;
  redirect.status = 302;
  redirect.reason = "Found";
  redirect.headers = {{"Location", other.Url("/stolen")}};
  backend.Script("moved", redirect);
  auto answer = SendOne(Post(backend.Url("1", "2", "moved?session_id=secret")));
  EXPECT_EQ(answer->StatusCode(), 302);
  EXPECT_TRUE(other.Seen().empty()) << "the session must not travel to another host";
}

TEST_F(Loopback, TheProxyIsTheRequestsOwnAndLoopbackNeverUsesIt) {
  // Nothing listens on this port, so a request that really went through the proxy would fail.
  // Getting the body proves a direct connection.
  const std::string closedProxy = "http://127.0.0.1:" + std::to_string(Engyn::Testing::ClosedPort());
  const char* previous = std::getenv("http_proxy");
  // Copied at once, because the pointer from getenv may no longer be valid after setenv changes
  // the variable.
  const std::string kept = previous ? previous : "";
  ::setenv("http_proxy", closedProxy.c_str(), 1);
  LocalBackend backend;
  backend.Script("a", Ok("direct"));
  backend.Script("b", Ok("bypassed"));
  auto direct = Post(backend.Url("1", "2", "a"));
  // An empty proxy on the request must win over the environment variable set above.
  direct->SetProxy("");
  EXPECT_EQ(Text(SendOne(direct)->Body()), "direct");
  auto viaProxy = Post(backend.Url("1", "2", "b"));
  // Here the request itself names the dead proxy, and the loopback address is still reached
  // directly.
  viaProxy->SetProxy(closedProxy);
  EXPECT_EQ(Text(SendOne(viaProxy)->Body()), "bypassed");
  // The environment belongs to the whole process, so later tests must find it as it was, including
  // not set at all.
  if (previous)
    ::setenv("http_proxy", kept.c_str(), 1);
  else
    ::unsetenv("http_proxy");
}

// TLS with the fixture's own certificate as the only trusted root.
struct TlsLoopback : Loopback {
  // Serves both sides: its context runs the server and its PEM is the root the client's transport
  // trusts.
  Engyn::Testing::TestCertificate certificate;
  Engyn::Ref<CertificatePinSettings> pins = Engyn::ScriptableObject::Create<CertificatePinSettings>();

  // The base class has already installed a plain transport. This one replaces it both in the
  // fixture, which polls it, and in WebRequests, which sends with it; changing only one would
  // leave requests unpolled.
  TlsLoopback() {
    transport = std::make_shared<Engyn::CurlTransport>(Engyn::CurlTransportOptions{certificate.pem});
    Engyn::WebRequests::SetTransport(transport);
    CertificatePinSettings::SetInstance(pins);
  }
  // Takes the pins out of the shared instance so that later tests don't check against this
  // fixture's table.
  ~TlsLoopback() override { CertificatePinSettings::SetInstance(nullptr); }

  // Builds an entry the way the pin table stores it: hash the certificate's public key, scramble
  // the hash with the table's key, then write it as Base64.
  std::string PinOf(const Bytes& der, const std::string& key) {
    return Lanternfold::Utils::Base64::Encode(
        Certificates::ScramblePin(Certificates::ComputeCertificateHash(der), key));
  }
};

// Pins are looked up under the client's configured set first and under "basegame" when that set
// has no entry. A pin that doesn't match gives 476 even though the chain is trusted.
TEST_F(TlsLoopback, ThePinOfTheSetDecides) {
  LocalBackend backend(certificate.serverContext);
  backend.AddRoute("user/login", [](const BackendRequest&) { return Ok("welcome"); });
  // A second certificate with a different key, used only to make pins that can't match the
  // server's.
  Engyn::Testing::TestCertificate stranger;
  struct Case {
    std::string what;
    std::vector<CertificatePin> table;
    int status;
  };
  // The client is set to "mine" throughout. In the first two cases that set has no entry, so
  // "basegame" decides; in the third the matching entry for "mine" outweighs a "basegame" pin that
  // would fail.
  const std::vector<Case> cases = {
      {"the fixture key pinned", {{"basegame", PinOf(certificate.der, pins->Key)}}, 200},
      {"another key pinned", {{"basegame", PinOf(stranger.der, pins->Key)}}, 476},
      {"the set's own entry wins over basegame",
       {{"basegame", PinOf(stranger.der, pins->Key)}, {"mine", PinOf(certificate.der, pins->Key)}},
       200},
      {"no entry: the chain check alone", {}, 200},
  };
  client->SetConfig("mine");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The table is swapped under the same client, so each request has to be judged by the pins in
    // place when it is made.
    pins->Pins = c.table;
    auto answer = SendOne(Post(backend.Url("1", "2", "user/login")));
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->StatusCode(), c.status);
  }
}

TEST_F(TlsLoopback, WithoutAPinTheSystemRootsDoNotTrustTheFixture) {
  LocalBackend backend(certificate.serverContext);
  backend.AddRoute("user/login", [](const BackendRequest&) { return Ok("welcome"); });
  // Default options carry no extra root, so the fixture's certificate is unknown to the chain
  // check. As in the constructor, both the member and the shared transport are replaced.
  transport = std::make_shared<Engyn::CurlTransport>();
  Engyn::WebRequests::SetTransport(transport);
  client->SetConfig("basegame");
  auto answer = SendOne(Post(backend.Url("1", "2", "user/login")));
  // Either code is accepted for the refused handshake; what matters is that the empty log below
  // shows no request got through.
  EXPECT_TRUE(answer->StatusCode() == 475 || answer->StatusCode() == 476) << answer->StatusCode();
  EXPECT_TRUE(backend.Log().empty());
}

TEST_F(Loopback, TheLocalBackendChecksWhatComesIn) {
  LocalBackend backend;
  backend.AddRoute("user/login", [](const BackendRequest&) { return Ok("in"); });
  // The last argument lets the route answer GET; without it a route takes POST only, which the 405
  // case relies on.
  backend.AddRoute(
      "definitions", [](const BackendRequest&) { return Ok("defs"); }, true);
  struct Case {
    std::string what;
    HttpRequest::MethodType method;
    std::string path;
    int status;
  };
  const std::vector<Case> cases = {
      {"the login needs no session", HttpRequest::MethodType::POST, "user/login", 200},
      {"a GET where the route allows it", HttpRequest::MethodType::GET, "definitions?session_id=s", 200},
      {"a GET elsewhere", HttpRequest::MethodType::GET, "user/login", 405},
      {"outside the API", HttpRequest::MethodType::POST, "", 404},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // An empty path stands for an address outside the API prefix, which Url() can't produce.
    auto request = Post(c.path.empty() ? backend.BaseUrl() + "/x" : backend.Url("1", "2", c.path));
    request->SetMethod(c.method);
    EXPECT_EQ(SendOne(request)->StatusCode(), c.status);
  }
  // Both %20 and + read as a space, a name without an equals sign gets an empty value, an empty
  // name is kept, and an escape that isn't hexadecimal stays as written.
  EXPECT_EQ(
      LocalBackend::ParseForm("a=1&b=x%20y+z&c&=v&d=%zz"),
      (std::map<std::string, std::string>{{"", "v"}, {"a", "1"}, {"b", "x y z"}, {"c", ""}, {"d", "%zz"}}));
}

TEST_F(Loopback, TheDictionaryAnswersTheAskedWordsItKnowsWithASession) {
  using Lanternfold::Network::Testing::DictionaryRoute;
  LocalBackend backend;
  // The entries hold an ampersand, a quote and a backslash to exercise the URL escaping on the way
  // in and the JSON escaping on the way out.
  DictionaryRoute route(backend, {{"CAT", "an animal"}, {"R&B", "music"}, {"Q\"T", "a \\ quote"}});
  const std::string path = std::string(DictionaryRoute::Path) + "?language=en";
  auto ask = [&](const std::string& query, HttpRequest::MethodType method = HttpRequest::MethodType::GET) {
    auto request = Post(backend.Url("1", "2", path + query));
    // Post() builds a POST, so the method is changed here to the GET that the route is normally
    // asked with.
    request->SetMethod(method);
    return SendOne(request);
  };
  // The ampersand and the quote are sent as %26 and %22; a bare ampersand would cut the word R&B
  // in two.
  auto answer = ask("&words[]=CAT&words[]=R%26B&words[]=DOG&words[]=Q%22T&session_id=s");
  EXPECT_EQ(answer->StatusCode(), 200);
  // The answer follows the order asked: Q"T comes after R&B, though sorting would put it first.
  EXPECT_EQ(Text(answer->Body()), R"({"CAT":"an animal","R&B":"music","Q\"T":"a \\ quote"})")
      << "an unknown word is left out";
  // Words() gives the list as it was asked, so DOG is there although the answer leaves it out.
  EXPECT_EQ(DictionaryRoute::Words(backend.Log().back()),
            (std::vector<std::string>{"CAT", "R&B", "DOG", "Q\"T"}));
  EXPECT_EQ(ask("&words[]=CAT")->StatusCode(), 401) << "no session";
  // Asking for no words is not an error and gives an empty object.
  EXPECT_EQ(Text(ask("&session_id=s")->Body()), "{}");

  // Its file: an object of texts, else the start fails naming it.
  Engyn::Testing::TempFolder folder{"mg_definitions"};
  // Each call overwrites the same file. The temporary stream closes at the end of its statement,
  // so the text is on disk before the path is returned.
  auto write = [&](const std::string& text) {
    std::ofstream(folder.Path() / DictionaryRoute::FileName, std::ios::binary) << text;
    return folder.Path() / DictionaryRoute::FileName;
  };
  // An empty definition is a valid entry and is kept, not treated as missing.
  EXPECT_EQ(DictionaryRoute::ReadDefinitions(write(R"({"CAT":"an animal","EMPTY":""})")),
            (std::map<std::string, std::string>{{"CAT", "an animal"}, {"EMPTY", ""}}));
  // An array at the top, a cut-off object, and values that are an object or an array: each must be
  // refused instead of being partly loaded.
  for (const std::string bad : {"[1]", "{\"CAT\":", "{\"CAT\":{\"x\":1}}", "{\"CAT\":[\"a\"]}"}) {
    SCOPED_TRACE(bad);
    const auto file = write(bad);
    try {
      (void)DictionaryRoute::ReadDefinitions(file);
      ADD_FAILURE() << "taken";
    } catch (const std::exception& e) {
      EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
    }
  }
  // A missing file fails too, rather than starting with an empty dictionary.
  EXPECT_THROW((void)DictionaryRoute::ReadDefinitions(folder.Path() / "missing.json"), std::exception);
}

TEST(Certificates, TheHashIsOfThePublicKeyAndBytesThatAreNoCertificateGiveNone) {
  Engyn::Testing::TestCertificate a, b;
  const std::string hash = Certificates::ComputeCertificateHash(a.der);
  // Base64 writes 4 characters for each 3 bytes begun, so 32 bytes give 11 × 4 = 44.
  EXPECT_EQ(hash.size(), 44u) << "Base64 of 32 bytes";
  EXPECT_NE(hash, Certificates::ComputeCertificateHash(b.der));
  EXPECT_EQ(Certificates::ComputeCertificateHash(Bytes{1, 2, 3}), "");
  // Half a certificate starts like a real one, so this covers a parse that fails midway and not
  // just at the first byte.
  Bytes cut(a.der.begin(), a.der.begin() + a.der.size() / 2);
  EXPECT_EQ(Certificates::ComputeCertificateHash(cut), "");
  auto pins = Engyn::ScriptableObject::Create<CertificatePinSettings>();
  // False stands for no entry as well as for no match. A caller that wants an empty table to mean
  // the chain check alone has to tell the two apart itself.
  EXPECT_FALSE(Certificates::CheckPinnedCertificate(a.der, "basegame", *pins))
      << "an empty table pins nothing";
  pins->Pins = {{"basegame", Lanternfold::Utils::Base64::Encode(Certificates::ScramblePin(hash, pins->Key))}};
  // The name "unknown set" has no entry, so the "basegame" pin is used, and it matches certificate
  // a but not b.
  EXPECT_TRUE(Certificates::CheckPinnedCertificate(a.der, "unknown set", *pins)) << "falls back to basegame";
  EXPECT_FALSE(Certificates::CheckPinnedCertificate(b.der, "basegame", *pins));
}

// Answers from a script, for the decorators.
struct Scripted : testing::Test {
  std::shared_ptr<Lanternfold::Utils::FrameCoroutineRunner> runner =
      std::make_shared<Lanternfold::Utils::FrameCoroutineRunner>();
  std::shared_ptr<FakeYieldHttpClient> inner = std::make_shared<FakeYieldHttpClient>(runner);
  std::vector<int> script;
  // Counts the sends and is also the position in the script, so a test with several cases must set
  // it back to 0 for each.
  size_t sent = 0;

  Scripted() {
    inner->Respond = [this](const HttpRequest&) {
      // Sends past the end of the script get 200, so an empty script means a back end that is
      // always well.
      const int status = sent < script.size() ? script[sent] : 200;
      ++sent;
      return std::make_shared<HttpResponse>(status);
    };
  }
  std::shared_ptr<HttpResponse> Run(IHttpClient& c) {
    std::shared_ptr<HttpResponse> answer;
    int calls = 0;
    c.Send(std::make_shared<HttpRequest>("http://backend.test/api/v3/1/2/x"),
           [&](const std::shared_ptr<HttpResponse>& r) {
             answer = r;
             ++calls;
           });
    // Stops at the first answer or after 50 frames; an answer that never comes is returned as
    // null.
    for (int frame = 0; frame < 50 && !answer; ++frame) runner->Frame();
    // Extra frames after the answer give a second callback the chance to show itself, since a
    // request must be answered at most once.
    for (int frame = 0; frame < 5; ++frame) runner->Frame();
    EXPECT_LE(calls, 1);
    return answer;
  }
};

TEST_F(Scripted, RetrySendsAgainAtOnceOnlyWhileWorthIt) {
  struct Case {
    std::vector<int> script;
    size_t sends;
    int delivered;
  };
  // 503, 475, 408 and 477 are sent again and 404 is not. Sending stops after four in all: the
  // third case scripts five failures, but the fourth one is delivered. In the last case, 408 and
  // 477 use two sends and the third gets 200.
  const std::vector<Case> cases = {
      {{503, 503, 503, 200}, 4, 200},
      {{404}, 1, 404},
      {{475, 475, 475, 475, 475}, 4, 475},
      {{408, 477, 200}, 3, 200},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.script));
    script = c.script;
    sent = 0;
    // A new decorator for each case, so that no retry count carries over from the one before.
    RetryHttpClient retry(inner);
    int failed = 0;
    retry.RetryFailed = [&](const std::shared_ptr<HttpRequest>&, const std::shared_ptr<HttpResponse>&) {
      ++failed;
    };
    auto answer = Run(retry);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->StatusCode(), c.delivered);
    EXPECT_EQ(sent, c.sends);
    // The handler is told once when the sends reach four, so the first case counts as failed
    // although its fourth answer is 200.
    EXPECT_EQ(failed, c.sends == 4 ? 1 : 0) << "told after the fourth answer, whatever it is";
  }
}

TEST_F(Scripted, OfflineTheDefaultClientAnswersItselfBeforeSendReturns) {
  auto watcher = std::make_shared<Lanternfold::Connectivity::FakeSessionWatcher>();
  HttpClientOfflineDecorator offline(inner);
  offline.SessionWatcher = watcher;
  watcher->SetSession(Lanternfold::Connectivity::SessionMode::Offline);
  std::shared_ptr<HttpResponse> answer;
  // The callback runs inside Send while offline, so callers must be ready for an answer before
  // they hold the return value, which is null here.
  auto connection = offline.Send(std::make_shared<HttpRequest>("http://backend.test/x"),
                                 [&](const std::shared_ptr<HttpResponse>& r) { answer = r; });
  ASSERT_TRUE(answer) << "before Send returned";
  EXPECT_EQ(connection, nullptr);
  // The 477 is only in the error, and the status stays 0. As a status, 477 would be retried, as
  // the scripted retry cases show; this answer is not recoverable.
  EXPECT_EQ(answer->StatusCode(), 0);
  EXPECT_EQ(answer->GetError().Code, 477);
  EXPECT_EQ(answer->GetError().Msg, "Offline Session");
  EXPECT_FALSE(answer->HasRecoverableError()) << "a retry inside never sees it";
  // Without a callback there is nobody to tell, and Send must still return cleanly.
  EXPECT_EQ(offline.Send(std::make_shared<HttpRequest>("http://backend.test/x"), nullptr), nullptr);
  // Gives a request that was queued by mistake the frames it would need to start.
  for (int frame = 0; frame < 5; ++frame) runner->Frame();
  EXPECT_TRUE(inner->Started().empty()) << "nothing sent";

  // The session is looked at on each Send, so the same decorator passes requests on as soon as the
  // watcher is online.
  watcher->SetSession(Lanternfold::Connectivity::SessionMode::Online);
  EXPECT_EQ(Run(offline)->StatusCode(), 200);
  EXPECT_EQ(sent, 1u);

  // The watcher's services send through this client: disposed, it lets the watcher go.
  offline.Dispose();
  EXPECT_EQ(offline.SessionWatcher, nullptr);
  // Only the test's own pointer is left. Were the decorator to keep its share, the client and the
  // watcher's services could hold each other alive.
  EXPECT_EQ(watcher.use_count(), 1);
}

class FakeNetworkInfo : public Engyn::Object, public Lanternfold::Hardware::INetworkInfo {
 public:
  Lanternfold::Hardware::INetworkInfoStatus Connectivity() override { return {}; }
  // Returns the public field, so a test can change the device's proxy between requests.
  std::optional<std::string> Proxy() override { return proxy; }
  std::optional<std::string> IpAddress() override { return std::nullopt; }
  std::optional<std::string> proxy;
};

// Builds the clients as the installer does, but from the fixture's runner, network and watcher, so
// that SendOne can drive what the container hands out.
struct Installed : Loopback {
  std::shared_ptr<FakeNetworkInfo> network = std::make_shared<FakeNetworkInfo>();
  std::shared_ptr<Lanternfold::Connectivity::FakeSessionWatcher> watcher =
      std::make_shared<Lanternfold::Connectivity::FakeSessionWatcher>();
  Lanternfold::Dependency::DependencyContainer container;
  Engyn::Ref<HttpClientInstaller> installer = Engyn::ScriptableObject::Create<HttpClientInstaller>();

  // The services are bound before the installer runs, as its clients are made from them. Other
  // settings must be changed before this call, since the bindings are made from the settings here.
  void Install(bool retry) {
    installer->Settings.EnableRetry = retry;
    container.Bind<Lanternfold::Utils::ICoroutineRunner>().ToInstance(runner);
    container.Bind<Lanternfold::Hardware::INetworkInfo>().ToInstance(network);
    container.Bind<Lanternfold::Connectivity::ISessionWatcher>().ToInstance(watcher);
    installer->InstallBindings(container);
    installer->Initialize(container);
  }
};

TEST_F(Installed, TheDefaultClientIsDecoratedAndTheUnsafeOneIsABareTransportOfItsOwn) {
  Install(false);
  auto def = container.Resolve<IHttpClient>();
  auto unsafe = container.Resolve<IHttpClient>(std::string("unsafe"));
  // The casts peel the decorators off one by one, from the outside in, to show the order they were
  // applied in.
  auto* offline = dynamic_cast<HttpClientOfflineDecorator*>(def.get());
  ASSERT_TRUE(offline);
  // This local name hides the fixture's transport inside the test; SendOne still polls the
  // fixture's own.
  auto* transport = dynamic_cast<EngynWebRequestHttpClient*>(offline->Inner().get());
  ASSERT_TRUE(transport) << "no retry by default";
  EXPECT_TRUE(dynamic_cast<EngynWebRequestHttpClient*>(unsafe.get()));
  // The cast gives both pointers the same interface type, so the comparison tells whether they are
  // one object.
  EXPECT_NE(static_cast<IHttpClient*>(transport), unsafe.get());
  EXPECT_EQ(transport->Config(), "basegame");
  EXPECT_EQ(offline->SessionWatcher, watcher);
  EXPECT_FALSE(HttpClientInstaller::IsCurlSupported()) << "the desktop takes the engine's transport";

  LocalBackend backend;
  BackendReply busy;
  busy.status = 503;
  busy.reason = "Busy";
  backend.Script("x", busy);
  EXPECT_EQ(SendOne(*def, Post(backend.Url("1", "2", "x")))->StatusCode(), 503);
  EXPECT_EQ(backend.Log().size(), 1u) << "no retry by default: one send";
  backend.ClearLog();
  backend.Script("x", Ok("a"));
  watcher->SetSession(Lanternfold::Connectivity::SessionMode::Offline);
  // Offline the request never leaves, so the scripted "a" is still waiting when the unsafe client
  // asks for it below.
  EXPECT_EQ(SendOne(*def, Post(backend.Url("1", "2", "x")))->GetError().Code, 477);
  EXPECT_TRUE(backend.Log().empty());
  EXPECT_EQ(Text(SendOne(*unsafe, Post(backend.Url("1", "2", "x")))->Body()), "a") << "unsafe still sends";
  // The unsafe client is not inside the default one, so each has to be disposed separately.
  unsafe->Dispose();
  def->Dispose();
}

TEST_F(Installed, TheDebugSettingBindsTheNativeTransportAndItsBodyBound) {
  // Both settings are turned on to show which one is preferred; the body bound of 16 lets a short
  // reply through and stops one of 64 bytes.
  installer->Settings.ForceNative = true;
  installer->Settings.ForceManaged = true;
  installer->Settings.MaxBodySize = 16;
  Install(false);
  auto* offline = dynamic_cast<HttpClientOfflineDecorator*>(container.Resolve<IHttpClient>().get());
  ASSERT_TRUE(offline);
  auto* native = dynamic_cast<CurlHttpClient*>(offline->Inner().get());
  ASSERT_TRUE(native) << "the debug setting wins over ForceManaged";
  EXPECT_EQ(native->MaxBodySize(), 16u);
  auto unsafe = container.Resolve<IHttpClient>(std::string("unsafe"));
  EXPECT_TRUE(dynamic_cast<CurlHttpClient*>(unsafe.get()));

  LocalBackend backend;
  backend.Script("x", Ok("short"));
  backend.Script("y", Ok(std::string(64, 'x')));
  // Sent through the unsafe client, which is built on the native transport too, so the bound
  // applies without any decorator in between.
  auto shortAnswer = SendOne(*unsafe, Post(backend.Url("1", "2", "x")));
  EXPECT_EQ(Text(shortAnswer->Body()), "short")
      << shortAnswer->StatusCode() << " " << shortAnswer->GetError().Msg;
  EXPECT_TRUE(SendOne(*unsafe, Post(backend.Url("1", "2", "y")))->HasError()) << "past the bound";
  unsafe->Dispose();
  offline->Dispose();
  // The bound is set on the plugin and not on one client, so it is put back for the tests that
  // follow.
  Engyn::Plugins::SetCurlMaxBodySize(CurlHttpClient::DefaultMaxBodySize);
}

// Offline outside and retry inside: an offline answer is given before the retry is reached, so it
// is not sent again.
TEST_F(Installed, RetryIsInsideTheOfflineDecoratorWhenEnabled) {
  Install(true);
  auto* offline = dynamic_cast<HttpClientOfflineDecorator*>(container.Resolve<IHttpClient>().get());
  ASSERT_TRUE(offline);
  auto* retry = dynamic_cast<RetryHttpClient*>(offline->Inner().get());
  ASSERT_TRUE(retry);
  EXPECT_EQ(retry->MaxRetries, 2);
  EXPECT_TRUE(dynamic_cast<EngynWebRequestHttpClient*>(retry->Inner().get()));

  LocalBackend backend;
  // Each Script call queues one more reply for the path, so the client meets three 503 answers and
  // then the good one.
  for (int i = 0; i < 3; ++i) {
    BackendReply busy;
    busy.status = 503;
    busy.reason = "Busy";
    backend.Script("x", busy);
  }
  backend.Script("x", Ok("at last"));
  auto answer = SendOne(*container.Resolve<IHttpClient>(), Post(backend.Url("1", "2", "x")));
  EXPECT_EQ(Text(answer->Body()), "at last");
  // Three failures and the success are four sends, which is as far as the retry goes with its
  // default setting.
  EXPECT_EQ(backend.Log().size(), 4u);
  container.Resolve<IHttpClient>()->Dispose();
}

// Another installer's decorator at the same priority wraps what the HTTP installer made.
class CountingClient : public Engyn::Object, public IHttpClient {
 public:
  explicit CountingClient(std::shared_ptr<IHttpClient> inner) : Inner(std::move(inner)) {}
  std::shared_ptr<IHttpConnection> Send(std::shared_ptr<HttpRequest> request,
                                        HttpResponseDelegate del) override {
    ++Sends;
    return Inner->Send(std::move(request), std::move(del));
  }
  void Dispose() override { Inner->Dispose(); }
  std::shared_ptr<IHttpClient> Inner;
  int Sends = 0;
};

TEST_F(Installed, ALaterDecoratorOfTheSamePriorityWrapsTheOfflineOne) {
  Install(false);
  // Registered after the installer's own decorator, so it ends up outermost and finds the offline
  // decorator as its inner client.
  container.Decorate<IHttpClient>().WithMethod(
      [](Lanternfold::Dependency::IResolutionContainer&, std::shared_ptr<IHttpClient> inner) {
        return std::make_shared<CountingClient>(std::move(inner));
      });
  auto* counting = dynamic_cast<CountingClient*>(container.Resolve<IHttpClient>().get());
  ASSERT_TRUE(counting);
  EXPECT_TRUE(dynamic_cast<HttpClientOfflineDecorator*>(counting->Inner.get()));
  EXPECT_TRUE(
      dynamic_cast<EngynWebRequestHttpClient*>(container.Resolve<IHttpClient>(std::string("unsafe")).get()))
      << "only the untagged client is decorated";
}

TEST_F(Installed, RequestsTakeTheDevicesProxyUnlessTheySetOne) {
  Install(false);
  struct Case {
    std::optional<std::string> device;
    std::string own;
    std::string sent;
  };
  const std::vector<Case> cases = {
      {std::nullopt, "", ""},
      {"http://proxy.test:3128", "", "http://proxy.test:3128"},
      {"http://proxy.test:3128", "http://mine.test:1", "http://mine.test:1"},
  };
  // OnRequestSetup is called directly, with nothing sent. An empty proxy on the request counts as
  // not set and takes the device's, which is asked for each time; one the request names is kept.
  for (const auto& c : cases) {
    network->proxy = c.device;
    HttpRequest request("http://backend.test/x");
    request.SetProxy(c.own);
    installer->OnRequestSetup(request);
    EXPECT_EQ(request.Proxy(), c.sent);
  }
}

}  // namespace
