/*
 * Exceptions that carry the id of the goal concerned, so a handler can read it without parsing the
 * text. GoalModel throws the completion fault and the two claiming faults, and GoalsModel throws
 * the one for an unknown id. The four derived types only fix the message, so a handler for
 * GoalException covers them all.
 */
#pragma once
#include <string>

#include "framework/base/Format.hpp"
#include "platform/engyn/core/Exceptions.hpp"

// A fault of a goal's use, with the goal it concerns. Its text form is
// "{0} - Error in goal \"{1}\": {2}" (its type's name, the goal id, the message).
class GoalException : public Engyn::Exception {
 public:
  GoalException(std::string goalId, std::string message)
      : Engyn::Exception(std::move(message)), _goalId(std::move(goalId)) {}
  const std::string& GoalId() const { return _goalId; }
  std::string ToString() const override {
    // For the id "g1", a GoalNotFoundException gives a text that ends in: Error in goal "g1": Goal
    // not found.
    return Lanternfold::Utils::Format("{0} - Error in goal \"{1}\": {2}", Engyn::ExceptionTypeName(*this),
                                      _goalId, Message());
  }

 private:
  std::string _goalId;
};

class GoalCompletionException : public GoalException {
 public:
  explicit GoalCompletionException(std::string goalId)
      : GoalException(std::move(goalId),
                      "It's forbidden to modify the completion of a goal when is already completed") {}
};

class GoalNotCompletedException : public GoalException {
 public:
  explicit GoalNotCompletedException(std::string goalId)
      : GoalException(std::move(goalId), "Tried to claim an uncompleted goal") {}
};

class GoalAlreadyClaimedException : public GoalException {
 public:
  explicit GoalAlreadyClaimedException(std::string goalId)
      : GoalException(std::move(goalId), "Tried to claim an already claimed goal") {}
};

class GoalNotFoundException : public GoalException {
 public:
  explicit GoalNotFoundException(std::string goalId) : GoalException(std::move(goalId), "Goal not found") {}
};
