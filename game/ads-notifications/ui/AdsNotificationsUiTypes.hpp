#pragma once

namespace Engyn {
class TypeRegistry;
}

// The advert placement helpers, for templates (called by RegisterGameTypes).
void RegisterAdsNotificationsUiTypes(Engyn::TypeRegistry& registry);
