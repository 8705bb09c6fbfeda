#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/social-framework/AllianceData.hpp"
#include "framework/social-framework/SocialPlayer.hpp"

namespace Lanternfold::Social {

// The full alliance. Members and candidates are each kept in order (see `ComesBefore`).
class Alliance : public AllianceData {
 public:
  using PlayerList = std::vector<std::shared_ptr<SocialPlayer>>;

  std::string Description;
  // The welcome message.
  std::string Message;

  // The members' scores summed, held at the ends of the int range.
  int32_t Score() const;
  int32_t Members() const { return static_cast<int32_t>(_members.size()); }
  int32_t Candidates() const { return static_cast<int32_t>(_candidates.size()); }

  void AddMember(std::shared_ptr<SocialPlayer> player);
  void AddMembers(const PlayerList& players);
  void AddCandidate(std::shared_ptr<SocialPlayer> player);
  void AddCandidates(const PlayerList& players);
  bool HasMember(std::string_view id) const { return Find(_members, id) != nullptr; }
  bool HasCandidate(std::string_view id) const { return Find(_candidates, id) != nullptr; }
  std::shared_ptr<SocialPlayer> GetCandidate(std::string_view id) const { return Find(_candidates, id); }
  const PlayerList& GetMembers() const { return _members; }
  const PlayerList& GetCandidates() const { return _candidates; }
  PlayerList GetMembersList() const { return _members; }
  PlayerList GetCandidatesList() const { return _candidates; }
  // When the member is found and has alliance basic data.
  void SetMemberRank(std::string_view id, int32_t rank);
  void RemoveMember(std::string_view id) { Remove(_members, id); }
  void RemoveCandidate(std::string_view id) { Remove(_candidates, id); }
  void RemoveAllCandidates() { _candidates.clear(); }
  // The candidate joins the members.
  void AcceptCandidate(std::string_view id);

  // Lower score first (compared as integers, never subtracted), then the name, then the id,
  // both by byte-wise (ordinal) comparison, so the order is the same on every device.
  static bool ComesBefore(const SocialPlayer& a, const SocialPlayer& b);

 private:
  static std::shared_ptr<SocialPlayer> Find(const PlayerList& list, std::string_view id);
  static void Remove(PlayerList& list, std::string_view id);
  static void Sort(PlayerList& list);

  PlayerList _members;
  PlayerList _candidates;
};

}  // namespace Lanternfold::Social
