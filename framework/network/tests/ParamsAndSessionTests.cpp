/*
 * Checks how request parameters become a query string and how session watchers report changes.
 * Parameters go into a request by name and come back as text, as a key list and as part of the
 * URL, and they stay readable on a request that the fake client has recorded. The watcher test
 * pairs one that stays offline with a fake whose session is set by hand and which raises its event
 * on a real change.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrInt.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/network/FakeHttpClient.hpp"
#include "framework/network/FakeSessionWatcher.hpp"
#include "framework/network/HttpRequest.hpp"
#include "framework/network/OfflineSessionWatcher.hpp"

namespace {

using namespace Lanternfold::Network;
using namespace Lanternfold::Attributes;
using Lanternfold::Connectivity::SessionMode;

TEST(HttpRequestParamsTest, AGetCarriesItsParametersInTheUrl) {
  HttpRequest req("https://a.test/query/partial_config");
  req.AddParam("id", "en v2");
  req.AddParam("nodes[levels]", "h&1");
  auto list = MakeAttr<AttrList>();
  list->Add(MakeAttr<AttrInt>(1));
  list->Add(MakeAttr<AttrInt>(2));
  req.AddParam("ids", AttrPtr<Attr>(list));
  req.AddParam("none", AttrPtr<Attr>());
  req.AddParam("id", "again");  // a name is set once, in its place

  auto params = req.Params();
  ASSERT_TRUE(params);
  EXPECT_EQ(params->Keys(), (std::vector<std::string>{"id", "nodes[levels]", "ids", "none"}));
  EXPECT_EQ(req.GetParamText("id"), "again");
  EXPECT_EQ(req.GetParamText("ids"), "") << "not a text";
  EXPECT_EQ(req.GetParamText("missing"), "");
  // Names and text values are percent-encoded, so the & in "h&1" becomes %26 and cannot start a
  // new parameter. A list repeats its name once per item with a literal [] suffix, and a null
  // value leaves the name with nothing after the equals sign.
  EXPECT_EQ(req.Url(),
            "https://a.test/query/partial_config?id=again&nodes%5Blevels%5D=h%261&ids[]=1&ids[]=2&none=");

  FakeHttpClient client;
  client.On("https://a.test/", 200);
  auto sent = std::make_shared<HttpRequest>("https://a.test/x");
  sent->AddParam("nodes[multiplayer]", "m1");
  client.Send(sent, nullptr);
  ASSERT_EQ(client.Requests().size(), 1u);
  EXPECT_EQ(client.Requests()[0]->GetParamText("nodes[multiplayer]"), "m1");
}

TEST(SessionWatcherTest, TheOfflineWatcherNeverChangesAndTheFakeRaisesOnAChange) {
  Lanternfold::Connectivity::OfflineSessionWatcher offline;
  EXPECT_EQ(offline.Session(), SessionMode::Offline);
  offline.RestartIfNeeded();
  EXPECT_EQ(offline.Session(), SessionMode::Offline);
  // The numeric values are pinned too, so reordering the enumerators fails here.
  EXPECT_EQ(static_cast<int>(SessionMode::Online), 0);
  EXPECT_EQ(static_cast<int>(SessionMode::Offline), 1);

  Lanternfold::Connectivity::FakeSessionWatcher fake;
  std::vector<SessionMode> changes;
  // Kept in a variable because Remove below has to be given the same handler that was added.
  Engyn::Action<SessionMode> handler = [&changes](SessionMode m) { changes.push_back(m); };
  fake.SessionChange().Add(handler);
  EXPECT_EQ(fake.Session(), SessionMode::Online);
  fake.SetSession(SessionMode::Online);
  fake.SetSession(SessionMode::Offline);
  fake.SetSession(SessionMode::Offline);
  fake.SetSession(SessionMode::Online);
  // Four sets give two events: the fake starts Online, so the first set changes nothing, and the
  // second Offline repeats the first.
  EXPECT_EQ(changes, (std::vector<SessionMode>{SessionMode::Offline, SessionMode::Online}));
  fake.SessionChange().Remove(handler);
  fake.SetSession(SessionMode::Offline);
  EXPECT_EQ(changes.size(), 2u);
  fake.RestartIfNeeded();
  EXPECT_EQ(fake.RestartRequests, 1);
}

}  // namespace
