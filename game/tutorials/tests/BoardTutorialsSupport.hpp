/*
 * Builds a campaign board and its tutorial manager on a headless engine host, so that a test can
 * start levels and see which tutorials run. World joins the parts: the config and player feed the
 * hint manager and the board, and the manager is spawned last; the test then adds steps, calls
 * Init and starts a level. A step reaches the manager through SetField, which walks a component's
 * Fields and writes the reference of that name. The recording classes keep what they are told in
 * public members that the test reads afterwards.
 */
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/base/Log.hpp"
#include "game/analytics/TrackingManager.hpp"
#include "game/board/tests/BoardFixtures.hpp"
#include "game/board/ui/HintManager.hpp"
#include "game/board/ui/NormalBoardController.hpp"
#include "game/model/ConfigModel.hpp"
#include "game/model/LanguageStoredData.hpp"
#include "game/model/LanguagesProgressionData.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/modes/trivia/TriviaGameModeManager.hpp"
#include "game/tutorials/ui/BoardTutorialManager.hpp"
#include "game/tutorials/ui/SpecialTileTutorial.hpp"
#include "game/tutorials/ui/TutorialStep.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/headless/SceneBuilder.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace BoardTutorialsSupport {

// Plain messages are dropped. An exception is kept by its what() text among the errors, so
// ErrorsWith counts logged exceptions as well.
class LogCapture : public Lanternfold::Base::Log::ILogger {
 public:
  void Log(std::string_view, const Engyn::Object*) override {}
  void LogWarning(std::string_view m, const Engyn::Object*) override { Warnings.emplace_back(m); }
  void LogError(std::string_view m, const Engyn::Object*) override { Errors.emplace_back(m); }
  void LogException(const std::exception& e, const Engyn::Object*) override { Errors.emplace_back(e.what()); }
  // Counts entries, not occurrences: an error holding the text twice adds one.
  size_t ErrorsWith(std::string_view text) const {
    size_t n = 0;
    for (const auto& e : Errors)
      if (e.find(text) != std::string::npos) ++n;
    return n;
  }
  std::vector<std::string> Errors;
  std::vector<std::string> Warnings;
};

// Listens for the length of a scope. The end sets the logger to null, not to the one before, so
// two captures must not overlap: the end of the inner one would also cut off the outer.
struct ScopedLogCapture {
  std::shared_ptr<LogCapture> log = std::make_shared<LogCapture>();
  ScopedLogCapture() { Lanternfold::Base::Log::SetLogger(log); }
  ~ScopedLogCapture() { Lanternfold::Base::Log::SetLogger(nullptr); }
};

// Hears the funnel steps.
class RecordingTracking : public TrackingManager {
 public:
  void TrackFunnelStep(FunnelStep step) override { Steps.push_back(step); }
  std::vector<FunnelStep> Steps;
};

// A step that records what the manager tells it and completes when asked.
class RecordingStep : public TutorialStep {
  ENGYN_TYPE(RecordingStep, (TutorialStep))
 public:
  void OnWordValidated(WordValidationResult result) override { Words.push_back(result); }
  void OnLevelCompleted() override { ++LevelsCompleted; }
  std::vector<WordValidationResult> Words;
  int32_t Inits = 0;
  int32_t LevelsCompleted = 0;
  // Completes inside its own start.
  bool CompleteAtStart = false;

 protected:
  void CustomInit() override {
    // Counted before completing, so whatever the completion sets off already sees this start in
    // Inits.
    ++Inits;
    if (CompleteAtStart) TutorialStepCompleted();
  }
};

// The special-tile step as its initializers see it, recording its start and staying there.
class RecordingSpecialTile : public SpecialTileTutorial {
  ENGYN_TYPE(RecordingSpecialTile, (SpecialTileTutorial))
 public:
  int32_t Inits = 0;

 protected:
  // SpecialTileTutorial's own start is not called, so it cannot change what an initializer has set
  // on the step.
  void CustomInit() override { ++Inits; }
};

// The campaign's board, with the services a test gives it.
class TutorialBoard : public BoardFixtures::TestBoardOf<NormalBoardController> {
 public:
  using TestBoardOf::TestBoardOf;
  void Give(std::shared_ptr<PlayerModel> player, std::shared_ptr<ConfigModel> config,
            std::shared_ptr<TrackingManager> tracking) {
    _services.Player = std::move(player);
    _services.GameConfig = std::move(config);
    _services.Tracking = std::move(tracking);
  }
};

template <class T>
struct IsRef : std::false_type {};
// Element gives SetRefField the type it has to convert the object to.
template <class T>
struct IsRef<Engyn::Ref<T>> : std::true_type {
  using Element = T;
};

