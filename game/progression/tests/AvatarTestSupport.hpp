/*
 * Builds the world the avatar tests run in: a catalogue, a player, stub services and a fake web,
 * bound behind a services root. The constructor fills the models first, then sets the bindings
 * hook and starts the root last, so whatever is resolved afterwards sees finished models. The
 * container is given the same shared instances the fixture keeps as members, so a test steers the
 * screens by changing a member and reads results back from it, for example from the tracker.
 * Fixtures that derive from it may parse another catalogue once the root is running.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/base/IPlayerData.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/server-sync/FakeEventTracker.hpp"
#include "framework/utils/EngynUpdateRunner.hpp"
#include "framework/utils/ICoroutineRunner.hpp"
#include "game/installers/AvatarSystemInstaller.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/LanguagesProgressionData.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/PlayerStatistics.hpp"
#include "game/model/ResourcePool.hpp"
#include "game/model/tests/ScreenTestSupport.hpp"
#include "game/social/IGameSocialConnectionController.hpp"
#include "platform/engyn/assets/Texture2D.hpp"
#include "platform/engyn/net/FakeWebTransport.hpp"
#include "platform/engyn/net/WebRequests.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/Image.hpp"

namespace AvatarTest {

class LevelData : public Engyn::Object, public Lanternfold::Base::IPlayerData {
 public:
  std::string Id() const override { return "1"; }
  std::string Name() const override { return "Fern"; }
  // Level follows Value, so a test moves the player by writing the field: at 7 an avatar with
  // unlock level 7 is open and one with 8 is locked.
  int32_t Level() const override { return Value; }
  double LevelProgress() const override { return 0; }
  int32_t Value = 7;
};

// One flag answers both questions, so "connected earlier but not now" cannot be expressed here.
// The callbacks are dropped: changing Connected notifies nobody, and a test that wants a screen to
// react has to call the screen's own handler.
class FakeConnection : public Engyn::Object, public IGameSocialConnectionController {
 public:
  bool IsConnected() const override { return Connected; }
  bool HasConnectedBefore() const override { return Connected; }
  void RegisterOnLoginCallback(Callback, Callback) override {}
  void UnregisterOnLoginCallback(const Callback&, const Callback&) override {}
  void RegisterOnLogoutCallback(Callback, Callback) override {}
  void UnregisterOnLogoutCallback(const Callback&, const Callback&) override {}
  bool Connected = false;
};

// The game model's catalogue, a runner and the fake web, behind a services root.
struct AvatarWorld : ScreenTest::ScreenFixture {
  // Declared before scopedWeb, which is initialised from it; members are built in declaration
  // order.
  std::shared_ptr<Engyn::FakeWebTransport> web = std::make_shared<Engyn::FakeWebTransport>();
  Engyn::ScopedWebTransport scopedWeb{web};
  std::shared_ptr<GameModel> game = std::make_shared<GameModel>();
  std::shared_ptr<PlayerModel> playerModel = std::make_shared<PlayerModel>();
  std::shared_ptr<Lanternfold::ServerSync::FakeEventTracker> tracker =
      std::make_shared<Lanternfold::ServerSync::FakeEventTracker>();
  std::shared_ptr<LevelData> playerData = std::make_shared<LevelData>();
  std::shared_ptr<FakeConnection> connection = std::make_shared<FakeConnection>();
  Engyn::Ref<Engyn::SceneObject> runnerObject;

  AvatarWorld() {
    // "Fern", on level 7 in English (the campaign language) and 12 in French.
    PlayerModel::InitData data;
    data.Name = "Fern";
    data.CampaignLanguage = "en";
    LanguagesProgressionData::Records records;
    for (auto [language, level] : {std::pair{"en", 7}, std::pair{"fr", 12}}) {
      auto record = std::make_shared<LanguageStoredData>();
      record->Level = level;
      records.emplace_back(language, record);
    }
    data.LanguagesProgressionData = std::make_shared<LanguagesProgressionData>(std::move(records));
    data.Resources = std::make_shared<ResourcePool>();
    // The statistics get a plain pointer to the model, so playerModel has to be created before
    // this point and outlive them.
    data.PlayerStatistics = std::make_shared<PlayerStatistics>(playerModel.get());
    playerModel->Init(std::move(data));
    // Row order matters: the first row is what a player picture falls back to for an unknown id.
    // The second row names a texture that cannot be loaded, and the third is unlocked by
    // completing level 2.
    game->Parse(Lanternfold::Attributes::JsonAttrParser().ParseString(
        R"({"avatars_v3": {"avatars": [{"id": "avatar_fox", "texture": "avatar_fox", "unlock_level": 0},
            {"id": "no_picture", "texture": "missing_picture", "unlock_level": 0},
            {"id": "owl", "texture": "avatar_owl", "unlock_level": 3}]}})"));
    runnerObject = Engyn::SceneObject::Create("Runner");
    runnerObject->AddComponent<Lanternfold::Utils::EngynUpdateRunner>();
    extraBindings = [this](Lanternfold::Dependency::IBindingContainer& c) {
      c.Bind<GameModel>().ToInstance(game);
      c.Bind<PlayerModel>().ToInstance(playerModel);
      c.Bind<Lanternfold::Base::IPlayerData>().ToInstance(
          std::static_pointer_cast<Lanternfold::Base::IPlayerData>(playerData));
      c.Bind<IGameSocialConnectionController>().ToInstance(
          std::static_pointer_cast<IGameSocialConnectionController>(connection));
      c.Bind<Lanternfold::ServerSync::IEventTracker>().ToInstance(
          std::static_pointer_cast<Lanternfold::ServerSync::IEventTracker>(tracker));
      // The empty owner makes this a non-owning pointer: dropping it never deletes the component,
      // which belongs to runnerObject. It is valid only as long as that object lives.
      c.Bind<Lanternfold::Utils::ICoroutineRunner>().ToInstance(
          std::shared_ptr<Lanternfold::Utils::ICoroutineRunner>(
              std::shared_ptr<void>(),
              runnerObject->GetComponent<Lanternfold::Utils::EngynUpdateRunner>().Get()));
      c.Install(std::make_shared<AvatarSystemInstaller>());
      // The stack is read when somebody resolves it, not when the binding is made, and the result
      // shares the stack's owner.
      c.Bind<Lanternfold::GUIControl::UIStackController>().ToMethod(
          [this](Lanternfold::Dependency::IResolutionContainer&) {
            return std::shared_ptr<Lanternfold::GUIControl::UIStackController>(stack.Owner(), stack.Get());
          });
    };
    StartRoot();
  }

  // Gives a really encoded picture of the wanted size. The string is built from iterators, so zero
  // bytes inside the PNG are kept.
  static std::string Png(int w, int h) {
    std::vector<uint8_t> bytes = Engyn::Texture2D::Create(w, h)->EncodeToPNG();
    return std::string(bytes.begin(), bytes.end());
  }
  Engyn::Ref<Engyn::Image> NewImage() {
    return Engyn::SceneObject::Create("Portrait")->AddComponent<Engyn::Image>();
  }
};

}  // namespace AvatarTest
