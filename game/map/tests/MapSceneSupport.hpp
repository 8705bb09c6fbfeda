#pragma once
// The shipped map in a camera canvas (game/map/tests/data's MapSceneTest template): the shipped
// cell, node and centre-button templates over the shipped map, its pictures and its effects, on
// the map look of the campaign, the player at `level`.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/asset-bundles/AssetBundleManager.hpp"
#include "framework/asset-bundles/AssetBundleManagerInstaller.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/io/FileUtils.hpp"
#include "framework/utils/BaseInstaller.hpp"
#include "game/map/MapConfig.hpp"
#include "game/map/MapModel.hpp"
#include "game/map/MapModelLoader.hpp"
#include "game/map/tests/CampaignTestSupport.hpp"
#include "game/map/tests/MapTestSupport.hpp"
#include "game/map/tests/ModeHandlerFakes.hpp"
#include "game/map/ui/MapCell.hpp"
#include "game/map/ui/MapScrollList.hpp"
#include "game/map/ui/NodeLevel.hpp"
#include "game/model/tests/ScreenTestSupport.hpp"
#include "game/modes/LevelProvider.hpp"
#include "game/modes/campaign/StandardContentHandler.hpp"
#include "game/modes/campaign/StandardLevelProvider.hpp"
#include "game/modes/ui/StandardLevelMapModifier.hpp"
#include "game/social/FriendsManager.hpp"
#include "game/social/SocialData.hpp"
#include "platform/engyn/assets/DataFiles.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/assets/Sprite.hpp"
#include "platform/engyn/assets/Texture2D.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/ui/Image.hpp"

namespace MapSceneTest {

using Lanternfold::AssetBundlesClient::AssetBundleManager;

// The shipped map model, as the game loads it from content/Resources/game.json.
inline std::shared_ptr<MapModel> ShippedMap(std::shared_ptr<LevelProvider> provider) {
  const std::string text =
      Lanternfold::IO::FileUtils::ReadAllText(std::string(MG_SOURCE_DIR) + "/content/Resources/game.json");
  auto config = Lanternfold::Attributes::JsonAttrParser().ParseString(text)->AsDic()->Get("config")->AsDic();
  return MapModelLoader::LoadMapData(std::make_shared<MapConfig>(*config, "map_v3", "map"),
                                     std::move(provider));
}

// The bundle manager over the shipped pictures, with the base services it needs.
inline void AddBundleInstallers(ScreenTest::ScreenFixture& fixture) {
  fixture.extraInstallers.push_back(Engyn::ScriptableObject::Create<Lanternfold::Base::BaseInstaller>());
  fixture.extraInstallers.push_back(
      Engyn::ScriptableObject::Create<Lanternfold::AssetBundlesClient::AssetBundleManagerInstaller>());
}
inline void UseShippedBundles() {
  Lanternfold::Dependency::Services::Resolve<AssetBundleManager>()->SetBundlesFolder(
      std::string(MG_SOURCE_DIR) + "/content/Bundles");
}

struct MapScene : ScreenTest::ScreenFixture {
  std::shared_ptr<PlayerModel> playerModel;
  std::shared_ptr<LevelManager> levels = CampaignTest::Levels(500);
  std::shared_ptr<GameModeScreen> bundle;
  std::shared_ptr<MapModel> model;
  Engyn::Ref<Engyn::SceneObject> scene;
  Engyn::Ref<MapScrollList> list;

  // More services for the root, set by `prepare`.
  std::function<void(Lanternfold::Dependency::IBindingContainer&)> moreBindings;