// Sets one reference field of a component by its template name.
struct SetRefField {
  std::string_view name;
  std::shared_ptr<Engyn::EngineObject> value;
  // Runs once for each field that Fields visits. Rest takes any further arguments passed with the
  // field, and the constexpr test drops the assignment for types such as float, where it would not
  // compile.
  template <class F, class... Rest>
  void operator()(std::string_view field, F& f, Rest&&...) {
    if constexpr (IsRef<F>::value) {
      // No match means no write and no error: a misspelt name leaves the field as it was, and the
      // test fails later, away from the cause.
      if (field == name) f = Engyn::Ref<typename IsRef<F>::Element>::FromObject(value);
    }
  }
};

template <class C>
void SetField(C& component, std::string_view name, const std::shared_ptr<Engyn::EngineObject>& value) {
  SetRefField visitor{name, value};
  component.Fields(visitor);
}

inline const char* kShippedTutorials = R"({"min_level_for_shuffle": 3, "min_level_for_hint": 1,
  "min_level_for_select_hint": 12, "min_level_for_lighting": 20})";

// A manager on a campaign board, its steps made by the test, the services given.
struct World {
  // Declared first, so it is built before the members below and destroyed after them.
  Engyn::HeadlessHost host;
  std::shared_ptr<PlayerModel> player = std::make_shared<PlayerModel>();
  std::shared_ptr<ConfigModel> config = std::make_shared<ConfigModel>();
  std::shared_ptr<RecordingTracking> tracking = std::make_shared<RecordingTracking>();
  std::shared_ptr<HintManager> hints;
  std::shared_ptr<TutorialBoard> board;
  Engyn::Ref<Engyn::SceneObject> root;
  Engyn::Ref<BoardTutorialManager> manager;

  explicit World(const std::string& tutorials = kShippedTutorials) {
    // The config is filled before the hint manager and the board receive it, and the board has its
    // services before the manager is spawned.
    SetTutorials(tutorials);
    hints = std::make_shared<HintManager>(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, config,
                                          player, nullptr);
    board = std::make_shared<TutorialBoard>(nullptr, hints);
    board->Give(player, config, tracking);
    root = Engyn::Build("Tutorials").Add<BoardTutorialManager>().Spawn();
    manager = root->GetComponent<BoardTutorialManager>();
  }

  void SetTutorials(const std::string& tutorials) {
    using namespace Lanternfold::Attributes;
    auto json = [](const std::string& t) { return JsonAttrParser().ParseString(t)->AsDic(); };
    // The jar fills at 5 bonus words.
    config->Init(json(R"({"bonus_words_progression": [5], "bonus_words_gold_rewards": [0]})"),
                 MakeAttr<AttrDic>(), json(tutorials), MakeAttr<AttrDic>(), MakeAttr<AttrDic>(),
                 MakeAttr<AttrDic>(), {}, {}, nullptr, nullptr, nullptr, nullptr, nullptr);
    // Takes the bonus-word steps from the config, so it has to follow config->Init.
    player->BonusWords.LoadSteps(config.get());
  }

  void SetMaxLevel(int32_t level) {
    player->GetLanguagesProgressionData().GetLanguageStoredData("en")->Level = level;
  }

  // A step of kind S under the manager, named `name`, set on the manager's field.
  template <class S>
  Engyn::Ref<S> AddStep(std::string_view field, const std::string& name) {
    auto object = Engyn::Build(name).Add<S>().Spawn(&root->GetTransform());
    Engyn::Ref<S> step = object->template GetComponent<S>();
    // Without this the step would stand in the scene while the manager's field did not point to
    // it.
    SetField(*manager, field, step.Owner());
    return step;
  }

  void Init() { manager->Init(board.get(), Engyn::Ref<BoardSceneController>()); }

  // Starts a level of that number (a one-word board unless given).
  void StartLevel(int32_t number, const std::vector<std::string>& rows = {"cat"}) {
    // The level's own board is fixed at one word; rows shapes just the tiles. The member keeps the
    // level alive, since the manager is handed a raw pointer, and the model has both board and
    // level before the manager is told.
    level = BoardFixtures::LevelFromBoard(R"([["c","a","t"]])", number);
    board->Model().SetBoard(BoardFixtures::MakeTiles(rows), level);
    board->Model().SetLevel(level);
    manager->OnLevelInitialized(level.get());
  }

  const std::vector<std::string>& Completed() const { return player->Profile.TriggeredTutorialsCompleted(); }

  std::shared_ptr<LevelModel> level;
};

}  // namespace BoardTutorialsSupport
