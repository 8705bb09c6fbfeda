/*
 * Sets up the letter wheel with real input, audio calls and word validation, but without the board
 * screen. Constructing a Wheel registers types, fills the audio library, installs the services
 * root and only then creates the scene. Start then builds the word chain for a level, subscribes
 * to its results and hands the level to the selector. From there a test traces letters with a fake
 * finger, and reads the outcome from `validated`, the preview text, the player's resources or the
 * recorded audio calls.
 */
#pragma once
#include <cmath>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "framework/dependency/IBindingContainer.hpp"
#include "framework/dependency/Installer.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/input/InputTypes.hpp"
#include "framework/ui-utils/UiUtilsTypes.hpp"
#include "framework/utils/ImmediateCoroutineRunner.hpp"
#include "game/board/WordRules.hpp"
#include "game/board/tests/TemplateFixtures.hpp"
#include "game/board/ui/LetterBox.hpp"
#include "game/board/ui/LetterBoxAnimator.hpp"
#include "game/board/ui/LetterCreator.hpp"
#include "game/board/ui/LetterSelector.hpp"
#include "game/board/ui/LetterSelectorAnimator.hpp"
#include "game/board/ui/LineDrawer.hpp"
#include "game/board/ui/WordPreview.hpp"
#include "game/board/ui/WordValidationManager.hpp"
#include "game/installers/GameModelDefaultsInstaller.hpp"
#include "game/model/ConfigModel.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/LanguageStoredData.hpp"
#include "game/model/LanguagesProgressionData.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/PlayerSettings.hpp"
#include "game/model/ResourcePool.hpp"
#include "game/modes/campaign/ClassicGameModeManager.hpp"
#include "platform/engyn/assets/DataFiles.hpp"
#include "platform/engyn/assets/ScriptableObject.hpp"
#include "platform/engyn/audio/AudioBackend.hpp"
#include "platform/engyn/audio/AudioManager.hpp"
#include "platform/engyn/headless/FakeInput.hpp"
#include "platform/engyn/headless/Testkit.hpp"
#include "platform/engyn/scene/Camera.hpp"

namespace WheelFixtures {

using Result = WordValidationResult;

// A board whose word chain is built for the level given, as the level start builds it.
class WheelBoard : public BoardFixtures::TestBoard {
 public:
  void StartChain(std::shared_ptr<LevelModel> level) {
    // The model gets its level and mode manager before the chain is built on this board.
    // OnInitialized runs last, once Reveal already holds the chain.
    Model().SetLevel(level);
    Model().SetGameModeManager(std::make_shared<ClassicGameModeManager>(this->Model()));
    auto chain = std::make_shared<::WordValidationManager>(
        *this, std::make_shared<Lanternfold::Utils::ImmediateCoroutineRunner>(),
        [this](const WordData& word, bool inBoard, bool) { return Found(word, inBoard); },
        [](const std::string&) {});
    Reveal.SetWordValidationManager(chain);
    chain->OnInitialized();
  }

 private:
  // Takes the word by value so that the coroutine owns a copy and does not depend on the caller's
  // reference.
  Engyn::Routine Found(WordData word, bool inBoard) {
    // Only words outside the board are recorded here. The body never waits, so it finishes as soon
    // as it is run.
    if (!inBoard) Model().AddWordFound(word.Word);
    co_return;
  }
};

// The services root of a wheel test: the game model's defaults and the given bindings.
class WheelInstaller : public Lanternfold::Dependency::Installer {
  ENGYN_TYPE(WheelInstaller, (Lanternfold::Dependency::Installer))
 public:
  // May be left empty, in which case only the model defaults are installed.
  std::function<void(Lanternfold::Dependency::IBindingContainer&)> Bindings;
  void InstallBindings(Lanternfold::Dependency::IBindingContainer& c) override {
    // The defaults go in first, then the test's own bindings.
    c.Install(std::make_shared<GameModelDefaultsInstaller>());
    if (Bindings) Bindings(c);
  }
};

// The board screen's per-frame event, which runs the preview's queue, for a wheel without a screen.
class SceneUpdate : public Engyn::Behaviour {
  ENGYN_TYPE(SceneUpdate, (Engyn::Behaviour))
 public:
  Engyn::Ref<WordPreview> Preview;

