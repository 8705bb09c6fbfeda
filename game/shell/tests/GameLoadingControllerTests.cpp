// The loading scene's game operations: handed to the loading sequence when the component wakes,
// the model operation finished by the login's game data, the levels one by the level load.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/attributes/EmptyStreamReader.hpp"
#include "framework/dependency/IBindingContainer.hpp"
#include "framework/game-loading/ILoadingManager.hpp"
#include "framework/login/EmptyLoginService.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/IGameLoader.hpp"
#include "game/model/LevelManager.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/tests/ModelTestSupport.hpp"
#include "game/shell/ui/GameLoadingController.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace {

using namespace Lanternfold;

class FakeLoadingManager : public Engyn::Object, public GameLoading::ILoadingManager {
 public:
  void StartLoading() override {}
  void SetGameOperationsSource(GameLoading::GameOperationsSourceFunc source) override {
    Source = std::move(source);
  }
  GameLoading::ProgressChangedEvent& ProgressChanged() override { return _progress; }
  GameLoading::MessageChangedEvent& MessageChanged() override { return _message; }
  GameLoading::AllOperationsLoadedEvent& AllOperationsLoaded() override { return _loaded; }
  GameLoading::GameOperationsSourceFunc Source;

 private:
  GameLoading::ProgressChangedEvent _progress;
  GameLoading::MessageChangedEvent _message;
  GameLoading::AllOperationsLoadedEvent _loaded;
};

class FakeGameLoader : public Engyn::Object, public IGameLoader {
 public:
  std::shared_ptr<GameModel> Load(const Attributes::AttrPtr<Attributes::Attr>& data) override {
    Loads.push_back(data == nullptr ? "null" : "data");
    return Answer;
  }
  std::shared_ptr<GameModel> Answer;
  std::vector<std::string> Loads;
};

class GameLoadingControllerTest : public ModelTest::RootFixture {
 protected:
  void SetUp() override {
    InstallRoot([this](Dependency::IBindingContainer& c) {
      c.Bind<GameLoading::ILoadingManager>().ToInstance(manager);
      c.Bind<Login::ILoginService>().ToInstance(login);
      c.Bind<IGameLoader>().ToInstance(loader);
      c.Bind<GameModel>().ToInstance(game);
      c.Bind<LevelManager>().ToSingle<LevelManager>();
    });
    StartRoot();
    object = Engyn::SceneObject::Create("Loading");
    controller = object->AddComponent<GameLoadingController>();
  }

  std::shared_ptr<FakeLoadingManager> manager = std::make_shared<FakeLoadingManager>();
  std::shared_ptr<Login::EmptyLoginService> login = std::make_shared<Login::EmptyLoginService>();
  std::shared_ptr<FakeGameLoader> loader = std::make_shared<FakeGameLoader>();
  std::shared_ptr<GameModel> game = std::make_shared<GameModel>();
  Engyn::Ref<Engyn::SceneObject> object;
  Engyn::Ref<GameLoadingController> controller;
};

TEST_F(GameLoadingControllerTest, TheLoginsGameDataFinishesTheModelOperation) {
  ASSERT_TRUE(manager->Source) << "set when the component wakes";
  for (auto answer : {std::shared_ptr<GameModel>(), game}) {
    SCOPED_TRACE(answer ? "a model" : "none");
    loader->Answer = answer;
    auto operations = manager->Source();
    ASSERT_EQ(operations.size(), 2u);
    EXPECT_EQ(operations[0]->Message(), "loading game model...");
    EXPECT_EQ(operations[1]->Message(), "updating game levels...");
    operations[0]->Start();
    EXPECT_FALSE(operations[0]->HasFinished()) << "starting it does nothing";
    std::optional<Base::Error> error;
    login->Login([&](const std::optional<Base::Error>& err) { error = err; });
    EXPECT_TRUE(operations[0]->HasFinished());
    EXPECT_EQ(loader->Loads.back(), "null") << "the offline login's empty stream";
    EXPECT_EQ(error.has_value(), !answer) << "ParseError without a model";
    // Expected durations: half of the model's second, a quarter of the levels' two.
    operations[1]->Update(0.5f);
    EXPECT_FLOAT_EQ(operations[1]->Progress(), 0.25f);
  }
}

TEST_F(GameLoadingControllerTest, AMissingCampaignLanguageFinishesTheLevelsOperationWithAnError) {
  ModelTest::ScopedLogCapture log;
  auto operations = manager->Source();
  operations[1]->Start();
  EXPECT_TRUE(operations[1]->HasFinished());
  ASSERT_EQ(log.log->Errors.size(), 1u);
  EXPECT_NE(log.log->Errors[0].find("not in the language table"), std::string::npos);
}

TEST_F(GameLoadingControllerTest, DestroyedItLeavesTheLoginAndTheSequence) {
  Engyn::DestroyImmediate(object);
  EXPECT_FALSE(manager->Source);
  EXPECT_TRUE(login->NewGameDataStream().Empty());
}

}  // namespace
