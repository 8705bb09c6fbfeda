/*
 * Covers the request and response objects, the codecs, two HTTP clients that need no network, and
 * the choice of a back end environment. A request goes into a client's Send, and the answer comes
 * back as a shared HttpResponse through a callback, either during Send or on a later Update.
 * Responses keep the raw body and decode it when Body is called, so encoding errors surface there.
 * The environment tests pair a list of environments with a storage object that names the default
 * and the selected one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/network/BackendEnvironment.hpp"
#include "framework/network/FakeHttpClient.hpp"
#include "framework/network/HttpEncoding.hpp"
#include "framework/network/HttpRequest.hpp"
#include "framework/network/HttpResponse.hpp"
#include "framework/network/OfflineHttpClient.hpp"

namespace {

using namespace Lanternfold::Network;

// A literal converts to string_view up to its first zero byte, so test data passed this way must
// not contain one.
std::vector<uint8_t> Bytes(std::string_view s) {
  return std::vector<uint8_t>(s.begin(), s.end());
}

TEST(HttpRequestTest, NewRequestAndAcceptCompressed) {
  HttpRequest req("https://a.test/x");
  EXPECT_EQ(req.Url(), "https://a.test/x");
  EXPECT_EQ(req.Method(), HttpRequest::MethodType::GET);
  EXPECT_EQ(req.Priority(), HttpRequestPriority::Normal);
  EXPECT_EQ(req.Timeout(), 0);
  EXPECT_EQ(req.ActivityTimeout(), 0);
  ASSERT_EQ(req.Headers().size(), 1u);
  EXPECT_EQ(req.GetHeader("Accept-Encoding").value_or(""), "deflate,gzip,lz4");
  EXPECT_TRUE(req.AcceptCompressed());
  // Switching off removes the whole header, not just the three encodings.
  req.SetAcceptCompressed(false);
  EXPECT_FALSE(req.HasHeader("Accept-Encoding"));
  EXPECT_FALSE(req.AcceptCompressed());
  req.SetAcceptCompressed(true);
  EXPECT_EQ(req.GetHeader("Accept-Encoding").value_or(""), "deflate,gzip,lz4");
  // The header has to go first, because AddHeader throws on a name that is already there.
  req.RemoveHeader("Accept-Encoding");
  req.AddHeader("Accept-Encoding", "br, ,");
  // The existing value is split at commas and the supported encodings are added behind what was
  // there, so "br" keeps its first place.
  req.SetAcceptCompressed(true);
  EXPECT_EQ(req.GetHeader("Accept-Encoding").value_or(""), "br,deflate,gzip,lz4");  // blanks dropped
  EXPECT_THROW(req.AddHeader("Accept-Encoding", "x"), Engyn::ArgumentError);
  EXPECT_FALSE(req.HasHeader("accept-encoding"));  // request names compare exactly
  EXPECT_EQ(ToString(HttpRequest::MethodType::DELETE), "DELETE");
}

TEST(HttpRequestTest, OnlyAbsoluteUrls) {
  for (const char* good :
       {"https://a.test/", "http://h:8080/p?q=1", "file:///tmp/x", "market://details?id=x"})
    EXPECT_NO_THROW(HttpRequest{good}) << good;
  // In turn: no scheme, a path only, an empty scheme, a scheme starting with a digit, and a space
  // in the host.
  for (const char* bad : {"a.test/x", "/path", "://x", "1http://x", "http://a b"})
    EXPECT_THROW(HttpRequest{bad}, Engyn::FormatError) << bad;
}

TEST(HttpResponseTest, Classification) {
  struct Case {
    int status;
    bool error, connection, recoverable, unknown;
  };
  // The flags are independent. 408, 475 and 477 are connection errors and recoverable, while 503
  // is recoverable without being a connection error. 0 and 199 are errors but not unknown ones;
  // 600 and 700 are both.
  const std::vector<Case> cases = {
      {200, false, false, false, false}, {304, false, false, false, false}, {404, true, false, false, false},
      {503, true, false, true, false},   {408, true, true, true, false},    {475, true, true, true, false},
      {477, true, true, true, false},    {0, true, false, false, false},    {600, true, false, false, true},
      {700, true, false, false, true},   {199, true, false, false, false},  {399, false, false, false, false},
  };
  for (const auto& c : cases) {
    HttpResponse r(c.status);
    EXPECT_EQ(r.HasError(), c.error) << c.status;
    EXPECT_EQ(r.HasConnectionError(), c.connection) << c.status;
    EXPECT_EQ(r.HasRecoverableError(), c.recoverable) << c.status;
    EXPECT_EQ(r.HasUnknownError(), c.unknown) << c.status;
  }
}

TEST(HttpResponseTest, HeadersIgnoreCaseAndBodiesDecode) {
  HttpResponse r(200);
  r.SetHeader("ETag", "\"a\"");
  // Response header names ignore case, so this replaces the first value and keeps one entry.
  // Request headers behave differently: they compare exactly.
  r.SetHeader("etag", "\"b\"");
  EXPECT_EQ(r.Headers().size(), 1u);
  EXPECT_EQ(r.GetHeader("ETAG").value_or(""), "\"b\"");
  const std::string text(3000, 'x');
  for (std::string_view encoding : HttpEncoding::CompressedEncodings) {
    HttpResponse encoded(200);
    encoded.SetHeader("content-encoding", std::string(encoding));
    encoded.SetOriginalBody(HttpEncoding::Encode(Bytes(text), encoding));
    // Asserted, not expected, because the next line dereferences the optional.
    ASSERT_TRUE(encoded.Body().has_value()) << encoding;
    EXPECT_EQ(*encoded.Body(), Bytes(text)) << encoding;
  }
  HttpResponse upper(200);
  // Only the header's name ignores case; its value is matched exactly, so "GZIP" is unsupported
  // although "gzip" works.
  upper.SetHeader("Content-Encoding", "GZIP");
  upper.SetOriginalBody(Bytes("x"));
  EXPECT_THROW(upper.Body(), Engyn::NotSupportedError);
  HttpResponse broken(200);
  broken.SetHeader("Content-Encoding", "gzip");
  broken.SetOriginalBody(Bytes("not gzip"));
  EXPECT_THROW(broken.Body(), HttpDecodingException);
  // A body set directly is taken as already decoded: Body returns it although the gzip header and
  // the broken raw bytes are still in place.
  broken.SetBody(Bytes("set"));
  EXPECT_EQ(*broken.Body(), Bytes("set"));
}

TEST(HttpEncodingTest, RoundTripsAndBrokenLz4) {
  // The space after \xfe also ends the hex escape; a hex digit there would be read as part of it.
  const std::vector<std::vector<uint8_t>> inputs = {
      {}, Bytes("a"), Bytes(std::string(5000, 'z')), Bytes("\x01\x7f\x33\x90\xfe incompressible?")};
  for (std::string_view encoding : HttpEncoding::CompressedEncodings)
    for (const auto& input : inputs)
      EXPECT_EQ(HttpEncoding::Decode(HttpEncoding::Encode(input, encoding), encoding), input) << encoding;
  EXPECT_EQ(HttpEncoding::Encode(Bytes("abc"), ""), Bytes("abc"));
  EXPECT_THROW(HttpEncoding::Encode(Bytes("abc"), "br"), Engyn::NotSupportedError);
  EXPECT_THROW(HttpEncoding::Decode(Bytes("1234567"), "lz4"), HttpDecodingException);  // no header
  std::vector<uint8_t> claims = {10, 0, 0, 0, 50, 0, 0, 0, 1, 2};                      // payload past the end
  EXPECT_THROW(HttpEncoding::Decode(claims, "lz4"), HttpDecodingException);
}

TEST(HttpEncodingTest, Lz4ClaimsPastTheFormatsRatioAreRefusedBeforeAllocating) {
  // The best lz4 does: 255:1 and a little less.
  const std::vector<uint8_t> zeros(100000, 0);
  // This must really be compressed, or the test would only cover the stored form; the assertion
  // below makes sure. At 255:1 the 100000 zeros need at least 393 payload bytes, so this body sits
  // close to the limit and must still be accepted.
  std::vector<uint8_t> best = HttpEncoding::Encode(zeros, "lz4");
  ASSERT_LT(best.size() - 8, zeros.size());
  EXPECT_EQ(HttpEncoding::Decode(best, "lz4"), zeros);

  // 16 payload bytes claiming 48 MiB: inside the size bound, far past the ratio.
  std::vector<uint8_t> claim = {0, 0, 0, 0x03, 16, 0, 0, 0};
  // 16 payload bytes can give at most about 16 * 255 = 4080 bytes, against 50331648 claimed. They
  // are all present, so neither the payload length nor the 64 MiB default limit can be the reason
  // for refusal.
  claim.resize(8 + 16, 0x1F);
  try {
    HttpEncoding::Decode(claim, "lz4");
    ADD_FAILURE();
  } catch (const HttpDecodingException& e) {
    EXPECT_STREQ(e.what(), "LZ4 decoding failed");
    try {
      // The refusal is told apart by its inner exception; one of another type leaves this handler
      // and fails the test.
      std::rethrow_exception(e.InnerException());
    } catch (const Engyn::FormatError& inner) {
      EXPECT_STREQ(inner.what(), "lz4 decoded length larger than its payload allows");
    }
  }
  try {
    HttpEncoding::Decode(Bytes("xx"), "deflate");
    ADD_FAILURE();
  } catch (const HttpDecodingException& e) {
    EXPECT_STREQ(e.what(), "deflate decoding failed");
    EXPECT_TRUE(e.InnerException());
  }
}

TEST(FakeHttpClientTest, ScriptsTimingAndHandles) {
  FakeHttpClient client;
  client.On("https://a.test/", 200, "general");
  // Scripts match by URL prefix, so this one overlaps the general one above. Its answers wait for
  // Update instead of arriving during Send.
  client.On("https://a.test/late", 201, "later", {}, FakeHttpClient::Timing::NextFrame);
  std::vector<std::string> answers;
  auto record = [&](const std::shared_ptr<HttpResponse>& r) {
    // The body is optional; a missing one is recorded as nothing after the colon, the same as an
    // empty one.
    const auto& body = r->Body();
    answers.push_back(std::to_string(r->StatusCode()) + ":" +
                      (body ? std::string(body->begin(), body->end()) : ""));
  };
  client.Send(std::make_shared<HttpRequest>("https://a.test/now"), record);
  EXPECT_EQ(answers, std::vector<std::string>{"200:general"});
  client.Send(std::make_shared<HttpRequest>("https://a.test/late"), record);  // the latest script wins
  auto released = client.Send(std::make_shared<HttpRequest>("https://a.test/late/2"), record);
  auto cancelled = client.Send(std::make_shared<HttpRequest>("https://a.test/late/3"), record);
  // Release drops the callback silently, while Cancel answers at once with 409.
  released->Release();
  cancelled->Cancel();
  EXPECT_EQ(answers.back(), "409:");
  // Released and cancelled requests stay in the queue until the next Update, so all three late
  // ones still count.
  EXPECT_EQ(client.PendingCount(), 3u);
  client.Update();
  // Only the untouched request is answered by Update; the cancelled one is not answered a second
  // time.
  EXPECT_EQ(answers, (std::vector<std::string>{"200:general", "409:", "201:later"}));
  // A URL that no script covers is answered like a failed connection.
  client.Send(std::make_shared<HttpRequest>("https://elsewhere.test/"), record);
  EXPECT_EQ(answers.back(), "475:");
  EXPECT_EQ(client.Send(std::make_shared<HttpRequest>(), record), nullptr);
  EXPECT_EQ(answers.back(), "400:");
  // These are now, late, late/2, late/3 and elsewhere.
  EXPECT_EQ(client.Requests().size(), 5u);  // the one without URL is not sent
}

TEST(OfflineHttpClientTest, AnswersAtOnceAsAFailedConnectionAndHoldsNothing) {
  OfflineHttpClient client;
  std::vector<int32_t> statuses;
  auto record = [&](const std::shared_ptr<HttpResponse>& r) { statuses.push_back(r->StatusCode()); };
  // The callback has already run when Send returns, so there is nothing to cancel and no handle to
  // give.
  EXPECT_EQ(client.Send(std::make_shared<HttpRequest>("https://a.test/x"), record), nullptr);
  EXPECT_EQ(client.Send(nullptr, record), nullptr);
  EXPECT_EQ(statuses, (std::vector<int32_t>{475, 400}));
}

// Chosen is public so that a test can change the selection directly, without going through
// BackendEnvironment.
class SelectedStorage : public IBackendEnvironmentStorage {
 public:
  std::string Default() const override { return "Development"; }
  std::optional<std::string> Selected() const override { return Chosen; }
  void SetSelected(std::optional<std::string> name) override { Chosen = std::move(name); }
  std::optional<std::string> Chosen;
};

TEST(BackendEnvironmentTest, RegistrationAndTheCurrentEnvironment) {
  const std::vector<Environment> envs = {
      {"Development", "https://dev.test/api/v3", EnvironmentType::Development},
      {"Production", "https://prod.test/api/v3", EnvironmentType::Production},
      {"Development", "https://other.test", EnvironmentType::QA}};
  // With the last argument false the first name is the default, with true the second.
  BackendEnvironment release(
      envs, std::make_shared<DefaultBackendEnvironmentStorage>("Production", "Development", false));
  EXPECT_EQ(release.Environments().size(), 2u);  // the first of a name wins
  EXPECT_EQ(release.GetEnvironment().Type, EnvironmentType::Production);
  BackendEnvironment debug(
      envs, std::make_shared<DefaultBackendEnvironmentStorage>("Production", "Development", true));
  EXPECT_EQ(debug.GetUrl().value_or(""), "https://dev.test/api/v3");

  auto storage = std::make_shared<SelectedStorage>();
  BackendEnvironment selected(envs, storage);
  // The storage is changed after construction, so these lookups show that the selection is read
  // again on each call.
  storage->Chosen = "Production";
  EXPECT_EQ(selected.GetEnvironment().Name, "Production");
  storage->Chosen = "Nowhere";  // not registered: the default
  EXPECT_EQ(selected.GetEnvironment().Name, "Development");

  BackendEnvironment unknown(envs,
                             std::make_shared<DefaultBackendEnvironmentStorage>("Missing", "Missing", false));
  EXPECT_EQ(unknown.GetEnvironment(), Environment{});
  // An environment that was not found counts as Production, because that is the type a default
  // Environment has.
  EXPECT_EQ(unknown.GetEnvironment().Type, EnvironmentType::Production);
  EXPECT_EQ(unknown.GetUrl(), std::nullopt);
  // A lookup by name does not depend on the default being registered.
  EXPECT_EQ(unknown.GetUrl("Production").value_or(""), "https://prod.test/api/v3");
}

}  // namespace
