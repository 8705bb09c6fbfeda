#pragma once
#include <algorithm>
#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "framework/dependency/Services.hpp"
#include "framework/locale/LocalizedTextMesh.hpp"
#include "game/board-screens/ui/EndLevelPopupController.hpp"
#include "game/board/TileState.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/board/ui/LetterBox.hpp"
#include "game/board/ui/LetterSelector.hpp"
#include "game/collection/ui/GetAnimalPopupController.hpp"
#include "game/model/IGameSaver.hpp"
#include "game/model/LevelModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/WordData.hpp"
#include "game/shell/ui/MainMenuController.hpp"
#include "platform/engyn/core/Vector2.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/headless/Testkit.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

namespace Mossglyphs::Testing {

// Plays the first level's road as a player would: waits for screens, taps and traces words at
// the letters' screen points. The input and the frame step are given, so the same road runs on
// the headless host's fake input and on the desktop host's own events.
class FirstLevelDriver {
 public:
  using Step = std::function<void()>;
  using TapAt = std::function<void(Engyn::Vector2)>;
  using DragThrough = std::function<void(const std::vector<Engyn::Vector2>&)>;

  FirstLevelDriver(Step step, TapAt tap, DragThrough drag)
      : _step(std::move(step)), _tap(std::move(tap)), _drag(std::move(drag)) {}
  // On the headless host's fake input.
  explicit FirstLevelDriver(Engyn::HeadlessHost& host)
      : FirstLevelDriver([&host] { host.Step(); },
                         [&host](Engyn::Vector2 p) {
                           host.Input().TapAt(p);
                           host.StepFrames(3);
                         },
                         [&host](const std::vector<Engyn::Vector2>& path) {
                           const int frames = static_cast<int>(path.size()) * 4;
                           host.Input().Drag(path, frames);
                           host.StepFrames(frames + 3);
                         }) {}

