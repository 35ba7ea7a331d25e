// The commands that act on the app from outside its window.

#include "engine/core/Text.h"
#include "engine/system/Device.h"
#include "foundation/events/EventSystem.h"
#include "foundation/events/SaveEvents.h"
#include "foundation/player/GlobalsManager.h"
#include "platform/StandIn.h"
#include "platform/cloud/CloudClient.h"
#include "support/driver/Driver.h"

namespace {

// Repeated spaces do not count as words, so "a  b" still gives two. One word or three make the
// command fail.
std::pair<std::string, std::string> TwoWords(const std::string& text) {
    const auto words = engine::Text::Split(text, ' ', engine::Text::Empties::Drop);
    if (words.size() != 2)
        throw CommandError("the command takes two words");
    return {words[0], words[1]};
}

// Looks the word up and, when it is unknown, fails with the accepted words in the map's
// alphabetical order: "off" for the network gives `"off" is not one of: down silent up`.
template <class Value>
Value OneOf(const std::string& word, const std::map<std::string, Value>& meanings) {
    if (const auto found = meanings.find(word); found != meanings.end())
        return found->second;
    std::string known;
    for (const auto& meaning : meanings)
        known += " " + meaning.first;
    throw CommandError("\"" + word + "\" is not one of:" + known);
}

// Returns the caller's own `name`, not the table's copy, so the reference lasts only as long as
// that string.
template <class Table>
const std::string& Listed(const Table& table, const std::string& name) {
    for (const auto& entry : table.GetList())
        if (entry->serverName == name)
            return name;
    throw CommandError("there is no \"" + name + "\" to choose");
}

} // namespace

void Driver::Network(const std::string& state) {
    using enum platform::Network;
    // A drop is a single event and not a lasting state, so it returns before the reachability or
    // the network's state is touched.
    if (state == "drop")
        return platform::Cloud().Link().DropEvents();
    const auto network = OneOf<platform::Network>(state, {{"up", Up}, {"down", Down}, {"silent", Silent}});
    // "silent" leaves the device reachable: the app believes it has a connection, yet the network
    // is set to Silent.
    engine::Device::ForceReachable(network != Down);
    platform::Cloud().Link().SetNetwork(network);
}

// Picks the call to spoil by its absolute number, or by its distance from the last one after a
// "+". If the last call was 7, "+2 fail" spoils call 9, while "2 fail" names call 2. Zero is
// refused in both forms, and an unknown fault throws before the link is changed.
void Driver::Spoil(const std::string& argument) {
    using enum platform::CallFault;
    const auto [call, how] = TwoWords(argument);
    const auto number = engine::Text::ToInt(call);
    if (!number || *number < 1)
        throw CommandError("calls are numbered from 1");
    platform::CloudLink& link = platform::Cloud().Link();
    link.Spoil(
        *number + (call.starts_with('+') ? link.LastCallNumber() : 0),
        OneOf<platform::CallFault>(
            how, {{"fail", Fail}, {"unanswered", Unanswered}, {"lost", AnswerLost}, {"alllost", EveryAnswerLost}}));
}

void Driver::Service(const std::string& argument) {
    using Behaviour = platform::StandIn::Behaviour;
    const auto [name, how] = TwoWords(argument);
    platform::StandIn* standIn = platform::StandIn::Named(name);
    if (!standIn)
        throw CommandError("there is no such service");
    // An unknown word throws before the assignment, so the service keeps the behaviour it had.
    standIn->behaviour =
        OneOf<Behaviour>(how, {{"ok", Behaviour::Succeed}, {"fail", Behaviour::Fail}, {"silent", Behaviour::Silent}});
}

// Each name is checked against its table before it is set, so a misspelt choice changes nothing
// and saves nothing.
void Driver::Choose(const std::string& argument) {
    const auto [what, name] = TwoWords(argument);
    UserGlobals& choices = GlobalsManager::Globals();
    if (what == "rules")
        choices.SetGameType(Listed(choices.GetGameTypes(), name));
    else if (what == "length")
        choices.SetPointsType(Listed(choices.GetPointsTypes(), name));
    else if (what == "deck")
        choices.SetCardsType(Listed(choices.GetCardsTypes(), name));
    else
        throw CommandError("the choices are rules, length and deck");
    // Unsaved, the choice would last only until the account is next loaded.
    EventSystem::Raise(&IGeneralSaveRequest::Save);
}
