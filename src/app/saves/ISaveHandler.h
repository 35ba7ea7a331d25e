#pragma once

#include "engine/core/Owner.h"

struct AccountDetailsData;

/// One place where the player's choices are kept. Either action may be empty.
struct ISaveHandler {
    virtual ~ISaveHandler() = default;

    virtual void Save(const engine::Action& onSuccess, const engine::Action& onFailure) = 0;
    virtual void Load(const std::shared_ptr<AccountDetailsData>& account, const engine::Action& onSuccess,
                      const engine::Action& onFailure) = 0;
};