  bool WaitUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      _step();
    }
    return done();
  }

  static std::string PathOf(const Engyn::SceneObject& object) {
    std::string path = object.Name();
    for (Engyn::Transform* t = object.GetTransform().Parent(); t; t = t->Parent())
      path = t->GetSceneObject().Name() + "/" + path;
    return path;
  }

  static Engyn::Vector2 PointOf(const Engyn::SceneObject& object) {
    auto rect = object.GetComponent<Engyn::RectTransform>();
    return rect ? Engyn::testkit::ScreenPointOf(*rect) : Engyn::Vector2{};
  }

  // An object itself: a path can name several (the rows of a list share their names).
  void TapObject(const Engyn::SceneObject& object) { _tap(PointOf(object)); }

  void TapPath(const std::string& path) {
    Engyn::Ref<Engyn::SceneObject> object = Engyn::SceneObject::Find(path);
    if (!object) throw std::runtime_error("nothing at " + path);
    _tap(PointOf(*object));
  }

  template <class T>
  Engyn::Ref<T> WaitForShown(int maxFrames) {
    Engyn::Ref<T> found;
    WaitUntil(
        [&] {
          found = Engyn::SceneObject::FindFirstComponent<T>();
          return found && found->State() == Lanternfold::GUIControl::UIViewController::ViewState::Shown;
        },
        maxFrames);
    return found && found->State() == Lanternfold::GUIControl::UIViewController::ViewState::Shown
               ? found
               : Engyn::Ref<T>{};
  }

  Engyn::Ref<MainMenuController> WaitForTitle() { return WaitForShown<MainMenuController>(600); }
  Engyn::Ref<BoardSceneController> WaitForBoard() { return WaitForShown<BoardSceneController>(300); }
  Engyn::Ref<EndLevelPopupController> WaitForEndPopup() { return WaitForShown<EndLevelPopupController>(900); }
  // After a won level's Next, the get-animal popup of a level that added rescue pieces: its count
  // waited for, then its continue tapped. False when no such popup came or it never offered
  // its continue.
  bool ContinueGetAnimalPopup() {
    Engyn::Ref<GetAnimalPopupController> popup = WaitForShown<GetAnimalPopupController>(300);
    if (!popup || !WaitUntil([&] { return popup && popup->CanContinue(); }, 900) || !popup) return false;
    const auto& view = popup->View();
    const bool plain = view.continueButton && view.continueButton->GetSceneObject().ActiveInHierarchy();
    const auto& button = plain ? view.continueButton : view.rescueContinueButton;
    if (!button || !button->GetSceneObject().ActiveInHierarchy()) return false;
    TapPath(PathOf(button->GetSceneObject()));
    return true;
  }

  // The title's play: on a first start the consent look's Play (it accepts the agreement and opens
  // the level as the level button would), otherwise the level button.
  void TapPlay(const MainMenuController& title) {
    const std::string root = PathOf(title.GetSceneObject());
    TapPath(root +
            (title.ConsentLook() ? "/Middle/GdprState/PlayButton" : "/Middle/NormalState/LevelButton"));
  }

  // A data folder with the agreement, for runs that need the normal look at once: on the booted
  // game's title the consent look's Play, then the local save. Whether the agreement was saved.
  bool AcceptTheAgreement() {
    Engyn::Ref<MainMenuController> title = WaitForTitle();
    if (!title) return false;
    if (title->ConsentLook()) TapPlay(*title);
    if (!WaitForBoard()) return false;
    auto player = Lanternfold::Dependency::Services::Resolve<PlayerModel>();
    Lanternfold::Dependency::Services::Resolve<IGameSaver>()->SaveLocalGame();
    return player && player->Profile.GDPRVersion() > 0;
  }

  static std::string LevelButtonText(const MainMenuController& title) {
    return title.LevelText() && title.LevelText()->Label() ? title.LevelText()->Label()->Text() : "";
  }

  // The wheel takes input once the board's intro has played.
  bool WaitForWheel(BoardSceneController& screen) {
    return WaitUntil(
        [&] { return screen.BoardArea.LetterSelector && screen.BoardArea.LetterSelector->Enabled; }, 600);
  }

  // The title's play through to a board whose wheel takes input; null when a step times out.
  Engyn::Ref<BoardSceneController> PlayFromTitle(const MainMenuController& title) {
    TapPlay(title);
    Engyn::Ref<BoardSceneController> screen = WaitForBoard();
    if (!screen || !WaitForWheel(*screen)) return {};
    return screen;
  }

  struct TracedWords {
    int Count = 0;
    std::string Failed;  // the word that could not be traced or did not count; empty when all did
  };

  // The guided first level's target while it runs (only that word counts then); "" otherwise.
  static std::string GuidedTarget(const BaseBoardController& board) {
    const auto& words = board.Model().BoardWordsOverride();
    if (!words || words->empty() || board.Model().IsWordAlreadyFound(words->front())) return {};
    return words->front();
  }

  // The word to trace next: the guided target, else the first of the level not found yet; "" when
  // every word is found.
  static std::string NextWord(const BaseBoardController& board) {
    std::string next = GuidedTarget(board);
    if (!next.empty() || !board.Model().Level()) return next;
    for (const WordData& word : board.Model().Level()->Words())
      if (!board.Model().IsWordAlreadyFound(word.Word)) return word.Word;
    return {};
  }

  // Traces every word not found yet (the guided target first), each waited for until the board
  // counts it.
  TracedWords TraceRemainingWords(BoardSceneController& screen, int framesPerWord = 300) {
    TracedWords traced;
    auto board = screen.BaseBoardController();
    if (!board || !board->Model().Level()) {
      traced.Failed = "(no level)";
      return traced;
    }
    const size_t count = board->Model().Level()->Words().size();
    for (size_t i = 0; i < count; ++i) {
      const std::string word = NextWord(*board);
      if (word.empty()) break;
      if (!TraceWord(screen, word) ||
          !WaitUntil([&] { return board->Model().IsWordAlreadyFound(word); }, framesPerWord)) {
        traced.Failed = word;
        return traced;
      }
      ++traced.Count;
    }
    return traced;
  }

  // Down on the word's first letter, through the others, up on the last.
  bool TraceWord(BoardSceneController& screen, const std::string& word) {
    auto selector = screen.BoardArea.LetterSelector;
    if (!selector) return false;
    std::vector<bool> used(selector->LetterBoxes.size(), false);
    std::vector<Engyn::Vector2> path;
    for (char c : word) {
      bool found = false;
      for (size_t i = 0; i < selector->LetterBoxes.size(); ++i) {
        const auto& box = selector->LetterBoxes[i];
        if (used[i] || !box) continue;
        const std::string text = box->Text();
        if (text.size() != 1 ||
            std::tolower(static_cast<unsigned char>(text[0])) != std::tolower(static_cast<unsigned char>(c)))
          continue;
        used[i] = true;
        path.push_back(PointOf(box->GetSceneObject()));
        found = true;
        break;
      }
      if (!found) return false;
    }
    _drag(path);
    return true;
  }

  static bool WordShown(const BaseBoardController& board, const WordData& word) {
    const auto tiles = board.Model().GetWordTiles(word);
    return !tiles.empty() &&
           std::all_of(tiles.begin(), tiles.end(), [](const auto& t) { return t && t->IsRevealed(); });
  }

  static size_t ShownTiles(const BaseBoardController& board) {
    size_t n = 0;
    for (const auto& t : board.Model().TileList())
      if (t && t->IsRevealed()) ++n;
    return n;
  }

 private:
  Step _step;
  TapAt _tap;
  DragThrough _drag;
};

}  // namespace Mossglyphs::Testing
