/*
 * Builds requests, responses and delegates in memory and compares their URLs, bodies, headers,
 * attribute forms and log texts with literal expectations; nothing is sent. The request tests
 * follow a parameter from being added, through its escaped place in the URL or body, to being read
 * back decoded. The body tests walk the life of an encoding: chosen with a setter, applied by
 * BeforeSend, and dropped when the body is replaced or the encoding is reset. Each test makes its
 * own objects, so no state passes from one to another.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrInt.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"
#include "framework/network/HttpEncoding.hpp"
#include "framework/network/HttpRequest.hpp"
#include "framework/network/HttpResponse.hpp"
#include "framework/network/IHttpClient.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace {

using namespace Lanternfold::Network;
using namespace Lanternfold::Attributes;
using Method = HttpRequest::MethodType;
using Bytes = std::vector<uint8_t>;

Bytes Text(std::string_view s) {
  return Bytes(s.begin(), s.end());
}
std::string BodyText(const HttpRequest& r) {
  return r.Body() ? std::string(r.Body()->begin(), r.Body()->end()) : std::string("<none>");
}

// Parameters go to the form body only for a POST whose body is missing, empty or itself a form. A
// POST carrying JSON keeps its body untouched and takes them in the URL, as GET and PUT do.
TEST(HttpRequestParams, WhereTheParametersGo) {
  struct Case {
    const char* what;
    Method method;
    std::optional<std::string> body;
    std::optional<std::string> contentType;
    bool inBody;
    std::string url;
    std::string body2;
  };
  const std::string base = "https://api.test/v3/u/d/query";
  const std::vector<Case> cases = {
      {"GET", Method::GET, std::nullopt, std::nullopt, false, base + "?a=1&w=R%26B%20caf%C3%A9", "<none>"},
      {"POST without body", Method::POST, std::nullopt, std::nullopt, true, base, "a=1&w=R%26B%20caf%C3%A9"},
      {"POST with an empty body", Method::POST, "", std::nullopt, true, base, "a=1&w=R%26B%20caf%C3%A9"},
      {"POST with a JSON body", Method::POST, "{\"x\":1}", "application/json", false,
       base + "?a=1&w=R%26B%20caf%C3%A9", "{\"x\":1}"},
      {"PUT without body", Method::PUT, std::nullopt, std::nullopt, false, base + "?a=1&w=R%26B%20caf%C3%A9",
       "<none>"},
  };
  for (const auto& c : cases) {
    HttpRequest r(base, c.method);
    if (c.body) r.SetBody(Text(*c.body));
    if (c.contentType) r.AddHeader("Content-Type", *c.contentType);
    // Asked before the first AddParam, because adding to a POST creates a body and so changes the
    // state the choice is made from.
    EXPECT_EQ(r.ParamsInBody(), c.inBody) << c.what;
    r.AddParam("a", "1");
    // The ampersand would end the pair if left bare, so it becomes %26; the space becomes %20 and
    // é its two UTF-8 bytes, %C3%A9.
    r.AddParam("w", "R&B café");
    EXPECT_EQ(r.Url(), c.url) << c.what;
    EXPECT_EQ(BodyText(r), c.body2) << c.what;
    if (c.inBody) {
      // Nothing in these cases sets this header; adding the parameter does, which is what marks
      // the body as a form when it is read again.
      EXPECT_EQ(r.GetHeader("Content-Type").value_or(""), "application/x-www-form-urlencoded") << c.what;
    }
    // Reading gives back the unescaped text wherever the parameter was stored.
    EXPECT_EQ(r.GetParamText("w"), "R&B café") << c.what;
    EXPECT_TRUE(r.HasParam("a")) << c.what;
  }
}

TEST(HttpRequestParams, FormPairsEscapeEveryReservedCharacterAndNeverUsePlus) {
  HttpRequest r("https://api.test/x", Method::POST);
  r.AddParam("k y", "a+b c=d&e/f?g#h%i[j]k:l@m!n'o(p)q*r,s;t~u_v.w-x");
  // Only ~ _ . and - stay bare among the punctuation here. A plus in the value must become %2B,
  // since form readers take a bare plus as a space.
  EXPECT_EQ(BodyText(r),
            "k%20y=a%2Bb%20c%3Dd%26e%2Ff%3Fg%23h%25i%5Bj%5Dk%3Al%40m%21n%27o%28p%29q%2Ar%2Cs%3Bt~u_v.w-x");
  // Read back from the body alone, the same parameters.
  HttpRequest copy("https://api.test/x", Method::POST);
  copy.SetBody(r.Body());
  copy.AddHeader("Content-Type", "application/x-www-form-urlencoded");
  EXPECT_EQ(copy.GetParamText("k y"), "a+b c=d&e/f?g#h%i[j]k:l@m!n'o(p)q*r,s;t~u_v.w-x");
}

TEST(HttpRequestParams, TheUrlQueryIsReadCachedAndRewritten) {
  HttpRequest r("https://api.test/q?session_id=5&x=%C3%A9#top");
  // The query is parsed into a dictionary on demand and the same object is handed out again, hence
  // the pointer comparison below.
  auto query = r.QueryParams();
  ASSERT_TRUE(query);
  EXPECT_EQ(query->GetValue("session_id")->ToString(), "5");
  EXPECT_EQ(query->GetValue("x")->ToString(), "é");
  EXPECT_EQ(r.QueryParams().get(), query.get()) << "kept until the URL is assigned";
  r.AddQueryParam("y", "2");
  // The new pair goes after the existing ones and before the fragment; é is decoded and escaped
  // again to the same bytes.
  EXPECT_EQ(r.Url(), "https://api.test/q?session_id=5&x=%C3%A9&y=2#top");
  r.RemoveQueryParam("session_id");
  r.RemoveQueryParam("x");
  r.RemoveQueryParam("y");
  EXPECT_EQ(r.Url(), "https://api.test/q#top") << "no query for an empty dictionary";
  r.SetUrl("https://api.test/other?z=1");
  // Assigning a URL drops the parameters of the old one, so y is gone and z is read from the new
  // query.
  EXPECT_FALSE(r.HasQueryParam("y"));
  EXPECT_TRUE(r.HasQueryParam("z"));
  auto list = MakeAttr<AttrList>();
  list->Add(MakeAttr<AttrInt>(1));
  list->Add(MakeAttr<AttrInt>(2));
  r.AddParam("ids", AttrPtr<Attr>(list));
  // A list is written as one pair per element with [] after the key, so 1 and 2 give
  // ids[]=1&ids[]=2.
  EXPECT_EQ(r.Url(), "https://api.test/other?z=1&ids[]=1&ids[]=2");

  // Without a URL the parameters are kept, and the request stays unaddressed.
  HttpRequest none;
  none.AddParam("id", "en");
  EXPECT_EQ(none.Url(), "");
  EXPECT_EQ(none.GetParamText("id"), "en");
}

TEST(HttpRequestParams, BodyParametersAndTheirBody) {
  HttpRequest r("https://api.test/x", Method::POST);
  r.AddBodyParam("a", "1");
  r.AddBodyParam("a", "2");  // a key is set once
  EXPECT_EQ(BodyText(r), "a=2");
  r.RemoveBodyParam("a");
  // Removing the last parameter leaves an empty body, not a missing one; passing a null dictionary
  // is what takes the body away.
  EXPECT_EQ(BodyText(r), "");
  r.SetBodyParams(nullptr);
  EXPECT_FALSE(r.Body().has_value());
  EXPECT_FALSE(r.HasBodyParam("a"));
  // Raw bytes set as the body are parsed when a parameter is asked for, even with a last piece
  // that has no equals sign.
  r.SetBody(Text("b=3&c"));
  EXPECT_TRUE(r.HasBodyParam("b"));
}

// BeforeSend replaces the body with its encoded bytes and remembers that it did. Without that
// memory a second call, such as one made when a request is sent again, would compress the
// compressed bytes.
TEST(HttpRequestBody, BeforeSendEncodesOnce) {
  const std::string text(2000, 'q');
  HttpRequest r("https://api.test/x", Method::POST);
  r.SetBody(Text(text));
  r.SetCompressBody(true);
  EXPECT_EQ(r.BodyEncoding(), "gzip");
  EXPECT_TRUE(r.CompressBody());
  r.BeforeSend();
  r.BeforeSend();
  // Decoding a single time must give the 2000 characters back; a doubly encoded body would still
  // be gzip data here.
  EXPECT_EQ(HttpEncoding::Decode(*r.Body(), "gzip"), Text(text)) << "encoded once";
  EXPECT_EQ(r.GetHeader("Content-Encoding").value_or(""), "gzip");
  try {
    // Once the body is encoded the encoding can't change, because the plain bytes are gone. The
    // failed call leaves gzip in place.
    r.SetBodyEncoding("lz4");
    ADD_FAILURE();
  } catch (const Engyn::InvalidOperationError& e) {
    EXPECT_STREQ(e.what(), "Request Body already encoded with gzip. It will not be encoded again!");
  }
  EXPECT_EQ(r.BodyEncoding(), "gzip");
  r.SetBody(Text(text));  // a new body is encoded again
  // The header described the old bytes, so a new body removes it until BeforeSend runs again.
  EXPECT_FALSE(r.HasHeader("Content-Encoding"));
  r.SetBodyEncoding("lz4");
  r.BeforeSend();
  EXPECT_EQ(HttpEncoding::Decode(*r.Body(), "lz4"), Text(text));
  EXPECT_EQ(r.GetHeader("Content-Encoding").value_or(""), "lz4");
  r.ResetCalledEncode();
  EXPECT_FALSE(r.Encoded());
  EXPECT_FALSE(r.HasHeader("Content-Encoding"));

  HttpRequest own("https://api.test/x", Method::POST);
  own.SetBody(Text("{}"));
  own.AddHeader("Content-Encoding", "gzip");  // the caller's, on a body nobody encoded
  // The header has to match the bytes sent. With no encoding chosen, BeforeSend removes it and
  // leaves the body as it was.
  own.BeforeSend();
  EXPECT_FALSE(own.HasHeader("Content-Encoding"));
  EXPECT_EQ(BodyText(own), "{}");
  HttpRequest unknown("https://api.test/x", Method::POST);
  unknown.SetBody(Text("{}"));
  unknown.SetBodyEncoding("br");
  // An unknown encoding name is accepted by the setter and only refused when the body is to be
  // encoded.
  EXPECT_THROW(unknown.BeforeSend(), Engyn::NotSupportedError);
}

TEST(HttpRequestHeaders, AcceptEncodingAndHeadersThatWouldSplit) {
  HttpRequest r("https://api.test/x");
  ASSERT_EQ(r.Headers().size(), 1u);
  EXPECT_EQ(r.GetHeader("Accept-Encoding").value_or(""), "deflate,gzip,lz4");
  r.RemoveHeader("Accept-Encoding");
  r.AddHeader("Accept-Encoding", "identity");
  r.SetAcceptCompressed(true);
  // Turning compression on appends to the value already there, and turning it off takes out only
  // those three names, so "identity" survives both.
  EXPECT_EQ(r.GetHeader("Accept-Encoding").value_or(""), "identity,deflate,gzip,lz4");
  r.SetAcceptCompressed(false);
  EXPECT_EQ(r.GetHeader("Accept-Encoding").value_or(""), "identity");

  // Line breaks and NUL are refused in names and values alike. The explicit length 3 keeps the NUL
  // in the string; without it the text would end after "a".
  for (const std::string& bad :
       {std::string("a\r\nX-Evil: 1"), std::string("a\nb"), std::string("a\0b", 3)}) {
    EXPECT_THROW(r.AddHeader("X-Name", bad), Engyn::ArgumentError);
    EXPECT_THROW(r.AddHeader(bad, "v"), Engyn::ArgumentError);
  }
  EXPECT_FALSE(r.HasHeader("X-Name"));
}

TEST(HttpRequestForm, TheAttributeFormBothWays) {
  HttpRequest r("https://api.test/v3/login?x=1", Method::POST);
  r.SetBody(Bytes{0x00, 0xff, 'a', 0x10});
  r.AddHeader("Content-Type", "application/octet-stream");
  r.SetTimeout(12.75f);
  r.SetActivityTimeout(15);
  r.SetProxy("http://proxy.test:3128");
  r.SetPriority(HttpRequestPriority::High);
  r.SetBodyEncoding("lz4");

  // The attribute form holds the body as Base64: the four bytes 00 ff 61 10 become AP9hEA==. The
  // lz4 choice does not show, since BeforeSend has not run and the encoding is not a key of the
  // form.
  auto attr = r.ToAttr();
  EXPECT_EQ(JsonAttrSerializer().SerializeString(AttrPtr<Attr>(attr)),
            "{\"url\":\"https://api.test/v3/login?x=1\",\"method\":\"POST\",\"headers\":{\"Accept-Encoding\":"
            "\"deflate,gzip,lz4\",\"Content-Type\":\"application/octet-stream\"},\"body\":\"AP9hEA==\","
            "\"timeout\":12.75,\"activity_timeout\":15.0,\"proxy\":\"http://proxy.test:3128\"}");

  HttpRequest back{AttrPtr<Attr>(attr)};
  EXPECT_EQ(back.Url(), r.Url());
  EXPECT_EQ(back.Method(), Method::POST);
  EXPECT_EQ(back.Headers(), r.Headers());
  EXPECT_EQ(back.Body(), r.Body());
  EXPECT_EQ(back.Timeout(), 12) << "fractions dropped";
  EXPECT_EQ(back.ActivityTimeout(), 15);
  EXPECT_EQ(back.Proxy(), "http://proxy.test:3128");
  EXPECT_EQ(back.Priority(), HttpRequestPriority::Normal) << "not part of the form";
  EXPECT_EQ(back.BodyEncoding(), "");

  // Copying a request keeps the priority, which the attribute form loses.
  HttpRequest copy(r);
  EXPECT_EQ(copy.Url(), r.Url());
  EXPECT_EQ(copy.Body(), r.Body());
  EXPECT_EQ(copy.GetHeader("Accept-Encoding"), r.GetHeader("Accept-Encoding"));
  EXPECT_EQ(copy.Priority(), HttpRequestPriority::High);

  // Unset values leave their keys out rather than writing nulls.
  auto bare = HttpRequest().ToAttr();
  EXPECT_FALSE(bare->ContainsKey("url"));
  EXPECT_FALSE(bare->ContainsKey("body"));
  EXPECT_FALSE(bare->ContainsKey("proxy"));

  struct Bad {
    const char* json;
    bool argument;
  };
  // The method is required and matched by exact case, the URL must be absolute, and Base64 needs
  // full padding: seven characters are refused where eight pass. A header with a line break fails
  // with the header check's own error type.
  for (const Bad& bad : std::vector<Bad>{
           {"{\"url\":\"https://a.test/\"}", false},
           {"{\"method\":\"PATCH\"}", false},
           {"{\"method\":\"post\"}", false},
           {"{\"method\":\"GET\",\"url\":\"/relative\"}", false},
           {"{\"method\":\"GET\",\"body\":\"AP9hEA=\"}", false},
           {"{\"method\":\"GET\",\"headers\":{\"X\":\"a\\r\\nb\"}}", true},
       }) {
    const AttrPtr<Attr> data = JsonAttrParser().ParseString(bad.json);
    if (bad.argument) {
      EXPECT_THROW(HttpRequest{data}, Engyn::ArgumentError) << bad.json;
    } else {
      EXPECT_THROW(HttpRequest{data}, Engyn::FormatError) << bad.json;
    }
  }
}

TEST(HttpRequestForm, LogTextsKeepSecretsOut) {
  HttpRequest r("https://api.test/v3/1/2/user/link?session_id=s3cr3t&x=1", Method::POST);
  r.AddHeader("security_token", "t0k3n");
  r.SetBody(Text("security_token=t0k3n"));
  // Session and token values are masked in the query and the headers, and a body is shown only by
  // its size: 14 + 1 + 5 = 20 bytes.
  const std::string text = r.ToString();
  EXPECT_EQ(text,
            "POST https://api.test/v3/1/2/user/link?session_id=***&x=1\n"
            "Accept-Encoding: deflate,gzip,lz4\nsecurity_token: ***\n\n[20 bytes]\n");
  EXPECT_EQ(HttpRequest().ToString(), "GET [null]\nAccept-Encoding: deflate,gzip,lz4\n\n");

  HttpResponse answer(401);
  answer.SetHeader("Content-Type", "application/json");
  answer.SetOriginalBody(Text("{\"security_token\":\"t0k3n\"}"));
  // Error messages can quote a URL, so they go through the same masking as the request text.
  answer.SetError(Lanternfold::Base::Error(401, "refused for session_id=s3cr3t"));
  EXPECT_EQ(answer.ToString(),
            "401\nContent-Type: application/json\n\n[26 bytes]\n\n401: refused for session_id=***\n");
  EXPECT_EQ(HttpResponse(200).ToString(), "200\n\n");
}

TEST(HttpResponseExtras, TimingsAndLastModified) {
  HttpResponse r(200);
  r.SetConnectionDuration(0.25);
  r.SetTransferDuration(1.5);
  r.SetDuration(99);
  // The duration read back is the connection time plus the transfer time, 0.25 + 1.5, whatever
  // SetDuration was given.
  EXPECT_DOUBLE_EQ(r.Duration(), 1.75);
  r.SetDownloadSize(2048);
  r.SetDownloadSpeed(1365.5);
  EXPECT_DOUBLE_EQ(r.DownloadSize(), 2048);
  EXPECT_DOUBLE_EQ(r.DownloadSpeed(), 1365.5);

  EXPECT_EQ(r.LastModified(), std::nullopt);
  struct Case {
    const char* header;
    std::optional<std::string> shown;
  };
  // The three HTTP date forms give the same text. The weekday is worked out from the date, so a
  // wrong "Wed" for 29 February 2024 comes out as Thursday; the hour stays in 24-hour form beside
  // AM or PM. An impossible date gives nothing.
  for (const Case& c : std::vector<Case>{
           {"Sun, 06 Nov 1994 08:49:37 GMT", "Sunday, 06 November 1994 08:49:37 AM"},
           {"Sunday, 06-Nov-94 08:49:37 GMT", "Sunday, 06 November 1994 08:49:37 AM"},
           {"Sun Nov  6 08:49:37 1994", "Sunday, 06 November 1994 08:49:37 AM"},
           {"Wed, 29 Feb 2024 23:05:00 GMT", "Thursday, 29 February 2024 23:05:00 PM"},
           {"Sat, 31 Feb 2024 10:00:00 GMT", std::nullopt},
           {"yesterday", std::nullopt},
           {"", std::nullopt},
       }) {
    HttpResponse h(200);
    h.SetHeader("last-modified", c.header);
    EXPECT_EQ(h.LastModified(), c.shown) << c.header;
  }
}

TEST(HttpDelegates, HandlersRunInTheOrderAttached) {
  std::vector<std::string> calls;
  HttpResponseDelegate del = [&](const std::shared_ptr<HttpResponse>& r) {
    calls.push_back("a" + std::to_string(r->StatusCode()));
  };
  // Kept in a variable so that the same handler can be passed to -= later; the lambda added inline
  // below can't be named again.
  HttpResponseDelegate::Handler second = [&](const std::shared_ptr<HttpResponse>&) { calls.push_back("b"); };
  del += second;
  del += [&](const std::shared_ptr<HttpResponse>&) { calls.push_back("c"); };
  del(std::make_shared<HttpResponse>(204));
  del -= second;
  del(std::make_shared<HttpResponse>(200));
  EXPECT_EQ(calls, (std::vector<std::string>{"a204", "b", "c", "a200", "c"}));
  HttpResponseDelegate none = nullptr;
  EXPECT_FALSE(none);
  none(std::make_shared<HttpResponse>(200));  // nothing to call
}

}  // namespace
