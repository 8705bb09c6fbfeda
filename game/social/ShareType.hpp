#pragma once
#include <cstdint>

// Where a share goes: e-mail, a text message, WhatsApp, Messenger, or any app the device offers.
enum class ShareType : int32_t { MAIL = 0, SMS = 1, WHATSAPP = 2, FB_MESSENGER = 3, ALL = 4 };