  // `resources`: the folder the templates are read from (empty: the shipped one); `prepare` runs
  // before the root starts.
  explicit MapScene(int32_t level = 1, bool start = true, const std::string& resources = {},
                    const std::function<void(MapScene&)>& prepare = {})
      : playerModel(CampaignTest::Player(level)) {
    MapTest::RegisterTypesOnce();
    AddBundleInstallers(*this);
    extraBindings = [this](Lanternfold::Dependency::IBindingContainer& c) {
      c.Bind<PlayerModel>().ToInstance(playerModel);
      if (moreBindings) moreBindings(c);
    };
    if (prepare) prepare(*this);
    StartRoot();
    host.Log().Clear();  // the test root's own start-up notes
    UseShippedBundles();
    if (!resources.empty()) Engyn::Resources::SetRoot(resources);
    auto provider =
        std::make_shared<ModeFakes::FakeLevelProvider>(std::make_shared<std::vector<std::string>>());
    provider->next = level;
    model = ShippedMap(provider);
    ModeFakes::Parts parts;
    parts.content = std::make_unique<StandardContentHandler>();
    parts.mapModifier = std::make_unique<StandardLevelMapModifier>();
    static_cast<ModeFakes::FakeLevelProvider*>(parts.levelProvider.get())->next = level;
    bundle = parts.Build();

    const std::string file = std::string(MG_TEST_DATA_DIR) + "/Resources/MapSceneTest.tpl.json";
    scene = Engyn::Instantiate(Engyn::DataFiles::ReadTemplate(Engyn::detail::ReadWholeFile(file), file));
    list = scene->GetComponentInChildren<MapScrollList>(true);
    if (start) Start();
  }
  // The list set up and its first frames run.
  void Start() {
    list->Initialize(model, bundle, levels);
    host.StepFrames(3);
  }

  std::set<std::string> BoundPlaces() const {
    std::set<std::string> places;
    for (MapCellViewsHolder* holder : list->VisibleHolders())
      places.insert(list->Parameters().Data[static_cast<size_t>(holder->ItemIndex)]->NameTid());
    return places;
  }
  std::vector<std::string> Errors() { return host.Log().Messages(Engyn::LogType::Error); }
};

// Friends by level, as the social users manager places them.
class MapFriends : public ScreenTest::FakeSocial {
 public:
  std::map<int32_t, std::shared_ptr<SocialData>> ByLevel;
  bool HasFriends() override { return !ByLevel.empty(); }
  bool IsPlayerInLevel(int32_t level, const std::string&) override { return ByLevel.count(level) > 0; }
  std::string GetUserName(int32_t level, const std::string&, bool) override {
    auto it = ByLevel.find(level);
    return it == ByLevel.end() ? std::string() : it->second->Name;
  }
  bool TryGetSocialData(int32_t level, const std::string&, std::shared_ptr<SocialData>& data) override {
    auto it = ByLevel.find(level);
    data = it == ByLevel.end() ? nullptr : it->second;
    return data != nullptr;
  }
};

inline Engyn::Ref<Engyn::Texture2D> AvatarPicture(const std::string& id) {
  std::string error;
  const auto bytes = Lanternfold::IO::FileUtils::ReadAllBytes(std::string(MG_SOURCE_DIR) +
                                                              "/content/Resources/Avatars/" + id + ".png");
  return Engyn::Texture2D::FromPng(bytes, id, error);
}

// A `MapScene` preparation: Ash (the fox's picture) on 3, Birch (the owl's) on 6 and Cedar (no
// picture: the default portrait) on 9, social-login friends in the friends manager.
inline void ThreeFriendsBelowLevel12(MapScene& scene) {
  auto users = std::make_shared<MapFriends>();
  auto friends = std::make_shared<FriendsManager>();
  struct Friend {
    const char* id;
    const char* name;
    int32_t level;
    const char* picture;
  };
  for (const Friend& f :
       {Friend{"200002", "Ash Lichen", 3, "avatar_fox"}, Friend{"200003", "Birch Fern", 6, "avatar_owl"},
        Friend{"200004", "Cedar Bloom", 9, nullptr}}) {
    auto data = std::make_shared<SocialData>(f.id, f.name, f.level, LevelByLanguageList{{"en", f.level}}, 0,
                                             0, "", "", "", "");
    if (f.picture) data->PortraitTexture = AvatarPicture(f.picture);
    users->ByLevel[f.level] = data;
    friends->AddFacebookFriend(data);
  }
  scene.social = users;
  scene.moreBindings = [friends](Lanternfold::Dependency::IBindingContainer& c) {
    c.Bind<FriendsManager>().ToInstance(friends);
  };
}

}  // namespace MapSceneTest
