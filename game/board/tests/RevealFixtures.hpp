/*
 * Sets up a whole board in play and gives tests short calls to start levels, validate words and
 * step time. SetUpWorld comes first: it collects the bindings, starts the root, and then builds
 * the runner, screen, config, mode bundle and board. Start loads a level on that board and may be
 * called again for the next one. Validate hands a word to the board's validation manager; the
 * outcomes gather in a list, and stepping frames carries the reveal on from there.
 */
#pragma once
// A board in play on the shipped tile and letter templates: a services root with a player, the
// analytics manager (funnel steps recorded), a result listener and a screen stack; the app's
// runner stepped by the host's 1/60 s frames; a campaign-family test board on a stub board screen
// whose blocker is an image.
#include <memory>
#include <string>
#include <vector>

#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/utils/EngynUpdateRunner.hpp"
#include "framework/utils/ICoroutineRunner.hpp"
#include "game/analytics/TrackingManager.hpp"
#include "game/board-screens/ui/TravelingLetterNormal.hpp"
#include "game/board/IBoardResultListener.hpp"
#include "game/board/WordRules.hpp"
#include "game/board/tests/BoardFixtures.hpp"
#include "game/board/tests/TemplateFixtures.hpp"
#include "game/board/ui/BaseBoardAnimationManager.hpp"
#include "game/board/ui/BoardConfigData.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/board/ui/NormalBoardController.hpp"
#include "game/board/ui/WordValidationManager.hpp"
#include "game/level-editor/WordFreqExtensions.hpp"
#include "game/map/tests/ModeHandlerFakes.hpp"
#include "game/model/ConfigModel.hpp"
#include "game/model/IEconomyTracker.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/ResourcePool.hpp"
#include "game/model/tests/ScreenTestSupport.hpp"
#include "game/modes/campaign/ClassicGameModeManager.hpp"
#include "game/modes/ui/IGameModeFactory.hpp"
#include "platform/engyn/assets/DataFiles.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/Time.hpp"

namespace RevealFixtures {

using namespace BoardFixtures;
using Board = TestBoardOf<NormalBoardController>;
using Result = WordValidationResult;

// Makes a new classic manager on each call, working on the model of the board it is given; the
// level is not looked at.
class ClassicModes : public IGameModeFactory {
 public:
  std::shared_ptr<GameModeManager> CreateGameModeManager(const LevelModel&,
                                                         BaseBoardController& board) override {
    return std::make_shared<ClassicGameModeManager>(board.Model());
  }
};

// Keeps the results in order of arrival, so a test can check how often a level ended as well as
// how: a win reported twice would leave two entries.
class ResultListener : public Engyn::Object, public IBoardResultListener {
 public:
  void OnBoardResult(const BoardModel&, BoardResult result, const IWordValidationLevelData&) override {
    Results.push_back(result);
  }
  std::vector<BoardResult> Results;
};

// Only Init's first dictionary is filled, from the JSON text; the other dictionaries stay empty
// and the remaining pointers null. The text must have an object at its top, as in
// {"timed_hint_interval": {"normal": 30}}, since the parsed value is taken as a dictionary.
inline std::shared_ptr<ConfigModel> Globals(const std::string& json) {
  using namespace Lanternfold::Attributes;
  auto config = std::make_shared<ConfigModel>();
  config->Init(JsonAttrParser().ParseString(json)->AsDic(), MakeAttr<AttrDic>(), MakeAttr<AttrDic>(),
               MakeAttr<AttrDic>(), MakeAttr<AttrDic>(), MakeAttr<AttrDic>(), {}, {}, nullptr, nullptr,
               nullptr, nullptr, nullptr);
  return config;
}

// The board screen's stand-in: a screen with its blocker image.
inline Engyn::Ref<BoardSceneController> MakeScreen() {
  // The value of `_blockingImage` is the name of the child object below, so the two have to be
  // renamed together; BlockerAlpha reads that image.
  Engyn::Ref<Engyn::SceneObject> tpl = Engyn::DataFiles::ReadTemplate(R"({"root": {
    "name": "BoardScreen",
    "components": [{"$type": "RectTransform"}, {"$type": "BoardSceneController", "_blockingImage": "Blocker"}],
    "children": [{"name": "Blocker", "components": [{"$type": "RectTransform"}, {"$type": "Image"}]}]}})",
                                                                      "BoardScreen.tpl.json");
  Engyn::Ref<Engyn::SceneObject> screen = Engyn::Instantiate(tpl);
  return screen->GetComponent<BoardSceneController>();
}

