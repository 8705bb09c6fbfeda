#pragma once
// The fixture of the tournament runs through the start-up against the local back end: one class,
// since the tests of a suite must share theirs.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>

#include "app/tests/BackendGame.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"
#include "framework/locale/LocalizedTextMesh.hpp"
#include "framework/utils/TimeUtils.hpp"

namespace Mossglyphs::Testing {

class TournamentGame : public BackendGame {
 protected:
  // The shipped game data announcing "weekly-2" two hours after the back end's now; its start.
  int64_t ServeTournamentInTwoHours(int64_t preview) {
    const int64_t serverNow =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count() +
        kServerAhead;
    const int64_t start = serverNow + 2 * 3600;
    auto document = Lanternfold::Attributes::JsonAttrParser().ParseString(ShippedGameDocument());
    document->AsDic()->Set("tournaments",
                           Lanternfold::Attributes::JsonAttrParser().ParseString(
                               R"({"id": "weekly-2", "start": )" + std::to_string(start) + R"(, "end": )" +
                               std::to_string(start + 24 * 3600) + R"(, "status": "open", "preview_time": )" +
                               std::to_string(preview) + "}"));
    Serve(Lanternfold::Attributes::JsonAttrSerializer().SerializeString(document));
    return start;
  }

  // The wall clock moved to `at` on the game's clock, then a few frames for the buttons' polls.
  void MoveTo(int64_t at) {
    const int64_t now = Lanternfold::Utils::TimeUtils::Timestamp();
    if (at > now) game->Host().Clock().AdvanceWall(static_cast<double>(at - now));
    ASSERT_TRUE(StepUntil([] { return true; }, 1));
  }

  static std::string KeyOf(const Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh>& text) {
    if (!text) return "<none>";
    auto key = text->GetLocalizedTextKey();
    return key ? key->Key() : "";
  }
};

}  // namespace Mossglyphs::Testing
