#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/attributes/IAttrObjParser.hpp"
#include "platform/engyn/core/Object.hpp"

// One bucket of the trivia event: one question per listed difficulty, played in that order.
class TriviaBucket {
 public:
  std::string Id;
  std::vector<int32_t> LevelDifficulties;
  // Empty: the trivia board's default background.
  std::string BoardBackground;
};

// The buckets of one bucket tab, in tab order.
class TriviaBucketCollection {
 public:
  explicit TriviaBucketCollection(std::vector<std::shared_ptr<TriviaBucket>> buckets)
      : _bucketList(std::move(buckets)) {}
  int32_t Count() const { return static_cast<int32_t>(_bucketList.size()); }
  // None at or past the end (and before the start).
  std::shared_ptr<TriviaBucket> GetBucket(int32_t index) const {
    return index >= 0 && index < Count() ? _bucketList[static_cast<size_t>(index)] : nullptr;
  }

 private:
  std::vector<std::shared_ptr<TriviaBucket>> _bucketList;
};

// A bucket row: "id", "board_background", "level_difficulties"; a missing key reads empty.
class TriviaBucketParser : public Engyn::Object,
                           public Lanternfold::Attributes::IAttrObjParser<std::shared_ptr<TriviaBucket>> {
 public:
  static constexpr const char* kIdKey = "id";
  static constexpr const char* kBoardBackgroundKey = "board_background";
  static constexpr const char* kLevelDifficultiesKey = "level_difficulties";

  std::shared_ptr<TriviaBucket> Parse(
      const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& data) override;
};

// A bucket tab: a list of rows, or a map read as the list of its values.
class TriviaBucketCollectionParser
    : public Engyn::Object,
      public Lanternfold::Attributes::IAttrObjParser<std::shared_ptr<TriviaBucketCollection>> {
 public:
  std::shared_ptr<TriviaBucketCollection> Parse(
      const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& data) override;
};
