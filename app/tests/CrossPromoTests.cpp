// The cross-promotion of the maker's other games on a logged-in start: the local back end's demo
// campaign comes with the login, its pictures are downloaded once into the cache folder, the title
// shows the icon, and the icon opens the popup with one cell per banner.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/tests/BackendGame.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/gui/CrossPromoButtonController.hpp"
#include "framework/gui/CrossPromoPopupController.hpp"
#include "framework/marketing/CrossPromotionData.hpp"
#include "framework/network/tests/backend/CrossPromotionDemoRoute.hpp"
#include "framework/utils/TimeUtils.hpp"
#include "game/ads-notifications/GameCrossPromotionManager.hpp"
#include "platform/engyn/app/Prefs.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace {

namespace fs = std::filesystem;
using Lanternfold::CrossPromotion::CrossPromoButtonController;
using Lanternfold::CrossPromotion::CrossPromoCellController;
using Lanternfold::CrossPromotion::CrossPromoPopupController;
using Lanternfold::CrossPromotion::CrossPromotionData;
using Lanternfold::CrossPromotion::CrossPromotionManager;
using Lanternfold::Network::Testing::CrossPromotionDemoRoute;
using Lanternfold::Network::Testing::LoginRoute;
using Lanternfold::Network::Testing::LoginRouteOptions;
using Lanternfold::Network::Testing::PacketRoute;
using Lanternfold::Network::Testing::StoreRoute;

const fs::path kDemoPictures = fs::path(MG_SOURCE_DIR) / "app" / "tests" / "data" / "local-backend" /
                               CrossPromotionDemoRoute::FolderName;

std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The back end of `BackendGame` with the tool's demo campaign in every login and its pictures
// served from the shipped test folder.
class CrossPromo : public Mossglyphs::Testing::BackendGame {
 protected:
  CrossPromo() {
    storeRoute.reset();
    packets.reset();
    login.reset();
    LoginRouteOptions options;
    options.dataFolder = accounts.Path();
    options.gameData = Mossglyphs::Testing::ShippedGameDocument();
    options.clockOffset = Mossglyphs::Testing::kServerAhead;
    options.genericDataFields = demo.GenericDataFields();
    login = std::make_unique<LoginRoute>(*server, options);
    packets = std::make_unique<PacketRoute>(*server, login->Accounts());
    storeRoute =
        std::make_unique<StoreRoute>(*packets, login->Accounts(),
                                     StoreRoute::ReadProductIds(Mossglyphs::Testing::ShippedContent() /
                                                                "Resources" / "store" / "products.json"));
    server->SetStaticFiles(
        [this](std::string_view method, std::string_view target) { return demo.Answer(method, target); });
  }
  ~CrossPromo() override {
    game.reset();
    server->Stop();  // no picture is served once the route goes
  }

  fs::path CacheFolder() const { return data.Path() / "xpromo"; }

  std::vector<fs::path> CachedFiles() const {
    std::vector<fs::path> out;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(CacheFolder(), ec))
      if (entry.is_regular_file()) out.push_back(entry.path());
    return out;
  }

  // Files of the data folder, outside the cache, that hold one of the demo pictures or are named
  // as the cache names them.
  std::vector<fs::path> PicturesOutsideTheCache() const {
    std::set<std::string> served;
    for (const auto& entry : fs::directory_iterator(kDemoPictures)) served.insert(Bytes(entry.path()));
    std::vector<fs::path> out;
    for (const auto& entry : fs::recursive_directory_iterator(data.Path())) {
      if (!entry.is_regular_file()) continue;
      const fs::path relative = fs::relative(entry.path(), data.Path());
      if (*relative.begin() == "xpromo") continue;
      const std::string ext = entry.path().extension().string();
      if (ext == ".assetBundle" || served.count(Bytes(entry.path()))) out.push_back(relative);
    }
    return out;
  }

  Engyn::Ref<CrossPromoButtonController> Icon() const {
    return Engyn::SceneObject::FindFirstComponent<CrossPromoButtonController>();
  }
  Engyn::Ref<CrossPromoPopupController> Popup() const {
    return Engyn::SceneObject::FindFirstComponent<CrossPromoPopupController>();
  }

  CrossPromotionDemoRoute demo{*server, kDemoPictures};
};