// Has no SetUp of its own: a derived fixture calls SetUpWorld from its SetUp, after filling in
// moreBindings or modeFactory if it needs them. The runner, screen, bundle and board are null
// until then.
struct RevealFixture : ScreenTest::ScreenFixture {
  std::shared_ptr<PlayerModel> player = std::make_shared<PlayerModel>();
  std::shared_ptr<TrackingManager> tracking = std::make_shared<TrackingManager>();
  std::shared_ptr<ResultListener> listener = std::make_shared<ResultListener>();
  std::vector<FunnelStep> funnel;
  // Bindings of a test, before the root starts.
  std::function<void(Lanternfold::Dependency::IBindingContainer&)> moreBindings;
  Engyn::Ref<Engyn::SceneObject> runnerObject;
  std::shared_ptr<Lanternfold::Utils::ICoroutineRunner> runner;
  Engyn::Ref<BoardSceneController> screen;
  std::shared_ptr<BoardConfigData> config = std::make_shared<BoardConfigData>();
  ModeFakes::CallLog calls;
  std::shared_ptr<GameModeScreen> bundle;
  std::shared_ptr<Board> board;
  // One entry for each validated word: the result, whether the player wrote it, and the word.
  // Nothing here empties it between levels, so tests read the last entry or search for a word.
  std::vector<std::tuple<Result, bool, std::string>> validated;
  Engyn::Subscription validatedSubscription;
  // The factory of the level's game mode, set before SetUpWorld; the classic modes without one.
  std::unique_ptr<IGameModeFactory> modeFactory;
  Engyn::Ref<Engyn::SceneObject> canvas;

  // Level `level` of the campaign on the player's side; the board not started yet.
  void SetUpWorld(int32_t highestLevel = 10) {
    player->Init(highestLevel, std::make_shared<ResourcePool>(ResourcePool{{"gold", 100}}));
    tracking->Funnel.SetSink([this](FunnelStep step) { funnel.push_back(step); });
    // Stored here and run for the root's container, so it has to be assigned before StartRoot
    // below.
    extraBindings = [this](Lanternfold::Dependency::IBindingContainer& c) {
      c.Bind<PlayerModel>().ToInstance(player);
      c.Bind<TrackingManager>().ToInstance(tracking);
      // As the game model's defaults bind it: the wallet's changes on the board go to this manager.
      c.Bind<IEconomyTracker>().ToInstance(tracking->WalletTracker());
      c.Bind<IBoardResultListener>().ToInstance(listener);
      // Skipped when a test set none, because calling an empty std::function throws.
      if (moreBindings) moreBindings(c);
      // The stack is read when this function is called, not when the binding is made. The pointer
      // it returns shares the ownership of the stack's owner but points at the stack itself.
      c.Bind<Lanternfold::GUIControl::UIStackController>().ToMethod(
          [this](Lanternfold::Dependency::IResolutionContainer&) {
            return std::shared_ptr<Lanternfold::GUIControl::UIStackController>(stack.Owner(), stack.Get());
          });
    };
    auto library = Engyn::ScriptableObject::Create<Engyn::AudioLibrary>();
    for (const char* sound :
         {"btn_close", "sfx_bonus_word_start", BaseBoardAnimationManager::kTilesDestroySound})
      library->sounds.push_back({sound, {}, "sfx", false});
    audio->SetLibrary(library);
    StartRoot();
    runnerObject = Engyn::Build("Runner").Add<Lanternfold::Utils::EngynUpdateRunner>().Spawn();
    // A pointer without an owner: it never deletes the runner and is valid only as long as
    // runnerObject's scene object lives.
    runner = std::shared_ptr<Lanternfold::Utils::ICoroutineRunner>(
        std::shared_ptr<void>(), runnerObject->GetComponent<Lanternfold::Utils::EngynUpdateRunner>().Get());
    screen = MakeScreen();
    canvas = Engyn::Build("Canvas").Add<Engyn::RectTransform>().Add<Engyn::Canvas>().Spawn();
    config->DefaultBackBoard = Engyn::Build("BackBoard")
                                   .Add<Engyn::RectTransform>([](Engyn::RectTransform& r) {
                                     r.SetSizeDelta(Engyn::Vector2(1080.f, 900.f));
                                   })
                                   .Spawn(&canvas->GetTransform())
                                   ->GetComponent<Engyn::RectTransform>();
    // Letters in flight are looked for under this container, see Letters().
    config->BoardFxContainer = Engyn::Build("Fx")
                                   .Add<Engyn::RectTransform>()
                                   .Spawn(&canvas->GetTransform())
                                   ->GetComponent<Engyn::RectTransform>();
    config->TilePrefab = Engyn::Resources::Load<Tile>("Board/Tile");
    config->TravelingLetterPrefab = Engyn::Resources::Load<Engyn::SceneObject>("Board/TravelingLetterNormal");
    ModeFakes::Parts parts;
    parts.gameModeFactory = std::make_unique<ClassicModes>();
    // A test's own factory replaces the classic one. The move leaves modeFactory null, so a second
    // SetUpWorld would fall back to the classic modes.
    if (modeFactory) parts.gameModeFactory = std::move(modeFactory);
    // The log is shared with the fakes, so calls made long after Build still show up here.
    calls = parts.calls;
    bundle = parts.Build();
    board = std::make_shared<Board>(screen.Get());
    board->SetCoroutineRunner(runner);
    // Subscribed once for the board and not in Start, so each word is recorded once however many
    // levels the board has played.
    validatedSubscription = board->Reveal.WordValidationManager()->OnWordValidated().Subscribe(
        [this](Result r, bool user, const std::string& w) { validated.emplace_back(r, user, w); });
  }

