#pragma once

#include "support/Tester.h"
#include "support/driver/AppState.h"
#include "support/driver/CommandError.h"
#include "support/driver/Guide.h"
#include "support/driver/Monkey.h"

#include <map>

/// Carries out the driver's commands on the running app. docs/driver.md lists them.
class Driver {
public:
    explicit Driver(engine::Runtime& runtime);

    /// One line of JSON: the state after the command.
    std::string Answer(const std::string& commandLine);

private:
    using Command = void (Driver::*)(const std::string& argument);

    static const std::map<std::string, Command>& Commands();
    void Execute(const std::string& commandLine);
    /// Holds the clock while the server really owes an answer, for as long as the app's own patience would last at
    /// most. Then the command fails, and the clock goes on until the network is idle again, so that the app gives up
    /// as it would.
    void AwaitNetwork();

    void State(const std::string&) {}
    void Run(const std::string& seconds);
    void Wait(const std::string& seconds);
    void Tap(const std::string& target);
    void Drag(const std::string& points);
    void Type(const std::string& text);
    void Back(const std::string&);
    void Key(const std::string& name);
    void Shot(const std::string& file);
    void Resize(const std::string& size);
    void Window(const std::string& state);
    void Go(const std::string& where);
    void Network(const std::string& state);
    void Spoil(const std::string& argument);
    void Service(const std::string& argument);
    void Choose(const std::string& argument);
    void PlayAtRandom(const std::string& actions);

    engine::Runtime& runtime_;
    Tester tester_;
    AppState state_;
    Guide guide_{tester_, state_};
    std::optional<Monkey> monkey_;
    /// The network has owed an answer for longer than the driver holds the clock.
    bool networkStuck_ = false;
};
