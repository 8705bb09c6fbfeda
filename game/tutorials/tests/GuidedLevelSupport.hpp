/*
 * Builds a playable campaign level in a headless engine host, so that a tutorial step can be
 * driven on a real board, wheel and set of tiles. The GuidedLevel constructor prepares the models,
 * the container, the board and the scene, and hangs a tutorial manager under the canvas. AddStep
 * then puts a step with its overlay under that manager, and Load places a level and initialises
 * the manager, so a step the manager should find at that moment has to be added first. Words given
 * to GuidedBoard::Validate run through the chain made for that level and come back to Found, which
 * records them in the board's model. Time passes only as the host is stepped, and Succeed and Fail
 * raise the events of the level's end.
 */
#pragma once
// A campaign board with its letter wheel and tiles on screen, headless, and the word tutorials'
// overlay made by code (darkening, message, lines container with its dot, hand, the lifted
// elements' canvas), for the first-level and first-fail steps.
#include <memory>
#include <string>
#include <vector>

#include "framework/locale/LocalizedTextMesh.hpp"
#include "game/board/tests/WheelFixtures.hpp"
#include "game/board/ui/BoardConfigData.hpp"
#include "game/board/ui/NormalBoardController.hpp"
#include "game/board/ui/Tile.hpp"
#include "game/tutorials/tests/BoardTutorialsSupport.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/CanvasGroup.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

namespace GuidedLevelSupport {

using Result = WordValidationResult;

// The campaign's board, whose word chain adds each level word found, as the reveal does.
class GuidedBoard : public BoardFixtures::TestBoardOf<NormalBoardController> {
 public:
  using TestBoardOf::TestBoardOf;
  // The board shares these objects with the caller, so a test that reads its own `player` or
  // `tracking` sees what the board did to them. GuidedLevel calls this straight after it makes the
  // board, before a level is loaded.
  void Give(std::shared_ptr<PlayerModel> player, std::shared_ptr<ConfigModel> config,
            std::shared_ptr<TrackingManager> tracking) {
    _services.Player = std::move(player);
    _services.GameConfig = std::move(config);
    _services.Tracking = std::move(tracking);
  }
  // Makes a new mode manager and a new validation chain, once for each level loaded. The chain
  // refers to this board and its callback captures `this`, so the chain must not be used after the
  // board is gone.
  void StartChain() {
    Model().SetGameModeManager(std::make_shared<ClassicGameModeManager>(this->Model()));
    auto chain = std::make_shared<::WordValidationManager>(
        *this, std::make_shared<Lanternfold::Utils::ImmediateCoroutineRunner>(),
        [this](const WordData& word, bool inBoard, bool) { return Found(word, inBoard); },
        [](const std::string&) {});
    // Handed over before OnInitialized, so the reveal already holds the chain when it starts up.
    Reveal.SetWordValidationManager(chain);
    chain->OnInitialized();
  }
  // Needs the chain, so a level must have been loaded, or StartChain called, before the first
  // word.
  void Validate(const std::string& word) { Reveal.WordValidationManager()->Validate(word, true); }

