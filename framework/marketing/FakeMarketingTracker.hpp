#pragma once
#include <string>
#include <vector>

#include "framework/marketing/IMarketingTracker.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Marketing {

// For tests: records the calls; the test raises the events and sets the conversion data. A link
// request is answered as LinkReply says: never (the test answers), at once, at once with an empty
// link, or after LinkReplyFrames calls of Frame().
class FakeMarketingTracker : public Engyn::Object, public IMarketingTracker {
 public:
  enum class LinkReply { Never, AtOnce, Empty, AfterFrames };

  explicit FakeMarketingTracker(std::string name = "fake") : TrackerName(std::move(name)) {}

  std::string TrackerName;
  Marketing::ConversionData Conversion;
  std::vector<std::string> Calls;  // "user:<id>", "install:<0|1>", "link", "debug:<0|1>", "dispose"
  std::vector<UserInviteLinkConfig> LinkRequests;
  LinkReply Reply = LinkReply::Never;
  std::string ReplyLink = "https://mossglyphs.test/invite/Xy12";
  int LinkReplyFrames = 0;

  const std::string& Name() const override { return TrackerName; }
  const Marketing::ConversionData& ConversionData() const override { return Conversion; }
  void SetUserID(const std::string& userID) override { Calls.push_back("user:" + userID); }
  void TrackInstall(bool isNewInstall) override { Calls.push_back(isNewInstall ? "install:1" : "install:0"); }
  void GenerateUserInviteLink(const UserInviteLinkConfig& config) override {
    Calls.push_back("link");
    LinkRequests.push_back(config);
    switch (Reply) {
      case LinkReply::Never:
        break;
      case LinkReply::AtOnce:
        _linkGenerated.Raise(ReplyLink);
        break;
      case LinkReply::Empty:
        _linkGenerated.Raise(std::string());
        break;
      case LinkReply::AfterFrames:
        _framesToReply.push_back(LinkReplyFrames);
        break;
    }
  }
  // One frame of the delayed replies.
  void Frame() {
    int due = 0;
    for (auto it = _framesToReply.begin(); it != _framesToReply.end();) {
      if (--*it <= 0) {
        ++due;
        it = _framesToReply.erase(it);
      } else {
        ++it;
      }
    }
    for (int i = 0; i < due; ++i) _linkGenerated.Raise(ReplyLink);
  }
  size_t PendingReplies() const { return _framesToReply.size(); }
  void SetDebugMode(bool debugMode) override { Calls.push_back(debugMode ? "debug:1" : "debug:0"); }
  void Dispose() override { Calls.push_back("dispose"); }
  TrackerDataEvent& DataReceived() override { return _dataReceived; }
  InviteLinkEvent& UserInviteLinkGenerated() override { return _linkGenerated; }

 private:
  std::vector<int> _framesToReply;
  TrackerDataEvent _dataReceived;
  InviteLinkEvent _linkGenerated;
};

}  // namespace Lanternfold::Marketing
