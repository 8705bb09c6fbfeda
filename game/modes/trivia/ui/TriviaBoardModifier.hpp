#pragma once
#include <memory>
#include <string>

#include "game/modes/ui/StandardBoardModifier.hpp"

class TriviaBucketManager;

// The trivia board's look: the active bucket's background, the standard colours and music.
class TriviaBoardModifier : public StandardBoardModifier {
 public:
  static constexpr const char* kDefaultBackground = "world_001_stage_01";

  TriviaBoardModifier(const ModeServices& services, std::shared_ptr<TriviaBucketManager> bucketManager)
      : StandardBoardModifier(services), _bucketManager(std::move(bucketManager)) {}

  // The active bucket's "board_background"; the default without a bucket or with an empty name.
  std::string BackgroundName() const;

 private:
  std::shared_ptr<TriviaBucketManager> _bucketManager;
};
