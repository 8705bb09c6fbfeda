// The server's messages inside an online duel: a JSON list of {"type", "params"} notifications,
// with the player's traced words between them ({"trace": word}), fed to an online match on a
// six-word board. Nothing may crash, a word is awarded once, and the match ends once.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "framework/connection/FakeConnectionManager.hpp"
#include "framework/connection/GameConnectionManager.hpp"
#include "fuzz/FuzzCheck.hpp"
#include "fuzz/FuzzJson.hpp"
#include "game/multiplayer/MultiplayerMatchMessages.hpp"
#include "game/multiplayer/MultiplayerOnlineController.hpp"
#include "game/multiplayer/tests/DuelBoardFixture.hpp"

using namespace Lanternfold::Attributes;

// Plays a duel with the input list as its script. A trace goes to the board as the player's own
// word; any other entry goes through the fake connection to the controller. Two subscriptions
// count match ends and painted words, and the totals are checked once the list is used up. The
// controller is built on a joined connection and set as the board's mode before EndIntro, and
// ClearMode takes it off at the end.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  AttrPtr<Attr> node = ParseFuzzJson(data, size);
  if (!node || !node->IsList()) return 0;

  DuelTest::DuelMatch duel;
  duel.match->SetTypeOfOpponent(MatchInfo::OpponentType::REAL);
  duel.match->SetOpponentData(std::make_shared<MatchInfo::PlayerMatchInfo>("Rival", 3, 0, 0, "", "", "", ""));
  duel.match->OpponentData()->Id = "4242";
  auto fake = std::make_shared<Lanternfold::Connection::FakeConnectionManager>();
  fake->SetJoined(true);
  auto services = duel.Services();
  services.Connection = std::make_shared<GameConnectionManager>(fake);
  auto manager = std::make_shared<MultiplayerOnlineController>(std::move(services));
  duel.board->Model()->SetGameModeManager(manager);
  int finished = 0;
  auto sub = manager->OnFinished.Subscribe([&] { ++finished; });
  int painted = 0;
  // The last callback is run at once, in place of any drawing. Nothing else here would call it, so
  // what the controller hangs on it would never happen.
  auto paint = manager->SignalOnWordValidated.Subscribe(
      [&](const std::string&, int32_t, const std::function<void()>&, const std::function<void()>& all, bool) {
        ++painted;
        all();
      });
  duel.board->EndIntro();

  for (const auto& entry : *node->AsList()) {
    if (!entry || !entry->IsDic()) continue;
    const auto dic = entry->AsDic();
    // A trace wins over a notification: an entry with both "trace" and "type" is only traced.
    if (dic->ContainsKey("trace")) {
      duel.board->Validate(dic->GetValue("trace")->ToString(), true);
      continue;
    }
    const auto params = dic->Get("params");
    // Missing or wrongly typed params become an empty dictionary, so the readers below get a real
    // one.
    const auto read = params && params->IsDic() ? params->AsDic() : MakeAttr<AttrDic>();
    // Both readers run whatever the type is, so each also meets params meant for the other.
    MultiplayerMatchMessages::ReadWordResolved(read.get());
    MultiplayerMatchMessages::ReadMatchFinished(read.get());
    fake->Notify(dic->GetValue("type")->ToInt(), read);
  }
  FuzzCheck(finished <= 1, "the match ended twice");
  // The board has six words, so a seventh painting can only be a repeat.
  FuzzCheck(painted <= 6, "a word was awarded twice");
  FuzzCheck(manager->Scores()[0] >= 0 && manager->Scores()[1] >= 0, "a negative score");
  duel.board->ClearMode();
  return 0;
}