 private:
  // The word is taken by value because a coroutine keeps its parameters in its own frame; a
  // reference could outlive the word it was called with.
  Engyn::Routine Found(WordData word, bool inBoard) {
    // A word reported as already in the board is not added again, so the model's found words do
    // not grow when the same word comes back with that flag.
    if (!inBoard) Model().AddWordFound(word.Word);
    co_return;
  }
};

// The overlay's parts, each a child of the step's object.
struct Overlay {
  Engyn::Ref<Engyn::SceneObject> root;
  Engyn::Ref<Engyn::CanvasGroup> background, message, lines;
  Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> text;
  Engyn::Ref<Engyn::RectTransform> dot;
  Engyn::Ref<Engyn::Image> hand;
  Engyn::Ref<Engyn::Canvas> elements;
};

// Anchors at the two opposite corners with a zero size delta make the rect exactly as large as its
// parent. The builder is returned by value, so the caller can add components and children before
// spawning it.
inline Engyn::SceneBuilder Stretched(const std::string& name) {
  return std::move(Engyn::Build(name).Add<Engyn::RectTransform>([](Engyn::RectTransform& r) {
    r.SetAnchorMin({0.f, 0.f});
    r.SetAnchorMax({1.f, 1.f});
    r.SetSizeDelta({0.f, 0.f});
  }));
}

// The overlay's object under `parent`, without its step.
inline Overlay BuildOverlay(Engyn::Transform& parent, const std::string& name) {
  Overlay o;
  // Spawned first because the parts need its transform as their parent. They follow in the order
  // Background, Message, Elements, Lines, Hand, which is also their order as siblings.
  o.root = Stretched(name).Spawn(&parent);
  Engyn::Transform& at = o.root->GetTransform();
  o.background =
      Stretched("Background")
          .Add<Engyn::Image>([](Engyn::Image& i) { i.SetColor(Engyn::Color(0.f, 0.f, 0.f, 0.7f)); })
          .Add<Engyn::CanvasGroup>()
          .Spawn(&at)
          ->GetComponent<Engyn::CanvasGroup>();
  auto message = Engyn::Build("Message")
                     .Add<Engyn::RectTransform>([](Engyn::RectTransform& r) {
                       // Both anchors sit at the parent's top middle, so the -260 below counts
                       // down from the top edge and the message keeps that distance whatever the
                       // parent's height.
                       r.SetAnchorMin({0.5f, 1.f});
                       r.SetAnchorMax({0.5f, 1.f});
                       r.SetSizeDelta({900.f, 160.f});
                       r.SetAnchoredPosition({0.f, -260.f});
                     })
                     .Add<Engyn::CanvasGroup>()
                     .Child(Stretched("Text")
                                .Add<Engyn::TextLabel>([](Engyn::TextLabel& t) {
                                  t.SetFontSize(56.f);
                                  t.SetColor(Engyn::Color::white());
                                })
                                .Add<Lanternfold::Locale::LocalizedTextMesh>())
                     .Spawn(&at);
  o.message = message->GetComponent<Engyn::CanvasGroup>();
  o.text = message->GetComponentInChildren<Lanternfold::Locale::LocalizedTextMesh>(true);
  o.elements = Stretched("Elements").Add<Engyn::Canvas>().Spawn(&at)->GetComponent<Engyn::Canvas>();
  auto lines = Stretched("Lines")
                   .Add<Engyn::CanvasGroup>()
                   .Child(Engyn::Build("Dot")
                              .Add<Engyn::RectTransform>([](Engyn::RectTransform& r) {
                                r.SetSizeDelta({22.f, 22.f});
                              })
                              .Add<Engyn::Image>())
                   .Spawn(&at);
  o.lines = lines->GetComponent<Engyn::CanvasGroup>();
  // Looked up by the name given to the child above, and the result is used at once, so the two
  // names have to change together.
  o.dot = lines->GetTransform().Find("Dot")->GetComponent<Engyn::RectTransform>();
  o.hand = Engyn::Build("Hand")
               .Add<Engyn::RectTransform>([](Engyn::RectTransform& r) {
                 r.SetSizeDelta({90.f, 110.f});
               })
               .Add<Engyn::Image>([](Engyn::Image& i) { i.SetColor(Engyn::Color(1.f, 0.9f, 0.8f, 1.f)); })
               .Spawn(&at)
               ->GetComponent<Engyn::Image>();
  return o;
}

// A step of kind S on a new object under `parent`, with the overlay's parts set on its fields.
template <class S>
Overlay MakeOverlay(Engyn::Transform& parent, const std::string& name,
                    const Engyn::Ref<LetterSelector>& wheel) {
  Overlay o = BuildOverlay(parent, name);
  // The component goes on before its fields are filled, so S cannot count on the overlay's parts
  // when it is added, only once it is initialised.
  auto& step = *o.root->template AddComponent<S>();
  using BoardTutorialsSupport::SetField;
  // The fields are found by name: S needs all eight of these, and a field renamed there must be
  // renamed here too.
  SetField(step, "_letterSelector", wheel.Owner());
  SetField(step, "_backgroundImage", o.background.Owner());
  SetField(step, "_messageCanvasGroup", o.message.Owner());
  SetField(step, "_linesContainer", o.lines.Owner());
  SetField(step, "_message", o.text.Owner());
  SetField(step, "_lineTemplate", o.dot.Owner());
  SetField(step, "_handImage", o.hand.Owner());
  SetField(step, "_elementsCanvas", o.elements.Owner());
  return o;
}

// The shipped wheel and tiles of a level, a tutorial manager and the board's services.
struct GuidedLevel {
  // Declared first, so it is built before the other members and destroyed after them; the scene
  // references and the board below are released while the engine host still exists.
  Engyn::HeadlessHost host;
  std::shared_ptr<PlayerModel> player = std::make_shared<PlayerModel>();
  std::shared_ptr<GameModel> game = std::make_shared<GameModel>();
  std::shared_ptr<ConfigModel> config = std::make_shared<ConfigModel>();
  std::shared_ptr<BoardTutorialsSupport::RecordingTracking> tracking =
      std::make_shared<BoardTutorialsSupport::RecordingTracking>();
  std::shared_ptr<GuidedBoard> board;
  std::shared_ptr<BoardConfigData> boardConfig = std::make_shared<BoardConfigData>();
  Engyn::Ref<Engyn::SceneObject> scene;
  Engyn::Ref<Engyn::SceneObject> canvas;
  Engyn::Ref<Engyn::SceneObject> backBoard;
  Engyn::Ref<LetterSelector> selector;
  Engyn::Ref<Engyn::Camera> camera;
  Engyn::Ref<Engyn::Button> bonusButton;
  Engyn::Ref<Engyn::SceneObject> tutorials;
  Engyn::Ref<BoardTutorialManager> manager;
  std::shared_ptr<LevelModel> level;

