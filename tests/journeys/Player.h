#pragma once

#include "journeys/Strategy.h"
#include "support/ChildProcess.h"
#include "support/TemporaryFolder.h"

#include <nlohmann/json.hpp>

#include <functional>

/// One player with a device of their own: a `fenwaldo-driver` on a fresh data folder. Any entry in an answer's "errors"
/// fails the test; a command that cannot be carried out, or a wait that runs out, ends it with an exception.
///
///     Player ada({"--edition", "scopa"});
///     ada.Do("go home");
///     ada.Tap("HomePage/shop");
class Player {
public:
    using Json = nlohmann::json;

    struct Wallet {
        int coins = 0;
        int gems = 0;

        bool operator==(const Wallet&) const = default;
    };

    /// No time has passed yet, so the network can still be spoiled for the start-up.
    explicit Player(std::vector<std::string> options = {});
    ~Player();

    /// Each gives the new state.
    const Json& Do(const std::string& command);
    /// Accepts a command that fails.
    const Json& Try(const std::string& command);
    /// Quits, or is killed, and starts again on the same folder. `options` come on top of the first ones.
    void Relaunch(const std::vector<std::string>& options = {});
    void Quit();
    /// As if another version of the app had left these behind.
    void RelaunchWithPreferences(const Json& changes);
    void Kill() { process_->Kill(); }

    const Json& State() const { return state_; }
    std::string Node() const { return state_.at("node"); }
    std::string Id() const { return state_.at("player").at("id"); }
    /// A text of the state's "player", such as "name" or "deck".
    std::string Profile(const char* key) const { return state_.at("player").at(key); }
    int Level() const { return state_.at("player").at("level"); }
    int Coins() const { return state_.at("player").at("coins"); }
    Wallet Balance() const { return {Coins(), state_.at("player").at("gems")}; }
    bool HasPopup() const { return !state_.at("popups").empty(); }
    /// What the strategy needs of the dealt table; call it only while there is one.
    TableDescription Table() const;
    bool CanTap(std::string_view id) const;
    /// Of a visible label or a control; empty when there is none.
    std::string TextOf(std::string_view id) const;
    bool Shows(std::string_view text) const;
    const std::filesystem::path& Folder() const { return folder_.Path(); }

    /// Lets time pass until the condition holds. `what` names it in the failure.
    void Await(const std::string& what, const std::function<bool()>& condition, double limitSeconds = 90);
    void AwaitNode(const std::string& node);
    /// Taps through the first run and the daily prize until the control, such as a popup's that opens unasked, can be
    /// reached.
    void AwaitPastTheFirstRun(const std::string& id);
    /// Waits until the control can be reached, and taps it.
    void Tap(const std::string& id);
    void Tap(std::initializer_list<std::string> ids);
    /// Replaces the text of a field.
    void Fill(const std::string& id, const std::string& text);
    /// Moves the focus to the control with Tab, which shows the cap that names its key, and gives the visible text
    /// that the cap covers; empty when it covers none.
    std::string TextUnderTheKeyOf(const std::string& id);
    /// Moves the focus round every control that Tab reaches, each showing its key's cap in turn, and gives what any of
    /// the caps lay over: a text or the frame of a panel or tile.
    std::vector<std::string> KeyCapsInTheWay();

    /// Plays a card or picks a capture, if it can. No more than a tap's time passes.
    bool PlayTurn(Aim aim = Aim::Win);
    /// Plays against the computer, through every hand, until the result view is up. True for a win.
    bool PlayMatch(Aim aim);
    /// Starts matches at that table from the home page until one ends as wished, and stays on its result view.
    void PlayUntil(Aim aim, const std::string& table = "free");

    /// The sum of this player's rows in the ledger of the backend inside the app, or of the server in that folder.
    Wallet Ledger(const std::filesystem::path& serverFolder = {}) const;
    /// The reason of each row in the ledger of the backend inside the app, oldest first.
    std::vector<std::string> LedgerReasons() const;

private:
    void Launch(std::vector<std::string> options);
    [[noreturn]] void GiveUp(const std::string& why) const;

    TemporaryFolder folder_;
    std::vector<std::string> options_;
    std::optional<ChildProcess> process_;
    Json state_;
};

inline std::ostream& operator<<(std::ostream& out, const Player::Wallet& wallet) {
    return out << wallet.coins << " coins and " << wallet.gems << " gems";
}