  // Starts the level; upper-case letters are shown before play, as hints leave them.
  void Start(const std::vector<std::string>& rows, int32_t number = 1) {
    // Writes the rows as JSON: {"Lamp", "...I"} becomes [["l","a","m","p"],["","","","i"]]. A dot
    // turns into an empty string, and the case is dropped because it only marks which letters to
    // show.
    std::string json = "[";
    for (size_t r = 0; r < rows.size(); ++r) {
      json += r ? ",[" : "[";
      for (size_t c = 0; c < rows[r].size(); ++c) {
        const char ch = rows[r][c];
        json += std::string(c ? "," : "") + "\"" +
                (ch == '.' ? std::string() : std::string(1, static_cast<char>(std::tolower(ch)))) + "\"";
      }
      json += "]";
    }
    // The mode's own board sets the bonus words found from its save.
    board->Model().SetBonusWordsList({});
    board->Init(config, LevelFromBoard(json + "]", number), *bundle);
    // Has to follow Init, since the cells and tile views of this level exist only from then on. An
    // upper-case letter is never an empty place, so TileAt finds a tile for it.
    for (size_t r = 0; r < rows.size(); ++r)
      for (size_t c = 0; c < rows[r].size(); ++c)
        if (std::isupper(static_cast<unsigned char>(rows[r][c]))) TileAt(r, c).Cell()->ShowLetter();
  }
  // The bonus and offensive words the level manager would give.
  void SetBonusWords(const std::vector<std::string>& bonus) {
    AlphabetConstraints latin = AlphabetConstraints::Lang().at("en");
    auto values = std::make_shared<WordInSetChecker::WordSet>();
    // The set holds number codes, not text. The checker gets the same alphabet constraints as the
    // codes were computed with, so that a word validated later can match its entry.
    for (const auto& w : bonus) values->insert(WordFreqExtensions::ComputeLongValue(w, latin));
    auto* b = board.get();
    b->Reveal.WordValidationManager()->RegisterWordChecker(std::make_shared<BonusWordChecker>(
        b->Model(), b->Reveal.WordValidationManager()->Rules().CollectBonusWords, values, latin));
  }
  // The place must lie inside the grid and hold a letter, as the view is dereferenced unchecked:
  // with the rows "Lamp" and "...I", (1, 3) is fine and (1, 0) is not.
  Tile& TileAt(size_t row, size_t column) {
    return *board->Tiles.TileView(board->Model().Board()[row][column]);
  }
  // True stands for a word the player traced, whose letters fly to their tiles; false takes the
  // path of a power-up's word, which shows the tiles without letters.
  void Validate(const std::string& word, bool userWritten = true) {
    board->Reveal.WordValidationManager()->Validate(word, userWritten);
  }
  // Searches anew on each call and returns a list of its own, so a caller may destroy the letters
  // while going through it.
  std::vector<Engyn::Ref<TravelingLetterNormal>> Letters() const {
    return config->BoardFxContainer->GetSceneObject().GetComponentsInChildren<TravelingLetterNormal>();
  }
  // Tells whether the board is blocked: 1 after a level start, 0.01 once the last word has blocked
  // it.
  float BlockerAlpha() const { return screen->BoardArea.BlockingImage->GetColor().a; }
  void Frames(int n = 1) { host.StepFrames(n, 1.0 / 60); }
  // The sounds played so far, in order.
  static std::vector<std::string> Sounds() {
    std::vector<std::string> out;
    for (const auto& call : Engyn::CurrentAudioBackend().Calls())
      if (call.op == "play") out.push_back(call.clip);
    return out;
  }
  // Rounded to the nearest frame: 0.45 s is 27 frames.
  void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
  // Steps until the board's reveals have ended (at most `seconds`).
  bool SettleReveals(double seconds = 5) {
    // False if the limit runs out first, 300 frames for the default 5 s; callers assert on it so
    // as not to go on with a reveal still under way.
    return host.StepUntil([&] { return !board->Reveal.WordFoundAnimPlaying(); },
                          static_cast<int>(seconds * 60), 1.0 / 60);
  }
  // Scene time in seconds; tests compare differences between two readings, not the value itself.
  static float Now() { return Engyn::Time::time(); }
};

}  // namespace RevealFixtures
