/*
 * Tests how cross-promotion data is read from JSON and how its pictures are cached on disk. The
 * data tests parse text into an attribute and check the campaign that FromAttr makes of it,
 * including the banners it drops. The cache tests check the names made from URLs first, then real
 * files in a temporary folder that is deleted at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "framework/marketing/CrossPromotionCache.hpp"
#include "framework/marketing/CrossPromotionData.hpp"
#include "framework/marketing/tests/CrossPromotionTestSupport.hpp"

namespace {

using namespace Lanternfold::CrossPromotion;
using CrossPromoTest::Json;

// Runs the accepted and refused shapes through FromAttr: a campaign under "xpromo" or at the top
// level, with banners as a list or as a dictionary.
TEST(CrossPromotionData, ReadsTheCampaignInEachOfItsForms) {
  struct Case {
    const char* name;
    std::string json;
    bool campaign;
    std::string id;
    std::vector<int> banners;
    bool measures;
  };
  // The inside of a banner object without braces or id, so that each row can put its own id in
  // front.
  const std::string banner = R"("store_id": "s", "app_id": "a", "background": "http://h/b.png")";
  // Banners keep the order of the text, so ids 3 and 1 stay {3, 1}. In the third row the second 2,
  // the -1 and the two entries that are not objects go, which leaves {2, 4}. The measures need
  // both the aspect ratio and the height factor above zero: 0 with 2 fails, and so does 1.5 with
  // -1.
  const std::vector<Case> cases = {
      {"inside xpromo",
       R"({"xpromo": {"id": "c1", "aspect_ratio": 2, "popup_height_factor": 1.5,
        "banners": [{"id": 3, )" +
           banner + R"(}, {"id": 1, )" + banner + "}]}}",
       true,
       "c1",
       {3, 1},
       true},
      {"the whole dictionary",
       R"({"id": "c2", "aspect_ratio": 2, "popup_height_factor": 1,
        "banners": {"x": {"id": 7, )" +
           banner + R"(}, "y": {"id": 8, )" + banner + "}}}",
       true,
       "c2",
       {7, 8},
       true},
      {"repeated and negative ids dropped",
       R"({"xpromo": {"id": "c3", "aspect_ratio": 1, "popup_height_factor": 1,
        "banners": [{"id": 2, )" +
           banner + R"(}, {"id": 2, "game": "again"}, {"id": -1, )" + banner + R"(}, 5, "text", {"id": 4, )" +
           banner + "}]}}",
       true,
       "c3",
       {2, 4},
       true},
      {"zero aspect ratio",
       R"({"xpromo": {"id": "c4", "aspect_ratio": 0, "popup_height_factor": 2,
        "banners": [{"id": 1}]}})",
       true,
       "c4",
       {1},
       false},
      {"negative height factor",
       R"({"xpromo": {"id": "c5", "aspect_ratio": 1.5, "popup_height_factor": -1,
        "banners": [{"id": 1}]}})",
       true,
       "c5",
       {1},
       false},
      {"generic data without xpromo", R"({"server_time": 12, "features": []})", true, "", {}, false},
      {"xpromo of the wrong kind", R"({"xpromo": [1, 2]})", false, "", {}, false},
      {"a list for the generic data", R"([{"id": "x"}])", false, "", {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto data = CrossPromotionData::FromAttr(Json(c.json));
    // The campaign column says whether an object is returned at all. A dictionary without "xpromo"
    // still gives one, with no id and no banners, while a list gives null.
    ASSERT_EQ(data != nullptr, c.campaign);
    // A refused shape has nothing more to compare.
    if (!data) continue;
    EXPECT_EQ(data->Id, c.id);
    std::vector<int> ids;
    for (const auto& b : data->BannerInfo) ids.push_back(b.Uid);
    EXPECT_EQ(ids, c.banners);
    EXPECT_EQ(data->HasPopupMeasures(), c.measures);
  }
}

// Fills in every field once, to catch a key read into the wrong member, and checks what a banner
// gets when keys are missing or its id is repeated.
TEST(CrossPromotionData, ReadsEveryFieldAndTheFirstOfRepeatedBanners) {
  const auto data = CrossPromotionData::FromAttr(Json(R"({"xpromo": {
      "id": "camp", "icon_src": "http://h/i.assetBundle", "popup_title": "http://h/t.png", "aspect_ratio": 2.5,
      "popup_height_factor": 2.2, "popup_freq": 3600, "popup_timeout": 20, "track_timeout": 4, "icon_id": 9,
      "show_popup": true, "show_icon": true, "check_apps": {"k1": "com.a", "k2": "com.b"},
      "banners": [{"id": 5, "store_id": "st", "app_id": "com.a", "button": "http://h/btn.png",
                   "background": "http://h/bg.png", "icon": "http://h/ic.png", "game": "Words", "ribbon": true},
                  {"id": 5, "game": "Second"}, {"id": 6, "current": true}]}})"));
  ASSERT_TRUE(data);
  EXPECT_EQ(data->IconImage, "http://h/i.assetBundle");
  EXPECT_EQ(data->PopupTitleImage, "http://h/t.png");
  EXPECT_FLOAT_EQ(data->AspectRatio, 2.5f);
  EXPECT_FLOAT_EQ(data->PopupHeightFactor, 2.2f);
  EXPECT_EQ(data->PopupFrequency, 3600);
  EXPECT_EQ(data->PopupTimeout, 20);
  EXPECT_EQ(data->TrackTimeout, 4);
  EXPECT_EQ(data->IconId, 9);
  EXPECT_TRUE(data->ShowPopup);
  EXPECT_TRUE(data->ShowIcon);
  // Only the values of "check_apps" are kept; the keys k1 and k2 are dropped.
  EXPECT_EQ(data->AppsToCheck, (std::vector<std::string>{"com.a", "com.b"}));
  // Three banners are given, but the second repeats id 5, which leaves 5 and 6.
  ASSERT_EQ(data->BannerInfo.size(), 2u);
  const auto& first = data->BannerInfo[0];
  // "Words" and not "Second": the first banner with an id wins.
  EXPECT_EQ(first.Game, "Words");
  // The single "button" picture serves both states, installed or not.
  EXPECT_EQ(first.ButtonInstalled, "http://h/btn.png");
  EXPECT_EQ(first.ButtonNotInstalled, "http://h/btn.png");
  EXPECT_TRUE(first.ShowRibbon);
  EXPECT_FALSE(first.CurrentGame) << "no \"current\" is not this game";
  EXPECT_TRUE(data->BannerInfo[1].CurrentGame);
  // Shared and empty URLs: the empty background and icon of banner 6 stay, as missing pictures.
  EXPECT_EQ(data->PictureUrls(),
            (std::vector<std::string>{"http://h/i.assetBundle", "http://h/t.png", "http://h/btn.png",
                                      "http://h/bg.png", "http://h/ic.png", ""}));
}

// A campaign cannot grow without limit: banners past MaxBanners are left out and the rest is still
// read.
TEST(CrossPromotionData, KeepsABoundedNumberOfBanners) {
  std::string list;
  // Ten more than the limit, each with its own id, so that the limit does the dropping and not the
  // check for repeats.
  for (int i = 0; i < CrossPromotionData::MaxBanners + 10; ++i)
    list += (i ? "," : "") + std::string(R"({"id": )") + std::to_string(i) + "}";
  const auto data = CrossPromotionData::FromAttr(Json(R"({"banners": [)" + list + "]}"));
  ASSERT_TRUE(data);
  EXPECT_EQ(static_cast<int>(data->BannerInfo.size()), CrossPromotionData::MaxBanners);
}

// A file name is the SHA-256 of the whole URL in hex plus an extension from its last path segment;
// URLs other than http and https with a host get no name.
TEST(CrossPromotionCache, NamesFilesByTheHashOfTheUrl) {
  EXPECT_EQ(CrossPromotionCache::Sha256Hex(""),
            "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(CrossPromotionCache::Sha256Hex("abc"),
            "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  // 64 bytes fill one SHA-256 block exactly, so the padding has to go into a second block.
  EXPECT_EQ(CrossPromotionCache::Sha256Hex(std::string(64, 'a')),
            "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb");
  struct Case {
    std::string url;
    bool cached;
    std::string ext;
  };
  // The scheme matches in any case, as "HTTPS" shows. A query does not count towards the
  // extension: "a.png?v=../../etc/passwd" still gives ".png". A segment with an escape or a
  // backslash gets no extension, so "a\\b.gif" is named by its hash alone.
  const std::vector<Case> cases = {
      {"http://h/a.png", true, ".png"},
      {"HTTPS://h/a/b.jpg", true, ".jpg"},
      {"https://h/icon.assetBundle", true, ".assetBundle"},
      {"http://h/../x.png", true, ".png"},
      {"http://h/a%2F..%2Fb", true, ""},
      {"http://h/a.png?v=../../etc/passwd", true, ".png"},
      {"http://h/a\\b.gif", true, ""},
      {"http://h/", true, ""},
      {"file:///etc/x.png", false, ""},
      {"../x.png", false, ""},
      {"", false, ""},
      {"ftp://h/a.png", false, ""},
      {"http://", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    const auto name = CrossPromotionCache::FileNameFor(c.url);
    ASSERT_EQ(name.has_value(), c.cached);
    if (!name) continue;
    // The hash covers the URL as given, query included, so two versions of a picture get two
    // files.
    EXPECT_EQ(*name, CrossPromotionCache::Sha256Hex(c.url) + c.ext);
    // Prune has to know the cache's own files again, so each name made must also pass this check.
    EXPECT_TRUE(CrossPromotionCache::IsCacheFileName(*name));
    EXPECT_EQ(std::filesystem::path(*name).filename().string(), *name) << "one path segment";
  }
  EXPECT_NE(CrossPromotionCache::FileNameFor("http://a/x.png"),
            CrossPromotionCache::FileNameFor("http://b/x.png"))
      << "the same last segment of two campaigns is two files";
}

// Works on real files: odd URLs must not write outside the folder, and pruning must leave files of
// other origin alone.
TEST(CrossPromotionCache, WritesOnlyInsideItsFolderAndPrunesOnlyItsOwnFiles) {
  // The process id in the name keeps test runs at the same time apart; the folder is removed first
  // in case an earlier run left it behind.
  const auto root = std::filesystem::temp_directory_path() / ("xpromo-cache-" + std::to_string(::getpid()));
  std::filesystem::remove_all(root);
  const auto folder = root / "cache";
  CrossPromotionCache cache(folder);
  const std::vector<uint8_t> bytes = {1, 2, 3};
  // Three URLs with parent-folder parts, plain, escaped or in the query, and one ordinary URL to
  // keep.
  for (const std::string url :
       {"http://h/../x.png", "http://h/a%2F..%2Fb", "http://h/q?x=/../../y", "http://h/keep.png"})
    EXPECT_TRUE(cache.Write(url, bytes)) << url;
  EXPECT_FALSE(cache.Write("file:///etc/x", bytes));
  // One byte over the limit, the smallest size that must be refused.
  EXPECT_FALSE(cache.Write("http://h/big.png", std::vector<uint8_t>(CrossPromotionCache::MaxFileBytes + 1)));
  std::vector<std::string> inRoot;
  // Looks at the parent of the cache folder, where a file written through ".." would turn up.
  for (const auto& entry : std::filesystem::directory_iterator(root))
    inRoot.push_back(entry.path().filename());
  EXPECT_EQ(inRoot, std::vector<std::string>{"cache"}) << "nothing beside the cache folder";
  // A file with a name that is not the cache's own, put there for the pruning below.
  std::ofstream(folder / "save.json") << "{}";
  std::vector<uint8_t> back;
  EXPECT_TRUE(cache.Read("http://h/keep.png", back));
  EXPECT_EQ(back, bytes);
  // Four pictures were written and one is on the list to keep, so three are removed; save.json is
  // not counted.
  EXPECT_EQ(cache.Prune({"http://h/keep.png"}), 3u);
  EXPECT_TRUE(cache.Has("http://h/keep.png"));
  EXPECT_FALSE(cache.Has("http://h/../x.png"));
  EXPECT_TRUE(std::filesystem::exists(folder / "save.json")) << "a file the cache did not name stays";
  // Not reached if an exception leaves the test early, which is why the start clears the folder
  // too.
  std::filesystem::remove_all(root);
}

}  // namespace
