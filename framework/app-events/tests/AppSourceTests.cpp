/*
 * Checks how AppSource turns a launch text into a URI with scheme, host, query and decoded
 * parameters. A text that is an absolute URI is kept as it stands; other text is read as a query
 * whose keys choose the scheme, with localhost as the host. The table covers the usual forms, and
 * the later tests cover construction from pairs, the size bounds and texts that only resemble a
 * URI.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "framework/app-events/AppSource.hpp"

namespace {

using Lanternfold::AppEvents::AppSource;
using Params = std::map<std::string, std::string>;

TEST(AppSource, LaunchTextsGiveTheirKindQueryAndParameters) {
  struct Case {
    const char* name;
    std::string text;
    std::string uri;  // empty: opened from the icon
    std::string scheme, host, query;
    Params parameters;
    // True when the URI was built from a query, false for an outside link kept as it is and for an
    // ordinary start.
    bool custom;
  };
  // Follow "z=1&b&profile=7&a=2&z=3": profile is filtered out, the bare b gets an empty value, and
  // z keeps its first place but takes the later value, giving z=3&b=&a=2. A known origin is
  // consumed with its own keys and becomes the scheme even if no keys are left, while an unknown
  // one such as mailbox stays in the query.
  const std::vector<Case> cases = {
      {"no text", "", "", "", "", "", {}, false},
      {"profile only", "profile=42", "", "", "", "", {}, false},
      {"local notification",
       "lf_origin=local_notification&title=Hi&text=Play&alarmId=3&APP_EXTRA%3ADeeplink=%2Fnewdailygoal",
       "local://localhost/?APP_EXTRA%3ADeeplink=%2Fnewdailygoal",
       "local",
       "localhost",
       "APP_EXTRA%3ADeeplink=%2Fnewdailygoal",
       {{"APP_EXTRA:Deeplink", "/newdailygoal"}},
       true},
      {"push with only its own keys",
       "lf_origin=push_notification&title=Hi&text=Go",
       "push://localhost/",
       "push",
       "localhost",
       "",
       {},
       true},
      {"widget",
       "lf_origin=widget&slot=2&lf_origin=widget",
       "widget://localhost/?slot=2",
       "widget",
       "localhost",
       "slot=2",
       {{"slot", "2"}},
       true},
      {"facebook keeps everything",
       "applink_data=abc&ref=x",
       "facebook://localhost/?applink_data=abc&ref=x",
       "facebook",
       "localhost",
       "applink_data=abc&ref=x",
       {{"applink_data", "abc"}, {"ref", "x"}},
       true},
      {"others in first-seen order, a bare part and a later duplicate",
       "z=1&b&profile=7&a=2&z=3",
       "others://localhost/?z=3&b=&a=2",
       "others",
       "localhost",
       "z=3&b=&a=2",
       {{"a", "2"}, {"b", ""}, {"z", "3"}},
       true},
      {"an unknown origin is others",
       "lf_origin=mailbox&k=v",
       "others://localhost/?lf_origin=mailbox&k=v",
       "others",
       "localhost",
       "lf_origin=mailbox&k=v",
       {{"k", "v"}, {"lf_origin", "mailbox"}},
       true},
      {"past a second '=' is dropped",
       "a=1=2",
       "others://localhost/?a=1",
       "others",
       "localhost",
       "a=1",
       {{"a", "1"}},
       true},
      {"an outside link is kept as it is",
       "mossglyphs://invite?code=7",
       "mossglyphs://invite?code=7",
       "mossglyphs",
       "invite",
       "code=7",
       {{"code", "7"}},
       false},
      {"a link with port, path and fragment",
       "https://user@play.example:8443/a%20b/?x=1#frag",
       "https://user@play.example:8443/a%20b/?x=1#frag",
       "https",
       "play.example",
       "x=1",
       {{"x", "1"}},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const AppSource source(c.text);
    EXPECT_EQ(source.ToString(), c.uri);
    EXPECT_EQ(source.Empty(), c.uri.empty());
    EXPECT_EQ(source.IsOpenFromIcon(), c.uri.empty());
    EXPECT_EQ(source.Scheme(), c.scheme);
    EXPECT_EQ(source.Host(), c.host);
    EXPECT_EQ(source.Query(), c.query);
    // Parameters are percent-decoded while Query stays encoded: APP_EXTRA%3ADeeplink in the query
    // is the key APP_EXTRA:Deeplink here.
    EXPECT_EQ(source.Parameters(), c.parameters);
    EXPECT_EQ(source.IsCustomScheme(), c.custom);
  }
  // Path is decoded as well, so %20 comes back as a space.
  EXPECT_EQ(AppSource("https://play.example/a%20b/?x=1").Path(), "/a b/");
  EXPECT_EQ(AppSource("lf_origin=widget").Path(), "/");
  EXPECT_EQ(AppSource().Path(), "");
}

TEST(AppSource, MadeFromPairsTakesTheFilteredKeysOutOfThem) {
  AppSource::Pairs engyn{{"type", "engyn"}};
  const AppSource source(engyn);
  EXPECT_EQ(source.Scheme(), "others");
  EXPECT_EQ(source.Query(), "type=engyn");
  // The constructor changes the list it is given: lf_origin and title are erased and campaign
  // stays. The space in "c 1" is encoded only in the URI text, so the pair left behind keeps it.
  AppSource::Pairs push{{"lf_origin", "push_notification"}, {"title", "T"}, {"campaign", "c 1"}};
  EXPECT_EQ(AppSource(push).ToString(), "push://localhost/?campaign=c%201");
  EXPECT_EQ(push, (AppSource::Pairs{{"campaign", "c 1"}}));
}

TEST(AppSource, ALaunchTextOverTheBoundIsAnOrdinaryStartAndParametersPastTheBoundAreDropped) {
  // "k=" takes two bytes, so this text is exactly MaxLaunchTextBytes long. One more byte makes the
  // source empty; the text is not cut to fit. The same bound holds for an absolute link.
  std::string text = "k=" + std::string(AppSource::MaxLaunchTextBytes - 2, 'v');
  EXPECT_FALSE(AppSource(text).Empty()) << "at the bound";
  text += 'v';
  EXPECT_TRUE(AppSource(text).Empty());
  EXPECT_TRUE(AppSource("mossglyphs://x/?" + std::string(AppSource::MaxLaunchTextBytes, 'a')).Empty());

  std::string many;
  // Ten keys more than the bound, in the order k0, k1 and so on. The first ones are kept: k0 to
  // k63 make 64 parameters, so k64 is the first to be dropped.
  for (size_t i = 0; i < AppSource::MaxParameters + 10; ++i) many += "k" + std::to_string(i) + "=1&";
  const AppSource source(many);
  const Params parameters = source.Parameters();
  EXPECT_EQ(parameters.size(), AppSource::MaxParameters);
  EXPECT_TRUE(parameters.count("k63"));
  EXPECT_FALSE(parameters.count("k64"));
}

TEST(AppSource, TextsThatAreNoAbsoluteUriAreReadAsQueries) {
  // Each text has a colon but no usable scheme before it or nothing after it: a leading digit, an
  // underscore, an empty rest, an empty scheme, a space, and an '=' ahead of the colon.
  for (const char* text : {"1abc:rest", "ab_c:rest", "a:", ":x", "we ird:x", "a=b:c"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(AppSource(text).Scheme(), "others");
  }
}

}  // namespace