 protected:
  void Update() override {
    // A null preview is allowed, so the component may exist before the preview is assigned.
    if (Preview) Preview->UpdateWordPreview();
  }
};

// The wheel scene of the tests' data (a camera canvas at plane distance 90 holding the shipped
// wheel and a bonus-words button) on the headless host, with an audio library that knows the
// wheel's sounds.
struct Wheel {
  // Declared first, so the engine is there before the scene references and outlives them.
  Engyn::HeadlessHost host;
  std::shared_ptr<PlayerModel> player = std::make_shared<PlayerModel>();
  std::shared_ptr<GameModel> game = std::make_shared<GameModel>();
  std::shared_ptr<WheelBoard> board = std::make_shared<WheelBoard>();
  Engyn::Ref<Engyn::SceneObject> scene;
  Engyn::Ref<LetterSelector> selector;
  Engyn::Ref<Engyn::Camera> camera;
  Engyn::Ref<Engyn::Button> bonusButton;
  Engyn::Ref<Engyn::AudioManager> audio;
  // One entry per validated word: the result, the user flag and the word, in the order they were
  // reported. Start does not clear it.
  std::vector<std::tuple<Result, bool, std::string>> validated;
  // Replaced on each Start, since every call builds a new validation manager.
  Engyn::Subscription validatedSubscription;

  Wheel() {
    BoardFixtures::RegisterBoardTypes();
    // The event system's input module, which the game's own registration leaves to the app.
    static Engyn::TypeRegistry inputTypes;
    // The comma expression calls both registrations and yields true; as the initialiser of a
    // static it runs once per program, however many wheels are built.
    static const bool inputRegistered = (Lanternfold::Utils::RegisterUiUtilsTypes(inputTypes),
                                         Lanternfold::EventSystems::RegisterInputTypes(inputTypes), true);
    (void)inputRegistered;
    Engyn::Resources::SetRoot(std::filesystem::path(MG_SOURCE_DIR) / "content" /
                              Engyn::Resources::FolderName);
    audio = Engyn::SceneObject::Create("Audio")->AddComponent<Engyn::AudioManager>();
    auto library = Engyn::ScriptableObject::Create<Engyn::AudioLibrary>();
    // The numbers are padded to two digits: 9 gives "sfx_letter_select_09" and 10 gives
    // "sfx_letter_select_10". The entries carry no clip data, as tests look only at the recorded
    // calls.
    for (int i = 1; i <= 12; ++i)
      library->sounds.push_back(
          {"sfx_letter_select_" + std::string(i < 10 ? "0" : "") + std::to_string(i), {}, "sfx", false});
    for (const char* name : {"sfx_negative", "btn_shuffle", "sfx_bonus_word_end"})
      library->sounds.push_back({name, {}, "sfx", false});
    audio->SetLibrary(library);
    // Comes before the template is instantiated, so the player and game bindings are in place when
    // the wheel's components are created.
    InstallRoot();
    const std::string file = std::string(MG_TEST_DATA_DIR) + "/WheelScene.tpl.json";
    scene = Engyn::Instantiate(Engyn::DataFiles::ReadTemplate(Engyn::detail::ReadWholeFile(file), file));
    selector = scene->GetComponentInChildren<LetterSelector>(true);
    camera = scene->GetComponentInChildren<Engyn::Camera>(true);
    bonusButton = scene->GetTransform().Find("Canvas/BonusWordsButton")->GetComponent<Engyn::Button>();
    // Takes the place of the screen's update; without it nothing here would run the preview's
    // queue.
    scene->AddComponent<SceneUpdate>()->Preview = selector->WordPreview();
    host.Step();
  }
  ~Wheel() { Engyn::Resources::SetRoot({}); }

