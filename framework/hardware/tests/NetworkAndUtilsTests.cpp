#include <arpa/inet.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/hardware/EmptyNativeUtils.hpp"
#include "framework/hardware/EngynAppInfo.hpp"
#include "framework/hardware/EngynNativeUtils.hpp"
#include "framework/hardware/EngynNetworkInfo.hpp"
#include "framework/hardware/NetworkReachability.hpp"
#include "framework/hardware/ProxyAddress.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/testing/ScopedApp.hpp"

namespace {

using namespace Lanternfold::Hardware;

TEST(ProxyAddressTest, PlatformAndEnvironmentForms) {
  struct Case {
    const char* text;
    bool environment;
    std::optional<std::string> expected;  // ToString of the parse
  };
  const std::string longHost(253, 'a');
  const std::vector<Case> cases = {
      {"proxy.example:8080", false, "http://proxy.example:8080"},
      {"10.0.0.1", false, "http://10.0.0.1"},
      {"[fe80::1]:3128", false, "http://[fe80::1]:3128"},
      {"host:1", false, "http://host:1"},
      {"host:65535", false, "http://host:65535"},
      {"host:0", false, std::nullopt},
      {"host:65536", false, std::nullopt},
      {"host:", false, std::nullopt},
      {"host:80a", false, std::nullopt},
      {"host:000080", false, std::nullopt},
      {":8080", false, std::nullopt},
      {"", false, std::nullopt},
      {"evil host:80", false, std::nullopt},
      {"a/b:80", false, std::nullopt},
      {"[not-v6]:80", false, std::nullopt},
      {"[::1", false, std::nullopt},
      {"http://proxy:8080", false, std::nullopt},  // the platform gives no scheme
      {"http://proxy:8080/", true, "http://proxy:8080"},
      {"HTTPS://Proxy.Example:443", true, "https://Proxy.Example:443"},
      {"proxy:3128", true, "http://proxy:3128"},
      {"http://user:secret@proxy:3128", true, "http://user:secret@proxy:3128"},
      {"socks5://proxy:1080", true, std::nullopt},
      {"http://@proxy:1", true, std::nullopt},
      {"http://proxy:8080/path", true, std::nullopt},
      {"http://", true, std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<ProxyAddress> parsed =
        c.environment ? ProxyAddress::ParseEnvironment(c.text) : ProxyAddress::ParsePlatform(c.text);
    EXPECT_EQ(parsed ? std::optional(parsed->ToString()) : std::nullopt, c.expected) << c.text;
  }
  EXPECT_FALSE(ProxyAddress::ParsePlatform(std::string("[::\0@]:1", 8)));  // a NUL inside the brackets
  EXPECT_FALSE(ProxyAddress::IsLoopback(std::string("127.0.0.1\0x", 11)));
  EXPECT_TRUE(ProxyAddress::IsLoopback("127.3.2.1"));
  EXPECT_TRUE(ProxyAddress::ParsePlatform(longHost + ":80"));
  EXPECT_FALSE(ProxyAddress::ParsePlatform(longHost + "a:80"));
}

// The environment as a table; the test address is the back end's.
struct EnvCase {
  const char* name;
  std::map<std::string, std::string> env;
  std::string testUri;
  std::optional<std::string> expected;
};

TEST(EngynNetworkInfoTest, TheProxyFromTheEnvironment) {
  const std::string https = EngynNetworkInfo::DefaultTestUri;
  const std::vector<EnvCase> cases = {
      {"nothing set", {}, https, std::nullopt},
      {"https_proxy", {{"https_proxy", "http://p.example:3128"}}, https, "http://p.example:3128"},
      {"HTTPS_PROXY", {{"HTTPS_PROXY", "p.example:8080"}}, https, "http://p.example:8080"},
      {"lower case first", {{"https_proxy", "a:1"}, {"HTTPS_PROXY", "b:2"}}, https, "http://a:1"},
      {"http_proxy is for http", {{"http_proxy", "p:1"}}, https, std::nullopt},
      {"http address", {{"http_proxy", "p:1"}}, "http://www.lanternfold.es/", "http://p:1"},
      {"HTTP_PROXY is never read", {{"HTTP_PROXY", "p:1"}}, "http://www.lanternfold.es/", std::nullopt},
      {"no_proxy exact host",
       {{"https_proxy", "p:1"}, {"no_proxy", "www.lanternfold.es"}},
       https,
       std::nullopt},
      {"no_proxy suffix",
       {{"https_proxy", "p:1"}, {"no_proxy", "other.org, .lanternfold.es"}},
       https,
       std::nullopt},
      {"no_proxy domain", {{"https_proxy", "p:1"}, {"NO_PROXY", "LANTERNFOLD.ES:443"}}, https, std::nullopt},
      {"no_proxy star", {{"https_proxy", "p:1"}, {"no_proxy", "*"}}, https, std::nullopt},
      {"no_proxy elsewhere",
       {{"https_proxy", "p:1"}, {"no_proxy", "fold.es,example.com"}},
       https,
       "http://p:1"},
      {"loopback", {{"https_proxy", "p:1"}}, "https://127.0.0.1:8443/", std::nullopt},
      {"localhost", {{"https_proxy", "p:1"}}, "https://localhost/", std::nullopt},
      {"malformed", {{"https_proxy", "not a proxy"}}, https, std::nullopt},
  };
  for (const EnvCase& c : cases) {
    EngynNetworkInfo info(c.testUri, [&](const char* name) -> const char* {
      auto it = c.env.find(name);
      return it == c.env.end() ? nullptr : it->second.c_str();
    });
    EXPECT_EQ(info.Proxy(), c.expected) << c.name;
  }
}

TEST(EngynNetworkInfoTest, ConnectivityMapsTheReachabilityAndTheAddressIsAnAddress) {
  const std::vector<std::pair<int32_t, INetworkInfoStatus>> cases = {
      {0, INetworkInfoStatus::NotReachable},
      {1, INetworkInfoStatus::ReachableViaWWAN},
      {2, INetworkInfoStatus::ReachableViaWiFi},
      {7, INetworkInfoStatus::Unknown},
  };
  for (const auto& [value, status] : cases) {
    EngynNetworkInfo info(EngynNetworkInfo::DefaultTestUri, {},
                          [value = value] { return static_cast<NetworkReachability>(value); });
    EXPECT_EQ(info.Connectivity(), status) << value;
  }
  // The machine's own address, when it has one, is the text of an address.
  if (std::optional<std::string> ip = EngynNetworkInfo().IpAddress()) {
    unsigned char buffer[16];
    EXPECT_TRUE(::inet_pton(AF_INET, ip->c_str(), buffer) == 1 ||
                ::inet_pton(AF_INET6, ip->c_str(), buffer) == 1)
        << *ip;
  }
}

TEST(EngynNativeUtilsTest, StorePagesOpenTheStoreUrlAndSharingAnswersFalse) {
  Engyn::Testing::ScopedApp app(std::make_shared<Engyn::App>());
  auto info = std::make_shared<EngynAppInfo>();
  info->SetId("es.lanternfold.mossglyphs");
  EngynNativeUtils utils;
  utils.SetAppInfo(info);
  utils.OpenStore();
  utils.OpenUpgrade();
  utils.OpenReview();
  utils.OpenStore("com.example.other");
  EXPECT_EQ(
      Engyn::App::Current().OpenedUrls(),
      (std::vector<std::string>{
          "market://details?id=es.lanternfold.mossglyphs", "market://details?id=es.lanternfold.mossglyphs",
          "market://details?id=es.lanternfold.mossglyphs", "market://details?id=com.example.other"}));
  EXPECT_FALSE(utils.IsInstalled("com.example.other"));
  EXPECT_FALSE(utils.SupportsReviewDialog());
  EXPECT_THROW(utils.DisplayReviewDialog(), Engyn::NotImplementedError);
  EXPECT_FALSE(utils.ShareByWhatsapp("t"));
  EXPECT_FALSE(utils.ShareLinkByFBMessenger("l"));
  EXPECT_EQ(Engyn::App::Current().OpenedUrls().size(), 4u);
}

TEST(EmptyNativeUtilsTest, AnswersFalseAndKeepsTheShortcuts) {
  EmptyNativeUtils utils;
  EXPECT_FALSE(utils.IsInstalled("x"));
  EXPECT_FALSE(utils.SupportsReviewDialog());
  EXPECT_FALSE(utils.ShareByWhatsapp("x"));
  EXPECT_FALSE(utils.ShareLinkByFBMessenger("x"));
  EXPECT_EQ(utils.ShortcutItems(), std::nullopt);
  utils.SetShortcutItems(std::vector<ShortcutItem>{{"type", "title", "", ""}});
  ASSERT_TRUE(utils.ShortcutItems());
  EXPECT_EQ(utils.ShortcutItems()->at(0).Title, "title");
}

}  // namespace
