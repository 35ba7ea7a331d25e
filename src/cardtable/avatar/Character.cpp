/*
 * Reads an opponent's JSON file into a shared, read-only Character. Reactions list their sentences
 * by name, and ReadReaction resolves each name in the file's common sentence table and finds its
 * voice clip. A table without a file gives null, whereas a missing section or an unknown sentence
 * name makes the JSON library throw.
 */
#include "cardtable/avatar/Character.h"

#include "engine/io/Files.h"
#include "engine/io/Resources.h"

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

engine::SoundClip VoiceOf(const Json& entry) {
    return engine::SoundClip::Find(entry.at("voice").get<std::string>());
}

Character::Reaction ReadReaction(const Json& entry, const Json& sentences) {
    // At least one variant is kept because AnimationManager uses the count minus 1 as its upper
    // bound; a 0 in the file would make that -1.
    Character::Reaction reaction{std::max(1, entry.value("variants", 1)), entry.value("sound", "")};
    for (const Json& listed : entry.at("sentences")) {
        const auto name = listed.get<std::string>();
        const Json& sentence = sentences.at(name);
        reaction.sentences.push_back(
            {name, sentence.value("text", ""), VoiceOf(sentence), sentence.value("expression", "")});
    }
    return reaction;
}

} // namespace

std::shared_ptr<const Character> Character::Load(std::string_view tableKey) {
    auto character = std::make_shared<Character>();
    character->tableKey = tableKey;
    // Table keys come from the backend.
    if (!engine::Files::IsPlainName(tableKey))
        return nullptr;
    const std::optional<std::string> text = engine::Resources::Text("characters/" + character->tableKey + ".json");
    if (!text)
        return nullptr;

    const Json file = Json::parse(*text);
    const Json& reactions = file.at("reactions");
    for (size_t id = 0; id < kReactionNames.size(); ++id) {
        // The index doubles as the enum value, so kReactionNames must follow the order of
        // Animations. Reactions absent from the file stay out of the map, and Of answers for them.
        if (const auto entry = reactions.find(kReactionNames[id]); entry != reactions.end())
            character->reactions[static_cast<Animations>(id)] = ReadReaction(*entry, file.at("sentences"));
    }
    for (const auto& sound : file.at("sounds").items())
        character->sounds[sound.key()] = VoiceOf(sound.value());
    for (const auto& letter : file.at("vocabulary").items())
        character->vocabulary[letter.key()] = letter.value().get<std::string>();
    return character;
}

const Character::Reaction& Character::Of(Animations reaction) const {
    // Static, so that the returned reference outlives the call.
    static const Reaction kPlain;
    const auto found = reactions.find(reaction);
    return found == reactions.end() ? kPlain : found->second;
}