  // A player and a configuration in the services root: 2 travel points a bonus word, a jar of 3.
  void InstallRoot() {
    using namespace Lanternfold::Attributes;
    auto json = [](const std::string& t) { return JsonAttrParser().ParseString(t)->AsDic(); };
    // Only the first dictionary has content; the others are empty and the trailing services null.
    game->Config()->Init(json(R"({"bonus_word_point_reward": 2, "bonus_words_progression": [3],
                                  "bonus_words_rewards": [10]})"),
                         MakeAttr<AttrDic>(), MakeAttr<AttrDic>(), MakeAttr<AttrDic>(), MakeAttr<AttrDic>(),
                         MakeAttr<AttrDic>(), {}, {}, nullptr, nullptr, nullptr, nullptr, nullptr);
    auto installer = Engyn::ScriptableObject::Create<WheelInstaller>();
    // Binds the very objects held by this struct, so a test that changes `player` or `game`
    // changes what the wheel sees.
    installer->Bindings = [this](Lanternfold::Dependency::IBindingContainer& c) {
      c.Bind<PlayerModel>().ToInstance(player);
      c.Bind<GameModel>().ToInstance(game);
    };
    Lanternfold::Dependency::Services::Instance()->Install(
        Engyn::Ref<Lanternfold::Dependency::Installer>(installer));
    host.Step();
    // The player's only language record, placed at level 5 of the English campaign.
    auto record = std::make_shared<LanguageStoredData>();
    record->Level = 5;
    PlayerModel::InitData d;
    d.CampaignLanguage = "en";
    d.Resources = std::make_shared<ResourcePool>();
    d.LanguagesProgressionData =
        std::make_shared<LanguagesProgressionData>(LanguagesProgressionData::Records{{"en", record}});
    player->Init(std::move(d));
    // Runs last, when the services root is installed and the player has its data.
    player->InitServiceDependencies();
  }
  int64_t Resource(QPResourcesUtils::ResourceType type) const {
    return QPResourcesUtils::GetResource(player.get(), type);
  }

  // Sets the wheel up for the level (its letters come one frame later) and switches it on.
  void Start(std::shared_ptr<LevelModel> level, bool appeared = true) {
    // Has to come first: the subscription below needs the validation manager that StartChain
    // creates.
    board->StartChain(level);
    validatedSubscription = board->Reveal.WordValidationManager()->OnWordValidated().Subscribe(
        [this](Result r, bool user, const std::string& w) { validated.emplace_back(r, user, w); });
    selector->Init(level, board.get());
    // Passing false leaves the wheel set up but without its appearance, so a test can trigger
    // OnAppeared itself.
    if (appeared) selector->OnAppeared(camera, bonusButton, {});
    host.StepFrames(2);
    // Input is switched on only after the frames in which the letters are created, so Letter and
    // Screen have boxes to work with.
    selector->Enabled = true;
  }
  // A level of the given letters whose board holds the given words (one per row).
  static std::shared_ptr<LevelModel> Level(const std::string& letters, const std::vector<std::string>& words,
                                           int32_t number = 1, bool keepOrder = true,
                                           const std::string& extra = "") {
    // Lays the words out as JSON rows with a blank row between them, so that letters of
    // neighbouring words never touch vertically. The words "cat" and "at" give
    // [["c","a","t"],["","",""],["a","t",""]].
    std::string rows = "[";
    size_t width = 0;
    for (const auto& w : words) width = std::max(width, w.size());
    for (size_t r = 0; r < words.size(); ++r) {
      rows += r ? ",[" : "[";
      // Shorter words are padded with empty cells up to the longest one, which keeps the grid
      // rectangular.
      for (size_t c = 0; c < width; ++c)
        rows += std::string(c ? "," : "") + "\"" + (c < words[r].size() ? std::string(1, words[r][c]) : "") +
                "\"";
      rows += "]";
      if (r + 1 < words.size()) {
        rows += ",[";
        for (size_t c = 0; c < width; ++c) rows += std::string(c ? "," : "") + "\"\"";
        rows += "]";
      }
    }
    rows += "]";
    std::string letterList;
    // Each byte becomes one letter, so the letters must be single-byte characters.
    for (size_t i = 0; i < letters.size(); ++i)
      letterList += std::string(i ? "," : "") + "\"" + letters[i] + "\"";
    // `extra` becomes a member next to "data", not inside it. Pass it as "key":value without a
    // leading comma, which is added here.
    auto data = Lanternfold::Attributes::JsonAttrParser()
                    .ParseString(R"({"data":{"letters":[)" + letterList + R"(],"board":)" + rows + "}" +
                                 (keepOrder ? R"(,"keep_letters_order":true)" : "") +
                                 (extra.empty() ? "" : "," + extra) + "}")
                    ->AsDic();
    return std::make_shared<LevelModel>(*data, 0, number, nullptr, std::nullopt);
  }

