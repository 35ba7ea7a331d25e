#pragma once

#include "cardtable/tables/ConfigTables.h"
#include "foundation/records/BackendData.h"

/// The backend's tables and stakes, one for each short code.
struct CoinsRewardData : BackendData {
    TableList data;
};

/// Says that the backend's experience configuration is sound; the app keeps none of its values.
struct ExperienceRewardData : BackendData {};
