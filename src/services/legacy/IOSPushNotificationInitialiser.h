#pragma once

#include "engine/scene/Component.h"

/// The place kept for iOS's request to send notifications. It does nothing on other systems.
class IOSPushNotificationInitialiser : public engine::Component {};
