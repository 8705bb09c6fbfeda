/*
 * Keeps an alliance's members and candidates sorted by ordering the whole list again after each
 * addition, and adds up the members' scores on demand. Lookups and removals scan by id, and
 * removing leaves the rest in order. The order is fixed only when players are added: a score or
 * name that changes afterwards moves nobody until the next addition to that list.
 */
#include "framework/social-framework/Alliance.hpp"

#include <algorithm>
#include <limits>

#include "framework/social-framework/AlliancePlayerBasic.hpp"

namespace Lanternfold::Social {

int32_t Alliance::Score() const {
  // Two members at 2,000,000,000 sum to 4,000,000,000, which fits here and is then held at
  // 2,147,483,647. A null member counts as 0.
  int64_t sum = 0;
  for (const auto& member : _members) sum += member ? member->Score() : 0;
  sum = std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
  return static_cast<int32_t>(sum);
}

bool Alliance::ComesBefore(const SocialPlayer& a, const SocialPlayer& b) {
  const int32_t scoreA = a.Score();
  const int32_t scoreB = b.Score();
  if (scoreA != scoreB) return scoreA < scoreB;
  const std::string nameA = a.Name();
  const std::string nameB = b.Name();
  if (nameA != nameB) return nameA < nameB;
  return a.Uid() < b.Uid();
}

void Alliance::Sort(PlayerList& list) {
  // Stable: players equal in all three keys keep the order they came in. Nulls go last.
  std::stable_sort(list.begin(), list.end(),
                   [](const std::shared_ptr<SocialPlayer>& a, const std::shared_ptr<SocialPlayer>& b) {
                     // Two nulls must compare as equal, since the sort needs a consistent
                     // ordering.
                     if (!a || !b) return a != nullptr && b == nullptr;
                     return ComesBefore(*a, *b);
                   });
}

void Alliance::AddMember(std::shared_ptr<SocialPlayer> player) {
  _members.push_back(std::move(player));
  Sort(_members);
}

void Alliance::AddMembers(const PlayerList& players) {
  _members.insert(_members.end(), players.begin(), players.end());
  Sort(_members);
}

void Alliance::AddCandidate(std::shared_ptr<SocialPlayer> player) {
  _candidates.push_back(std::move(player));
  Sort(_candidates);
}

void Alliance::AddCandidates(const PlayerList& players) {
  _candidates.insert(_candidates.end(), players.begin(), players.end());
  Sort(_candidates);
}

void Alliance::SetMemberRank(std::string_view id, int32_t rank) {
  auto member = Find(_members, id);
  if (!member) return;
  if (auto basic = member->GetComponent<AlliancePlayerBasic>()) basic->Rank = rank;
}

void Alliance::AcceptCandidate(std::string_view id) {
  auto candidate = Find(_candidates, id);
  if (!candidate) return;
  AddMember(candidate);
  Remove(_candidates, id);
}

std::shared_ptr<SocialPlayer> Alliance::Find(const PlayerList& list, std::string_view id) {
  for (const auto& player : list)
    if (player && player->Uid() == id) return player;
  return nullptr;
}

// Takes out only the first match; a player added twice stays once. An unknown id changes nothing.
void Alliance::Remove(PlayerList& list, std::string_view id) {
  auto it = std::find_if(list.begin(), list.end(), [id](const auto& p) { return p && p->Uid() == id; });
  if (it != list.end()) list.erase(it);
}

}  // namespace Lanternfold::Social
