// The event skins: which one is current by its window, the default one (the shipped squirrel when
// the configuration names none), and the two shapes of the "liveops_skin" list.
#include <gtest/gtest.h>

#include <string>

#include "framework/attributes/JsonAttrParser.hpp"
#include "game/events/EventsSkinsModel.hpp"

namespace {

using namespace Lanternfold::Attributes;

EventsSkinsModel Skins(const std::string& json) {
  return EventsSkinsModel(JsonAttrParser().ParseString(json)->AsList());
}

const char* kSkins = R"([
  {"id": "spring", "splash_screen": "spring_splash", "rules": {"start_time": {"timestamp": 100}, "end_time": {"timestamp": 200}},
   "squirrel": {"json": "spring_json", "atlas": "spring_atlas", "textures": ["spring_page"]}},
  {"id": "early", "rules": {"start_time": {"timestamp": 150}, "end_time": {"timestamp": 300}}},
  {"id": "open", "rules": {"start_time": {"timestamp": 400}, "end_time": {"days": 3}}},
  {"id": "default", "squirrel": {"json": "d_json", "atlas": "d_atlas", "textures": ["d1", "d2"]}}
])";

TEST(EventsSkins, TheFirstSkinWhoseWindowHoldsIsCurrentElseTheDefault) {
  for (const std::string& json : {std::string(kSkins), "[" + std::string(kSkins) + "]"}) {
    SCOPED_TRACE(json.substr(0, 2));
    const EventsSkinsModel model = Skins(json);
    struct Case {
      int64_t now;
      const char* current;
    };
    for (const Case& c : {Case{99, "default"}, Case{100, "spring"}, Case{199, "spring"}, Case{200, "early"},
                          Case{300, "default"}, Case{500, "open"}})
      EXPECT_EQ(model.CurrentSkinData(c.now).Id, c.current) << c.now;
    EXPECT_EQ(model.CurrentSkinData(150).SquirrelAssetData,
              SpineAssetData("spring_json", "spring_atlas", {"spring_page"}));
    EXPECT_EQ(model.DefaultSkinData().SquirrelAssetData, SpineAssetData("d_json", "d_atlas", {"d1", "d2"}));
    EXPECT_TRUE(model.CurrentSkinData(250).SquirrelAssetData.Textures.empty()) << "a skin without a squirrel";
    EXPECT_EQ(model.CurrentSkinData(150).SplashScreen, "spring_splash");
    EXPECT_EQ(model.CurrentSkinData(250).SplashScreen, "") << "a skin without a splash";
  }
}

TEST(EventsSkins, WithoutADefaultSquirrelTheShippedOneIsTheDefault) {
  for (const char* json : {"[]", R"([{"id": "default"}])", R"([{"id": "default", "squirrel": {}}])"}) {
    SCOPED_TRACE(json);
    const EventsSkinsModel model = Skins(json);
    EXPECT_EQ(model.DefaultSkinData().Id, "default");
    EXPECT_EQ(model.DefaultSkinData().SquirrelAssetData, EventsSkinsModel::BuiltInSquirrel());
    EXPECT_EQ(model.CurrentSkinData(1000).Id, "default");
  }
  const EventsSkinsModel none{AttrPtr<AttrList>()};
  EXPECT_EQ(none.CurrentSkinData().SquirrelAssetData, EventsSkinsModel::BuiltInSquirrel());
}

}  // namespace
