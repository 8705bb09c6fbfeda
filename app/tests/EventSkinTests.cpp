// A live-ops skin carried by the login's game data, through the real start-up against the local
// back end: its splash is on the title from the first start on, and remembered on the device.
#include <gtest/gtest.h>

#include <string>

#include "app/tests/BackendGame.hpp"
#include "app/tests/FirstLevelDriver.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"
#include "game/events/EventSkinManager.hpp"
#include "game/shell/ui/BackgroundLogoController.hpp"
#include "game/shell/ui/MainMenuController.hpp"
#include "platform/engyn/app/Prefs.hpp"
#include "platform/engyn/assets/Sprite.hpp"
#include "platform/engyn/assets/Texture2D.hpp"

namespace {

using Mossglyphs::Testing::FirstLevelDriver;

class EventSkin : public Mossglyphs::Testing::BackendGame {
 protected:
  // The shipped game data with a skin open until 2100 whose splash is the shipped canyon picture,
  // listed in the bundle catalogue.
  void ServeTheCanyonSkin() {
    Lanternfold::Attributes::JsonAttrParser parser;
    auto document = parser.ParseString(Mossglyphs::Testing::ShippedGameDocument());
    auto config = document->AsDic()->Get("config");
    auto configDic = config->AsDic();
    configDic->Set("liveops_skin", parser.ParseString(R"([
        {"id": "autumn", "splash_screen": "bg_canyon",
         "rules": {"start_time": {"timestamp": 0}, "end_time": {"timestamp": 4102444800}}},
        {"id": "default", "splash_screen": "homescreen"}])"));
    configDic->Set("bundle_data",
                   parser.ParseString(R"({"bundle_data": [{"name": "bg_canyon_png", "version": "1"}]})"));
    Serve(Lanternfold::Attributes::JsonAttrSerializer().SerializeString(document));
  }

  static std::string Shown(const MainMenuController& title) {
    auto background = title.GetSceneObject().GetComponent<BackgroundLogoController>();
    if (!background || !background->BackgroundImage()) return "<no background>";
    const auto& sprite = background->BackgroundImage()->GetSprite();
    return sprite && sprite->Texture() ? sprite->Texture()->Name() : "";
  }
};

TEST_F(EventSkin, ARunningSkinsSplashIsOnTheTitleFromTheFirstStartHeadless) {
  ServeTheCanyonSkin();
  ASSERT_TRUE(BootAgainstBackend()) << terminal;
  FirstLevelDriver driver(game->Host());
  Engyn::Ref<MainMenuController> title = driver.WaitForTitle();
  ASSERT_TRUE(title);
  EXPECT_EQ(Shown(*title), "bg_canyon") << "read before the title was on the stack, shown once it was";
  EXPECT_EQ(Engyn::Prefs::Current().GetString(EventSkinManager::kPreferenceKey),
            R"({"splash_screen":{"id":"bg_canyon","version":1},"logo":{"id":"","version":0}})")
      << "the downloaded splash remembered, no logo named";
}

}  // namespace
