/*
 * Answers the table from plain fields that a test can set, and keeps the commands in the order
 * they were sent. Nothing is passed on, so no reply comes back through this link by itself.
 */
#pragma once

#include "cardtable/online/OnlineLink.h"

#include <vector>

/// Stands in for the multiplayer manager and notes what the table tells it.
struct RecordingLink : OnlineLink {
    bool IsWaitingForFoe() const override { return waitForFoe; }
    void StopWaitingForFoe() override { waitForFoe = false; }
    void EnableWaitForFoe() override { waitForFoe = true; }
    bool IsFriendlyMatch() const override { return friendly; }
    void SendCommandToOther(COMMANDS command, int p1, int p2, const std::string& p3, const std::string& p4) override {
        sent.emplace_back(command, p1, p2, p3, p4);
    }
    // The argument is dropped: requests can be counted but not told apart.
    void GenerateAndSendNewSeed(bool) override { ++newSeeds; }
    void SetPlayerReady(const std::string&) override {}
    void SendPlayerReady(const std::string&) override { ++readySent; }
    void StopAllPingPongTimeout() override {}

    std::vector<CCommand> sent;
    bool waitForFoe = false;
    bool friendly = false;
    int newSeeds = 0;
    int readySent = 0;
};
