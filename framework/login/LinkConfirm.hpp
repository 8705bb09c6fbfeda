#pragma once
#include <cstdint>
#include <functional>

namespace Lanternfold::Login {

enum class LinkConfirmType : int32_t { None = 0, LinkedToLoose = 1, LinkedToLinked = 2, LooseToLinked = 3 };

enum class LinkConfirmDecision : int32_t { Cancel = 0, Keep = 1, Change = 2 };

// The player's answer to a link confirmation.
using ConfirmBackLinkDelegate = std::function<void(LinkConfirmDecision decision)>;

}  // namespace Lanternfold::Login
