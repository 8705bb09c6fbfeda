/*
 * Computes a word's extra score as either a fixed amount or one that grows with its length,
 * counted in code points rather than bytes.
 */
#include "game/model/ExtraScoreCollectibleModel.hpp"

#include <algorithm>
#include <limits>

#include "platform/engyn/core/Text.hpp"

int32_t ExtraScoreCollectibleModel::GetExtraScore(std::string_view word) const {
  switch (ModifierFunction) {
    case Function::Sum:
      return ModifierValue;
    case Function::Mult: {
      // A word is far shorter than 2^31 letters, so the 64-bit product cannot overflow.
      int64_t length = static_cast<int64_t>(Engyn::Utf8::CodePointCount(word));
      // Only the part beyond the plain length counts: five letters with a modifier of 3 give 15 -
      // 5 = 10, and a modifier of 1 gives nothing.
      int64_t score = length * ModifierValue - length;
      return static_cast<int32_t>(std::clamp<int64_t>(score, std::numeric_limits<int32_t>::min(),
                                                      std::numeric_limits<int32_t>::max()));
    }
  }
  return 0;
}