TEST_F(CrossPromo, DemoCampaignHeadless) {
  // Nine distinct pictures: the icon's bundle, the title, the shared button, three banners and
  // their three game icons.
  constexpr int kPictures = 9;
  ASSERT_TRUE(BootAgainstBackend()) << terminal;
  ASSERT_TRUE(StepUntil([&] { return bool(Icon()); })) << "no icon once the pictures came";
  EXPECT_TRUE(Icon()->GetSceneObject().ActiveInHierarchy());
  EXPECT_EQ(demo.Served(), kPictures) << "each picture is downloaded once";
  EXPECT_EQ(CachedFiles().size(), static_cast<size_t>(kPictures));
  EXPECT_FALSE(Popup()) << "the first campaign on a device never opens by itself";

  // The icon opens the popup: a cell per banner, each with its banner and button pictures.
  Icon()->OnPressButton();
  Engyn::Ref<CrossPromoPopupController> popup = Popup();
  ASSERT_TRUE(popup);
  StepUntil([] { return false; }, 5);
  ASSERT_EQ(popup->Cells().size(), 3u);
  for (const auto& cell : popup->Cells()) {
    const CrossPromoCellController::Parts parts = cell->GetParts();
    ASSERT_TRUE(parts.Banner && parts.Button);
    EXPECT_TRUE(parts.Banner->GetSprite()) << "banner " << cell->BannerId() << " has no picture";
    EXPECT_TRUE(parts.Button->GetSprite()) << "banner " << cell->BannerId() << " has no button picture";
  }
  // A banner's click opens its game's store page, once the tracking answered or timed out.
  const size_t opened = app->OpenedUrls().size();
  using Lanternfold::Utils::TimeUtils;
  popup->Cells()[1]->OnClickBanner();
  // Past the campaign's 3 s track time-out, should the back end not answer the urgent event.
  TimeUtils::SetOffset(TimeUtils::Offset() + Lanternfold::Utils::TimeSpan(0, 0, 10));
  ASSERT_TRUE(StepUntil([&] { return app->OpenedUrls().size() > opened; }, 600));
  EXPECT_NE(app->OpenedUrls().back().find("demo.store.2"), std::string::npos) << app->OpenedUrls().back();

  EndGame();
  ASSERT_TRUE(BootAgainstBackend()) << terminal;
  ASSERT_TRUE(StepUntil([&] { return bool(Icon()); })) << "no icon on the second start";
  EXPECT_EQ(demo.Served(), kPictures) << "the second start reads the pictures from the cache";
  EXPECT_EQ(CachedFiles().size(), static_cast<size_t>(kPictures));
  EXPECT_EQ(PicturesOutsideTheCache(), std::vector<fs::path>{});
}

// With "IS_LOAD_FAKE_BANNER" set, the title starts the installer's shipped test campaign in place of
// the login's.
TEST_F(CrossPromo, TheFakeBannerPreferenceStartsTheShippedTestCampaign) {
  // On disk: the start opens the data folder's preferences again.
  Engyn::Prefs::Current().SetInt(GameCrossPromotionManager::_kIsLoadFakeBanner, 1);
  Engyn::Prefs::Current().SaveNow();
  ASSERT_TRUE(BootAgainstBackend()) << terminal;
  // The test looks into the booted game: the manager the game's container made.
  auto manager = Lanternfold::Dependency::Services::Resolve<CrossPromotionManager>();
  ASSERT_TRUE(manager && manager->Data());
  EXPECT_EQ(manager->Data()->Id, "demo_test");
  EXPECT_EQ(manager->Data()->BannerInfo.size(), 3u);
  for (const auto& banner : manager->Data()->BannerInfo)
    EXPECT_TRUE(banner.BgImage.starts_with("http://127.0.0.1:8765/xpromo/")) << banner.BgImage;
}

// The demo pictures are plain files of one folder: nothing outside it is answered.
TEST_F(CrossPromo, TheDemoRouteAnswersOnlyItsOwnPictures) {
  const std::string banner = Bytes(kDemoPictures / "banner_1.png");
  ASSERT_FALSE(banner.empty());
  auto reply = demo.Answer("GET", "/xpromo/banner_1.png");
  ASSERT_TRUE(reply);
  EXPECT_EQ(std::string(reply->body.begin(), reply->body.end()), banner);
  for (const char* target :
       {"/xpromo/../local-backend/definitions.json", "/xpromo/..", "/xpromo/", "/xpromo/sub/banner_1.png",
        "/xpromo/missing.png", "/xpromo/banner_1.png%00", "/other/banner_1.png"})
    EXPECT_FALSE(demo.Answer("GET", target)) << target;
  EXPECT_FALSE(demo.Answer("POST", "/xpromo/banner_1.png"));

  // The campaign the login carries names only pictures the folder has, at this back end.
  const auto campaign = CrossPromotionData::FromAttr(
      Lanternfold::Attributes::JsonAttrParser().ParseString("{" + demo.GenericDataFields() + "}"));
  ASSERT_TRUE(campaign);
  ASSERT_EQ(campaign->BannerInfo.size(), 3u);
  const std::string base = "http://127.0.0.1:" + std::to_string(server->Port()) + "/xpromo/";
  std::vector<std::string> urls = {campaign->IconImage, campaign->PopupTitleImage};
  for (const auto& banner : campaign->BannerInfo) {
    urls.push_back(banner.BgImage);
    urls.push_back(banner.IconImage);
    urls.push_back(banner.ButtonNotInstalled);
  }
  for (const std::string& url : urls) {
    ASSERT_TRUE(url.starts_with(base)) << url;
    EXPECT_TRUE(fs::is_regular_file(kDemoPictures / url.substr(base.size()))) << url;
  }
}

}  // namespace
