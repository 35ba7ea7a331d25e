#pragma once

#include "platform/consent/ConsentService.h"

/// How an event is named in the log and in analytics; its detail follows directly. Reports rely on the exact spelling.
const char* ConsentEventText(platform::ConsentEvent event);