  // Frames of 1/60 s covering the given time.
  void StepFor(double seconds) { host.StepFrames(static_cast<int>(std::ceil(seconds * 60.0 - 1e-6))); }
  // An index past the last letter throws std::out_of_range, so a wrong path fails clearly.
  LetterBox& Letter(size_t i) { return *selector->LetterBoxes.at(i); }
  Engyn::Vector3 Center(size_t i) { return Letter(i).Center(); }
  // The fake finger works in screen points, so the letter's rectangle is converted rather than
  // using Center.
  Engyn::Vector2 Screen(size_t i) {
    return Engyn::testkit::ScreenPointOf(dynamic_cast<Engyn::RectTransform&>(Letter(i).GetTransform()));
  }
  WordPreview& Preview() { return *selector->WordPreview(); }
  LineDrawer& Line() { return *selector->GetLineDrawer(); }
  std::string PreviewText() { return Preview().TextField()->Text(); }

  // Finger 0 down on the first letter, one frame on each next letter, up on the last.
  void Trace(const std::vector<size_t>& letters) {
    // The list must not be empty. A frame follows every event, so the wheel handles each one
    // separately: {0, 2, 1} takes four frames, for down, two moves and up.
    host.Input().Down(0, Screen(letters.front()));
    host.Step();
    for (size_t k = 1; k < letters.size(); ++k) {
      host.Input().Move(0, Screen(letters[k]));
      host.Step();
    }
    host.Input().Up(0, Screen(letters.back()));
    host.Step();
  }
  // The indexes of the letters spelling the word, in wheel order.
  std::vector<size_t> Spell(const std::string& word) {
    // Each character takes the first box with that letter that is not yet in the path, so repeated
    // letters use different boxes: on a wheel of a, b, a the word "aba" gives 0, 1, 2. A character
    // without a free box is skipped, which makes the path shorter than the word.
    std::vector<size_t> path;
    for (char ch : word)
      for (size_t i = 0; i < selector->LetterBoxes.size(); ++i)
        if (Letter(i).Text() == std::string(1, ch) && std::find(path.begin(), path.end(), i) == path.end()) {
          path.push_back(i);
          break;
        }
    return path;
  }
  int Played(const std::string& sound) const {
    // Counts over all the backend's recorded calls, and nothing here clears them. To test a single
    // action, compare the counts before and after it.
    int n = 0;
    for (const auto& call : Engyn::CurrentAudioBackend().Calls())
      if (call.op == "play" && call.clip == sound) ++n;
    return n;
  }
  int PlayedAny() const {
    // Counts every play call whatever the clip, which lets a test check that an action stays
    // silent.
    int n = 0;
    for (const auto& call : Engyn::CurrentAudioBackend().Calls())
      if (call.op == "play") ++n;
    return n;
  }
};

}  // namespace WheelFixtures
