#pragma once
#include <cstdint>

// Where a share goes: e-mail, a text message, or any app the device offers.
enum class ShareType : int32_t { MAIL = 0, SMS = 1, ALL = 4 };
