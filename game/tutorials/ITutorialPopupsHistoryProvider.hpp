/*
 * Gives access to the shared popup history, whose type is only declared here.
 */
#pragma once
#include <memory>

class TutorialPopupsHistoryModel;

class ITutorialPopupsHistoryProvider {
 public:
  virtual ~ITutorialPopupsHistoryProvider() = default;
  virtual const std::shared_ptr<TutorialPopupsHistoryModel>& TutorialPopupsHistory() const = 0;
};