  // The default globals name level 1 and Load numbers its level 1 by default, so a plain Load
  // shows the very level that `first_hand_tutorial_level` names. A test passes other globals to
  // move that level.
  explicit GuidedLevel(const std::string& tutorialGlobals = R"({"first_hand_tutorial_level": 1})") {
    BoardFixtures::RegisterBoardTypes();
    static Engyn::TypeRegistry inputTypes;
    // Fixtures come and go with the tests, but the registration belongs to the process. The comma
    // expression runs both calls when the first GuidedLevel is made and yields true just to set
    // the flag; later ones skip it.
    static const bool inputRegistered = (Lanternfold::Utils::RegisterUiUtilsTypes(inputTypes),
                                         Lanternfold::EventSystems::RegisterInputTypes(inputTypes), true);
    (void)inputRegistered;
    // Has to be set before the tile prefab is loaded by its path further down.
    Engyn::Resources::SetRoot(std::filesystem::path(MG_SOURCE_DIR) / "content" /
                              Engyn::Resources::FolderName);
    using namespace Lanternfold::Attributes;
    auto json = [](const std::string& t) { return JsonAttrParser().ParseString(t)->AsDic(); };
    // Only the third dictionary, the tutorial globals, has content; the remaining ones are empty,
    // so a step finds no other settings in this config.
    config->Init(MakeAttr<AttrDic>(), MakeAttr<AttrDic>(), json(tutorialGlobals), MakeAttr<AttrDic>(),
                 MakeAttr<AttrDic>(), MakeAttr<AttrDic>(), {}, {}, nullptr, nullptr, nullptr, nullptr,
                 nullptr);
    auto installer = Engyn::ScriptableObject::Create<WheelFixtures::WheelInstaller>();
    // Binds the instances held by this struct, so what the container resolves as PlayerModel or
    // GameModel is the same object a test changes through `player` or `game`.
    installer->Bindings = [this](Lanternfold::Dependency::IBindingContainer& c) {
      c.Bind<PlayerModel>().ToInstance(player);
      c.Bind<GameModel>().ToInstance(game);
    };
    Lanternfold::Dependency::Services::Instance()->Install(
        Engyn::Ref<Lanternfold::Dependency::Installer>(installer));
    host.Step();
    auto record = std::make_shared<LanguageStoredData>();
    record->Level = 1;
    PlayerModel::InitData d;
    d.CampaignLanguage = "en";
    d.Resources = std::make_shared<ResourcePool>();
    // The record is filed under the same language as the campaign above, so its level 1 is the
    // campaign's starting point.
    d.LanguagesProgressionData =
        std::make_shared<LanguagesProgressionData>(LanguagesProgressionData::Records{{"en", record}});
    player->Init(std::move(d));
    player->InitServiceDependencies();
    // Made only now because it takes the filled config and the initialised player, and before the
    // board, whose constructor takes it in turn.
    hints = std::make_shared<HintManager>(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, config,
                                          player, nullptr);
    board = std::make_shared<GuidedBoard>(nullptr, hints);
    board->Give(player, config, tracking);

    const std::string file = std::string(MG_SOURCE_DIR) + "/game/board/tests/data/WheelScene.tpl.json";
    scene = Engyn::Instantiate(Engyn::DataFiles::ReadTemplate(Engyn::detail::ReadWholeFile(file), file));
    selector = scene->GetComponentInChildren<LetterSelector>(true);
    camera = scene->GetComponentInChildren<Engyn::Camera>(true);
    bonusButton = scene->GetTransform().Find("Canvas/BonusWordsButton")->GetComponent<Engyn::Button>();
    scene->AddComponent<WheelFixtures::SceneUpdate>()->Preview = selector->WordPreview();
    canvas = Engyn::Ref<Engyn::SceneObject>(&scene->GetTransform().Find("Canvas")->GetSceneObject());
    backBoard = Engyn::Build("DefaultBackBoard")
                    .Add<Engyn::RectTransform>([](Engyn::RectTransform& r) {
                      r.SetAnchorMin({0.5f, 1.f});
                      r.SetAnchorMax({0.5f, 1.f});
                      r.SetSizeDelta({1000.f, 700.f});
                      r.SetAnchoredPosition({0.f, -800.f});
                    })
                    .Spawn(&canvas->GetTransform());
    // The back board and the prefab are filled in before the board gets the config. LoadLevel
    // later passes this same object to the tile generator.
    boardConfig->DefaultBackBoard = backBoard->GetComponent<Engyn::RectTransform>();
    boardConfig->TilePrefab = Engyn::Resources::Load<Tile>("Board/Tile");
    board->SetConfig(boardConfig);
    tutorials = Stretched("Tutorials").Add<BoardTutorialManager>().Spawn(&canvas->GetTransform());
    manager = tutorials->GetComponent<BoardTutorialManager>();
    host.Step();
  }
  // The resource root is global, so it is cleared here for the tests that follow in the same
  // process.
  ~GuidedLevel() { Engyn::Resources::SetRoot({}); }

