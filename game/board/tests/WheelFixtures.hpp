#pragma once
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "framework/utils/ImmediateCoroutineRunner.hpp"
#include "game/board/ClassicGameModeManager.hpp"
#include "game/board/tests/TemplateFixtures.hpp"
#include "game/board/ui/LetterBox.hpp"
#include "game/board/ui/LetterBoxAnimator.hpp"
#include "game/board/ui/LetterCreator.hpp"
#include "game/board/ui/LetterSelector.hpp"
#include "game/board/ui/LetterSelectorAnimator.hpp"
#include "game/board/ui/LineDrawer.hpp"
#include "game/board/ui/WordPreview.hpp"
#include "game/board/ui/WordValidationManager.hpp"
#include "platform/engyn/assets/DataFiles.hpp"
#include "platform/engyn/audio/AudioBackend.hpp"
#include "platform/engyn/audio/AudioManager.hpp"
#include "platform/engyn/core/ScriptableObject.hpp"
#include "platform/engyn/headless/FakeInput.hpp"
#include "platform/engyn/headless/Testkit.hpp"
#include "platform/engyn/scene/Camera.hpp"

namespace WheelFixtures {

using Result = QPUtils::WordValidationResult;

// A board whose word chain is built for the level given, as the level start builds it.
class WheelBoard : public BoardFixtures::TestBoard {
 public:
  void StartChain(std::shared_ptr<LevelModel> level) {
    SetLevel(level);
    SetGameModeManager(std::make_shared<ClassicGameModeManager>(*this));
    _wordValidationManager = std::make_shared<::WordValidationManager>(
        *this, std::make_shared<Lanternfold::Utils::ImmediateCoroutineRunner>(),
        [this](const WordData& word, bool inBoard, bool) { return Found(word, inBoard); },
        [](const std::string&) {});
    _wordValidationManager->OnInitialized();
  }

 private:
  Engyn::Routine Found(WordData word, bool inBoard) {
    if (!inBoard) WordsFound().push_back(word.Word);
    co_return;
  }
};

// The wheel scene of the tests' data (a camera canvas at plane distance 90 holding the shipped
// wheel and a bonus-words button) on the headless host, with an audio library that knows the
// wheel's sounds.
struct Wheel {
  Engyn::HeadlessHost host;
  std::shared_ptr<WheelBoard> board = std::make_shared<WheelBoard>();
  Engyn::Ref<Engyn::SceneObject> scene;
  Engyn::Ref<LetterSelector> selector;
  Engyn::Ref<Engyn::Camera> camera;
  Engyn::Ref<Engyn::Button> bonusButton;
  Engyn::Ref<Engyn::AudioManager> audio;
  std::vector<std::tuple<Result, bool, std::string>> validated;
  Engyn::Subscription validatedSubscription;

  Wheel() {
    BoardFixtures::RegisterBoardTypes();
    Engyn::Resources::SetRoot(std::filesystem::path(MG_SOURCE_DIR) / "content" /
                              Engyn::Resources::FolderName);
    audio = Engyn::SceneObject::Create("Audio")->AddComponent<Engyn::AudioManager>();
    auto library = Engyn::ScriptableObject::Create<Engyn::AudioLibrary>();
    for (int i = 1; i <= 12; ++i)
      library->sounds.push_back(
          {"sfx_letter_select_" + std::string(i < 10 ? "0" : "") + std::to_string(i), {}, "sfx", false});
    for (const char* name : {"sfx_negative", "btn_shuffle", "sfx_bonus_word_end"})
      library->sounds.push_back({name, {}, "sfx", false});
    audio->SetLibrary(library);
    const std::string file = std::string(MG_TEST_DATA_DIR) + "/WheelScene.tpl.json";
    scene = Engyn::Instantiate(Engyn::DataFiles::ReadTemplate(Engyn::detail::ReadWholeFile(file), file));
    selector = scene->GetComponentInChildren<LetterSelector>(true);
    camera = scene->GetComponentInChildren<Engyn::Camera>(true);
    bonusButton = scene->GetTransform().Find("Canvas/BonusWordsButton")->GetComponent<Engyn::Button>();
    host.Step();
  }
  ~Wheel() { Engyn::Resources::SetRoot({}); }

  // Sets the wheel up for the level (its letters come one frame later) and switches it on.
  void Start(std::shared_ptr<LevelModel> level, bool appeared = true) {
    board->StartChain(level);
    validatedSubscription = board->WordValidationManager()->OnWordValidated().Subscribe(
        [this](Result r, bool user, const std::string& w) { validated.emplace_back(r, user, w); });
    selector->Init(level, board.get());
    if (appeared) selector->OnAppeared(camera, bonusButton, {});
    host.StepFrames(2);
    selector->Enabled = true;
  }
  // A level of the given letters whose board holds the given words (one per row).
  static std::shared_ptr<LevelModel> Level(const std::string& letters, const std::vector<std::string>& words,
                                           int32_t number = 1, bool keepOrder = true) {
    std::string rows = "[";
    size_t width = 0;
    for (const auto& w : words) width = std::max(width, w.size());
    for (size_t r = 0; r < words.size(); ++r) {
      rows += r ? ",[" : "[";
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
    for (size_t i = 0; i < letters.size(); ++i)
      letterList += std::string(i ? "," : "") + "\"" + letters[i] + "\"";
    auto data = Lanternfold::Attributes::JsonAttrParser()
                    .ParseString(R"({"data":{"letters":[)" + letterList + R"(],"board":)" + rows + "}" +
                                 (keepOrder ? R"(,"keep_letters_order":true)" : "") + "}")
                    ->AsDic();
    return std::make_shared<LevelModel>(*data, 0, number, nullptr, std::nullopt);
  }

  LetterBox& Letter(size_t i) { return *selector->LetterBoxes.at(i); }
  Engyn::Vector3 Center(size_t i) { return Letter(i).Center(); }
  Engyn::Vector2 Screen(size_t i) {
    return Engyn::testkit::ScreenPointOf(dynamic_cast<Engyn::RectTransform&>(Letter(i).GetTransform()));
  }
  WordPreview& Preview() { return *selector->WordPreview(); }
  LineDrawer& Line() { return *selector->GetLineDrawer(); }
  std::string PreviewText() { return Preview().TextField()->Text(); }

  // Finger 0 down on the first letter, one frame on each next letter, up on the last.
  void Trace(const std::vector<size_t>& letters) {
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
    int n = 0;
    for (const auto& call : Engyn::CurrentAudioBackend().Calls())
      if (call.op == "play" && call.clip == sound) ++n;
    return n;
  }
  int PlayedAny() const {
    int n = 0;
    for (const auto& call : Engyn::CurrentAudioBackend().Calls())
      if (call.op == "play") ++n;
    return n;
  }
};

}  // namespace WheelFixtures
