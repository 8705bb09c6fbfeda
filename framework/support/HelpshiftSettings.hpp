/*
 * Plain settings for the support client: credentials and install options in one struct, display
 * options in the other. Each Fields method shows its members by name to a visitor, and the
 * wrapper's constructor later turns both structs into option maps, with booleans written as "yes"
 * or "no".
 */
#pragma once
#include <cstdint>
#include <string>

namespace Lanternfold::Support {

// The numbers are what Fields exchanges with its visitor, so reordering or renumbering changes the
// meaning of stored settings.
enum class ContactMode : int32_t {
  CONTACT_US_ALWAYS = 0,
  CONTACT_US_NEVER = 1,
  CONTACT_US_AFTER_VIEWING_FAQS = 2,
  CONTACT_US_AFTER_MARKING_ANSWER_UNHELPFUL = 3,
};

// The text the support client takes; "always" for any other value.
const char* ContactModeText(ContactMode mode);

// The app's credentials and display options. Key and domain are settings, empty by default.
struct InstallData {
  std::string ApiKey;
  std::string DomainName;
  std::string iOSAppId;
  std::string AndroidAppId;
  bool DisableEntryExitAnimations = false;
  bool EnableInboxPolling = true;
  bool EnableLogging = false;

  const std::string& AppId() const { return AndroidAppId; }

  // The strings are the keys the visitor sees; renaming one breaks the match with existing data,
  // even if the member keeps its name.
  template <class V>
  void Fields(V& v) {
    v("ApiKey", ApiKey);
    v("DomainName", DomainName);
    v("iOSAppId", iOSAppId);
    v("AndroidAppId", AndroidAppId);
    v("DisableEntryExitAnimations", DisableEntryExitAnimations);
    v("EnableInboxPolling", EnableInboxPolling);
    v("EnableLogging", EnableLogging);
  }
};

struct APIData {
  ContactMode EnableContactUs = ContactMode::CONTACT_US_ALWAYS;
  // Kept as a setting but not passed on in the API option map.
  bool PresentFullScreenOniPad = false;
  bool EnableFullPrivacy = false;
  bool ShowConversationInfoScreen = false;
  bool GotoConversation = false;
  bool RequireEmail = false;
  bool HideNameAndEmail = false;
  bool ShowSearchOnNewConversation = false;
  bool ShowConversationResolutionQuestion = false;
  bool EnableTypingIndicator = false;

  template <class V>
  void Fields(V& v) {
    // The enum travels as a plain integer. Starting from the current value means a visitor that
    // writes nothing changes nothing; one that writes 2 gives CONTACT_US_AFTER_VIEWING_FAQS. The
    // range is not checked: 9 stays 9 and later reads as "always".
    int32_t mode = static_cast<int32_t>(EnableContactUs);
    v("EnableContactUs", mode);
    EnableContactUs = static_cast<ContactMode>(mode);
    v("PresentFullScreenOniPad", PresentFullScreenOniPad);
    v("EnableFullPrivacy", EnableFullPrivacy);
    v("ShowConversationInfoScreen", ShowConversationInfoScreen);
    v("GotoConversation", GotoConversation);
    v("RequireEmail", RequireEmail);
    v("HideNameAndEmail", HideNameAndEmail);
    v("ShowSearchOnNewConversation", ShowSearchOnNewConversation);
    v("ShowConversationResolutionQuestion", ShowConversationResolutionQuestion);
    v("EnableTypingIndicator", EnableTypingIndicator);
  }
};

}  // namespace Lanternfold::Support
