#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// The codes of game commands. A throw is sent as `THROWS_CARD` and played by the receiver as `REMOTE_THROWS_CARD`.
enum class COMMANDS {
    NONE = 0,
    WAIT_PLAYER = 1,
    WAIT_START = 2,
    START = 3,
    END = 4,
    THROWS_CARD = 5,
    RETRIEVE_DECK = 6,
    SET_DECK = 7,
    REQUEST_JOIN = 8,
    ACCEPT_JOIN = 9,
    DENY_JOIN = 10,
    PLAYERS_READY = 11,
    LEAVE_ROOM = 12,
    EXCANGEGUID = 13,
    WAIT_NEW_PLAY = 14,
    CHAT = 15,
    WAIT_FOR_FULL_ROOM = 16,
    STALEMATE = 17,
    MYSTATUS = 18,
    SELECT_CARDS_ON_DESK = 19,
    REMOTE_THROWS_CARD = 20,
    RESEND_THROWS_CARD = 105,
};

/// One command received from the other device, stamped with the time it was made.
struct CCommand {
    CCommand() : CCommand(COMMANDS::NONE, 0, 0, {}, {}) {}
    CCommand(COMMANDS code, int p1, int p2, std::string p3, std::string p4);

    void Set(COMMANDS code, int p1, int p2, std::string p3, std::string p4);

    /// The timestamp in decimal, with bit 62 set to mark it as UTC.
    std::string GetTime() const;
    /// "20|1|2|denari7|" and the time. `param4` is not part of it.
    std::string ToString() const;
    /// A missing or unreadable piece reads as 0 or "".
    static CCommand StringToCommand(std::string_view message);

    bool SameCard(std::string_view remoteMessage) const;
    /// 0 when the message is this command, whatever its time; otherwise how its time sorts against this one's.
    int Compare(std::string_view remoteMessage) const;

    COMMANDS command;
    int param1;
    int param2;
    std::string param3;
    std::string param4;
    std::int64_t timestamp; ///< Ticks of 100 ns since the start of the year 1, UTC.
};
