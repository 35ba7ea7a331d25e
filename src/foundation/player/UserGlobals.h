#pragma once

#include "engine/core/Owner.h"
#include "foundation/catalogues/Catalogues.h"
#include "foundation/records/OpponentGroup.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// What the player has chosen and collected. There is always a current deck, rule variant, match length and avatar: a
/// name that its catalogue lacks selects the default.
class UserGlobals : private engine::Owner {
public:
    static constexpr const char* DEFAULT_CARDSTYPE = "napoletane";
    static constexpr const char* DEFAULT_POINTSTYPE = "SHORT";
    static constexpr const char* DEFAULT_GAMETYPE = "classica";
    static constexpr const char* DEFAULT_AVATARNAME = "newAvatar_01";
    static constexpr const char* DEFAULT_FRAMENAME = "frame_1";
    static constexpr const char* FACEBOOK_AVATARNAME = "newAvatar_fb";
    static constexpr bool DEFAULT_ONLINECHATENABLED = false;

    /// A bonus wheel that a new level brought and that has not been spun: its prizes, and where it is to land.
    struct LevelBonusWheel {
        int level = 0;
        std::vector<int> prizes;
        int sector = -1;

        bool operator==(const LevelBonusWheel&) const = default;
    };

    /// The player's progress at one table.
    struct TableData {
        int gamesPlayed = 0;
        bool isUnlocked = false;
        bool hasReward = false;
        bool isUnlockRewardRedeemed = false;
    };
    /// By table code.
    using TableDataMap = std::map<std::string, TableData>;

    /// A frame, as the backend lists it among the achievements.
    struct FrameEntry {
        std::string achievementId;
        std::string title;
        std::string description;
        std::string status;
        std::string imageUrl;
    };

    /// Fetches a picture and calls one of the two callbacks: the shape of `CResourceLoader::LoadSprite`.
    using SpriteLoader = std::function<void(const std::string& name, const std::string& address,
                                            std::function<void(const std::string& name, engine::Picture)> onSuccess,
                                            std::function<void(const std::string& error)> onFailure)>;

    /// Starts with the default choices. Throws when a catalogue lacks its default entry.
    explicit UserGlobals(Catalogues catalogues);

    const CardsTypeTable& GetCardsTypes() const { return catalogues_.decks; }
    const GameTypeTable& GetGameTypes() const { return catalogues_.rules; }
    const PointsTypeTable& GetPointsTypes() const { return catalogues_.lengths; }

    /// The current entries, and their server names.
    const ::CardsType& CardsType() const { return cardsType_; }
    const ::GameType& GameType() const { return gameType_; }
    const ::PointsType& PointsType() const { return pointsType_; }
    const std::string& GetCardsType() const { return cardsType_.serverName; }
    const std::string& GetGameType() const { return gameType_.serverName; }
    const std::string& GetPointsType() const { return pointsType_.serverName; }

    void SetCardsType(std::string_view serverName);
    void SetCardsType(const ::CardsType& deck) { cardsType_ = deck; }
    /// These four raise `IRulesChange`.
    void SetGameType(std::string_view serverName);
    void SetGameType(const ::GameType& rules);
    void SetPointsType(std::string_view serverName);
    void SetPointsType(const ::PointsType& length);

    const AvatarsTypeTable& GetAvatars() const { return catalogues_.avatars; }
    /// The avatar of that name, else the default one; never null.
    std::shared_ptr<ListItemType> GetAvatar(std::string_view avatarName) const;
    void SetProfileAvatar(std::string_view avatarName);
    /// Selects the first avatar that shows this very picture.
    void SetProfileAvatar(const engine::Picture& picture);
    engine::Picture ProfilePicture() const { return profilePicture_->image; }
    std::string ProfilePictureServerName() const { return profilePicture_->serverName; }

    /// Gives the Facebook avatar this picture and saves a copy; an empty picture restores the default icon.
    void SetFacebookImage(const engine::Picture& picture);
    engine::Picture GetFacebookImage() const;
    engine::Picture DefaultFacebookIcon() const { return catalogues_.defaultFacebookIcon; }

    const FramesTypeTable& GetFrames() const { return catalogues_.frames; }
    /// The frame of that name, else the default one; null when the table lacks that too.
    std::shared_ptr<ListItemType> GetFrame(std::string_view frameName) const;
    /// The earned frame of the highest number; null while the player has only the default frame.
    std::shared_ptr<ListItemType> LatestEarnedFrame() const;
    /// While the table is empty, any name selects the built-in frame.
    void SetProfileFrame(std::string_view frameName);
    /// Both are empty when there is no current frame.
    engine::Picture ProfileFrame() const;
    std::string ProfileFrameServerName() const;
    /// Rebuilds the frames table; the current frame stays. Each frame shows the default picture until `loadSprite` has
    /// fetched its own.
    void SetFrames(const std::vector<FrameEntry>& framesList, const SpriteLoader& loadSprite);

    TableDataMap& DataTables() { return tableData_; }
    const TableDataMap& DataTables() const { return tableData_; }
    void SetTableData(TableDataMap data) { tableData_ = std::move(data); }

    bool IsOpponentFavourite(std::string_view userId) const;
    bool IsOpponentBlocked(std::string_view userId) const;
    /// 0 until the list has arrived; negative when it is over its limit.
    int GetFreeFavouriteSlots() const;
    int GetFreeBlockedSlots() const;

    /// Each is null until the backend has sent it.
    std::shared_ptr<RecentOpponentsData> recentOpponents;
    std::shared_ptr<OpponentGroupData> favouriteOpponents;
    std::shared_ptr<OpponentGroupData> blockedOpponents;
    int maxFavouriteOpponents = 5;
    int maxBlockedOpponents = 5;

    bool onlineChatEnabled = DEFAULT_ONLINECHATENABLED;
    bool isNewPlayer = false; ///< The last login created the account.

    /// The light wheel: its step, the server time at which it is available again, and the server time of that news.
    int PushWinWheelStep = 0;
    int PushWinWheelCountdown = 0;
    int PushWinWheelUtcNow = 0;
    int PushWinGoldSpinsOwed = 0; ///< Bought and not yet redeemed.

    /// As the backend last told them, oldest first: a spin pays the first.
    std::vector<LevelBonusWheel> levelBonusesOwed;

    /// The app version known to the backend, the one before it, and whether it changed at this login.
    int currentVersion = -1;
    int lastVersion = -1;
    bool isVersionChanged = false;

private:
    void RaiseRulesChanged() const;
    void AddFrame(const FrameEntry& entry);
    void FetchFramePicture(const FrameEntry& entry, const SpriteLoader& loadSprite);

    Catalogues catalogues_;
    ::CardsType cardsType_;
    ::GameType gameType_;
    ::PointsType pointsType_;
    std::shared_ptr<ListItemType> profilePicture_;
    std::shared_ptr<ListItemType> profileFrame_;
    TableDataMap tableData_;
};
