#pragma once

#include "cardtable/legacy/CreateBackground.h"
#include "foundation/legacy/DeviceUtil.h"
#include "foundation/legacy/SocialUtil.h"
#include "foundation/scene/Singleton.h"
#include "foundation/util/Util.h"
#include "scopa/legacy/StatisticsPlayer.h"
#include "scopa/legacy/TableProps.h"

/// Briscola's names for general helpers that it once had copies of.
namespace briscola {

namespace Util = ::Util;
using scopa::DontDestroy;
using scopa::StatisticsPlayer;
using Utilities::Singleton;

} // namespace briscola