  // `overlay` holds the parts of the step added last, so a test with two steps has to copy the
  // first one's before adding the second. An empty `field` leaves the step unknown to the manager.
  template <class S>
  Engyn::Ref<S> AddStep(const std::string& field, const std::string& name) {
    overlay = MakeOverlay<S>(tutorials->GetTransform(), name, selector);
    Engyn::Ref<S> step = overlay.root->template GetComponent<S>();
    if (!field.empty()) BoardTutorialsSupport::SetField(*manager, field, step.Owner());
    return step;
  }

  // The level of those words (one per row) on the board and the wheel, laid out; the manager
  // told of its start when `start`.
  void Load(const std::string& letters, const std::vector<std::string>& words, int32_t number = 1,
            const std::string& extra = "", bool start = true) {
    LoadLevel(WheelFixtures::Wheel::Level(letters, words, number, true, extra), start);
  }
  void LoadLevel(std::shared_ptr<LevelModel> shown, bool start = true) {
    level = std::move(shown);
    // The order carries the setup: the model has its level before the chain is built on that
    // model, and the generator has level and config before it generates the tiles.
    board->Model().SetLevel(level);
    board->StartChain();
    board->Tiles.BoardGenerator().SetLevel(level);
    board->Tiles.BoardGenerator().SetConfig(boardConfig);
    board->Tiles.BoardGenerator().GenerateBoard();
    selector->Init(level, board.get());
    selector->OnAppeared(camera, bonusButton, {});
    // Frames run on both sides of enabling the wheel, so the board and the wheel have been through
    // layout before the selector is switched on and again before the manager is initialised.
    host.StepFrames(2);
    selector->Enabled = true;
    host.StepFrames(2);
    // The scene controller is an empty reference, so steps tried here have to do without one.
    manager->Init(board.get(), Engyn::Ref<BoardSceneController>());
    // With `start` false the manager is initialised but not told of the level, which lets a test
    // look at the state before and make the call itself.
    if (start) manager->OnLevelInitialized(level.get());
  }

  // Rounds up to whole frames at 60 a second: 0.5 s gives 30, and 0.51 s gives 30.6 and so 31. The
  // small subtraction absorbs floating-point noise, as `0.1 * 3` seconds comes to a hair over 18
  // frames and would otherwise run 19.
  void StepFor(double seconds) { host.StepFrames(static_cast<int>(std::ceil(seconds * 60.0 - 1e-6))); }
  // Shows where a word's tiles hang at the moment, judged by its first cell alone, so a test can
  // tell whether they have been moved to another parent. Gives null for a word not in the level, a
  // word without cells or a cell without a tile. A level must be loaded first.
  Engyn::Transform* TileParent(const std::string& word) {
    for (const WordData& w : level->Words())
      if (w.Word == word) {
        auto cells = board->Model().GetWordTiles(w);
        Tile* tile = cells.empty() ? nullptr : board->Tiles.TileView(cells.front());
        return tile ? tile->GetTransform().Parent() : nullptr;
      }
    return nullptr;
  }
  // The level ends as the board ends it, before its animations.
  void Succeed() { board->LevelEnd.OnLevelSuccessBeforeAnimations().Raise(); }
  void Fail() { board->LevelEnd.OnLevelFailedBeforeAnimations().Raise(); }

  std::shared_ptr<HintManager> hints;
  Overlay overlay;
};

}  // namespace GuidedLevelSupport
