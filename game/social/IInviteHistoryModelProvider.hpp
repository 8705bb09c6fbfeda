/*
 * Gives callers the shared invite history model, by reference to its pointer.
 */
#pragma once
#include <memory>

class InviteHistoryModel;

class IInviteHistoryModelProvider {
 public:
  virtual ~IInviteHistoryModelProvider() = default;
  virtual const std::shared_ptr<InviteHistoryModel>& InviteHistory() const = 0;
};
