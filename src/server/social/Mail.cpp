/*
 * Turns a player's support request into a mail file in the outbox folder, after counting it
 * against a daily limit kept in the profile. The file is written under a draft name and renamed
 * once it is complete, so whatever reads the finished names finds whole mails.
 */
#include "server/social/Mail.h"

#include "server/core/Secrets.h"
#include "server/core/Text.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <unistd.h>

#include <system_error>
#include <utility>

namespace server {
namespace {

namespace fs = std::filesystem;

constexpr int kMailsPerDay = 20;
constexpr std::size_t kMaxHeaderBytes = 900;

void WriteDurably(const fs::path& file, const std::string& text) {
    const fs::path draft = file.string() + ".part";
    const int descriptor = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (descriptor < 0)
        throw std::system_error(errno, std::generic_category(), "Cannot write to the outbox");
    // A short write counts as a failure, and the data is synced before the rename gives it its
    // final name.
    const bool written = ::write(descriptor, text.data(), text.size()) == std::ssize(text) && ::fsync(descriptor) == 0;
    ::close(descriptor);
    if (!written) {
        fs::remove(draft);
        throw std::runtime_error("Cannot write to the outbox");
    }
    fs::rename(draft, file);
}

void CountMail(Profile& profile, Time now) {
    // The exchange stores today and gives back the day of the last mail, so the count restarts on
    // the first mail of a new day. The 20th mail passes and the 21st is refused.
    if (std::exchange(profile.mailDay, DayNumber(now)) != DayNumber(now))
        profile.mailsThatDay = 0;
    RefuseUnless(++profile.mailsThatDay <= kMailsPerDay, "TOO_MANY_MAILS");
}

} // namespace

Json SendSupportMail(Request& request) {
    CountMail(request.MyProfile(), request.now);
    // A line break inside a value would otherwise begin a header of its own.
    const auto header = [&](const char* key) { return OnOneLine(request.data.TextOr(key, "", kMaxHeaderBytes)); };
    const std::string replyTo = header("MAIL_FROM");
    const std::string mail = fmt::format(
        "To: {0}\nFrom: {0}\n{1}Subject: {2}\nX-Player: {3}\nContent-Type: text/plain; charset=utf-8\n\n{4}\n",
        request.config.supportAddress, replyTo.empty() ? "" : "Reply-To: " + replyTo + "\n", header("SUBJECT"),
        request.playerId, request.data.Text("TEXT_MAIL", Server::kMaxCallBytes));

    const fs::path outbox = request.world.options.dataFolder / "outbox";
    fs::create_directories(outbox);
    WriteDurably(outbox / fmt::format("{}-{}.eml", request.now, NewId()), mail);
    return ScriptData({{"sent", true}});
}

} // namespace server
