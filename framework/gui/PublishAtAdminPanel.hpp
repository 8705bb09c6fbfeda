#pragma once

namespace Lanternfold::AdminPanel {

// Marks a member the admin panel may show; it carries nothing.
struct PublishAtAdminPanel {};

}  // namespace Lanternfold::AdminPanel
