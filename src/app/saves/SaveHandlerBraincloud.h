#pragma once

#include "app/saves/ISaveHandler.h"
#include "foundation/events/SaveEvents.h"
#include "foundation/events/Subscribed.h"

/// Copies the account into the player's state, and sends each changed choice back. No answer is awaited.
class SaveHandlerBraincloud : public SubscribedComponent,
                              public ISaveHandler,
                              public ISaveSettingsRequest,
                              public ISaveDeckRequest,
                              public ISaveRulesRequest,
                              public ISaveAvatarRequest,
                              public ISaveFrameRequest {
public:
    /// Calls neither action.
    void Save(const engine::Action& onSuccess, const engine::Action& onFailure) override;
    /// Raises `IBackendDataLoaded`.
    void Load(const std::shared_ptr<AccountDetailsData>& account, const engine::Action& onSuccess,
              const engine::Action& onFailure) override;

    /// Of the settings, the backend keeps only the chat switch.
    void SaveSettings() override;
    void SaveDeck() override;
    void SaveRules() override;
    void SaveAvatar() override;
    void SaveFrame() override;
};
