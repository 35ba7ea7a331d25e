/*
 * Fills the shared deck and table pictures from the data folder, the network or the built-in
 * assets, and signals listeners once they can be used. A deck has two halves, an atlas picture and
 * a cell map text. When both are cached they are read together; otherwise each is looked up,
 * fetched and installed on its own, in whichever order they arrive. Installed halves are written
 * back under the names that the next cache check tests. Fetches and delayed answers hang on one
 * replaceable owner, so a cancel drops them together.
 */
#include "cardtable/loading/CResourceLoader.h"

#include "cardtable/layout/CSetLayoutBase.h"
#include "cardtable/tables/SharedGlobals.h"
#include "engine/core/Console.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/io/Files.h"
#include "engine/scene/SceneObject.h"
#include "foundation/log/CLog.h"
#include "foundation/player/GlobalsManager.h"

#include <fmt/format.h>

namespace Files = engine::Files;
using Globals = Shared::CGlobals;

namespace {

// What listeners are asked to wait, by where the pictures came from.
constexpr float kAfterDownload = 0.1F;
constexpr float kAfterBuiltIn = 0.5F;
constexpr float kAfterCache = 1;

// Both the name that LoadTable accepts and the one stored as the current background.
constexpr const char* kGreenTable = "Verde";

/// Nothing for a name that would lead out of the data folder.
std::optional<std::filesystem::path> CachePath(const std::string& fileName) {
    return Files::IsPlainName(fileName) ? std::optional(Files::InData(fileName)) : std::nullopt;
}

bool IsCached(const std::string& fileName) {
    const auto path = CachePath(fileName);
    return path && Files::Exists(*path);
}

// A refused name and an unreadable file both give an empty picture, so callers have a single thing
// to test.
engine::Picture ReadPicture(const std::optional<std::filesystem::path>& path) {
    const std::optional<std::string> bytes = path ? Files::Read(*path) : std::nullopt;
    return bytes ? engine::Picture::Decode(*bytes) : engine::Picture();
}

void Cache(const std::string& fileName, std::string_view bytes, const char* logPrefix) {
    if (const auto path = CachePath(fileName); path && Files::Write(*path, bytes))
        CLog::Log("Game", logPrefix + path->string());
}

// Bytes with the PNG signature are stored as they came; others are encoded again from the decoded
// picture. A file cached under a .jpg name can therefore hold PNG data.
std::string AsPng(const std::string& bytes, const engine::Picture& picture) {
    return bytes.starts_with("\x89PNG") ? bytes : picture.EncodePng();
}

void SaveDeckUV(const CResourceLoaderItem& item) {
    // The suffix must match what LoadSelectedDeck looks for: "x_uv" is stored as "x_uv.txt".
    Cache(item.fileName + ".txt", item.bytes, "Salvo uv in locale: ");
}

void SaveTextureDeck(const CResourceLoaderItem& item) {
    Cache(item.fileName + ".png", AsPng(item.bytes, item.picture), "Salvo texture in locale: ");
}

/// The player may have chosen another deck since this half was asked for. It is then only kept for later.
void InstallIfStillChosen(const CResourceLoaderItem& item) {
    // Cuts off the half's suffix at the last underscore, so "a_b_uv" gives "a_b". Without an
    // underscore the whole name is compared.
    const std::string deck = item.fileName.substr(0, item.fileName.rfind('_'));
    if (engine::Text::Lower(deck) == engine::Text::Lower(GlobalsManager::Globals().GetCardsType()))
        CResourceLoader::OnDeckLoaded(item);
    else if (item.type == RESOURCETYPE::TEXT)
        SaveDeckUV(item);
    else
        SaveTextureDeck(item);
}

std::string LastPathPart(const std::string& address) {
    // With no slash, npos + 1 wraps round to 0 and the whole address is returned.
    return address.substr(address.find_last_of('/') + 1);
}

/// An address must not get to replace a save or the preferences by naming it.
bool MayHoldAPicture(const std::filesystem::path& path) {
    const auto extension = path.extension();
    // Under any other extension a file is written only once: when the name is already taken, the
    // present file stays.
    return extension == ".png" || extension == ".jpg" || extension == ".jpeg" || !Files::Exists(path);
}

void SaveTexture(const std::string& address, const std::string& bytes, const engine::Picture& picture) {
    const auto path = CachePath(LastPathPart(address));
    if (!path || !MayHoldAPicture(*path))
        return;
    CLog::Log("Network", fmt::format("Saving texture {} {}x{} ...", address, picture.Width(), picture.Height()));
    Files::Write(*path, AsPng(bytes, picture));
}

/// Defeats the caches on the way, which the backend's own files do not pass.
std::string WithTimestamp(const std::string& address) {
    constexpr long long kTicksAt1970 = 621'355'968'000'000'000;
    constexpr long long kTicksPerMillisecond = 10'000;
    if (!address.starts_with("http"))
        return address;
    // The offset turns this into local time. One millisecond past 1970 at offset zero gives
    // 621355968000010000.
    const long long now =
        engine::Time::EpochMilliseconds() + std::chrono::milliseconds(engine::Time::UtcOffset()).count();
    return fmt::format("{}?ts={}", address, kTicksAt1970 + now * kTicksPerMillisecond);
}

} // namespace

CResourceLoader* CResourceLoader::Instance() {
    return Globals::ResourceLoader.Get();
}

CResourceLoader::CResourceLoader(AddressLookup findAddress, ContentFetcher fetch)
    : findAddress_(std::move(findAddress)), fetch_(std::move(fetch)) {}

void CResourceLoader::Awake() {
    if (Instance())
        Object().Destroy();
    else
        Globals::ResourceLoader = this;
}

void CResourceLoader::Update() {
    // Reading the flag also clears it, so one request drops what is pending once and leaves later
    // downloads alone. Cached decks and sprites still waiting for their turn on the old owner go
    // too.
    if (std::exchange(cancelDownload, false))
        downloads_ = std::make_unique<engine::Owner>();
}

bool CResourceLoader::ExistLocalDeck(const std::string& shortCode) {
    // Expects the suffix in the name already, as in "x_atlas".
    return IsCached(shortCode + ".png");
}

void CResourceLoader::LoadSelectedDeck() {
    const std::string& deck = Globals::SELECTED_DECK;
    // One cached half is not enough: if either is absent, both are downloaded.
    if (ExistLocalDeck(deck + "_atlas") && IsCached(deck + "_uv.txt")) {
        CLog::Log("Game", "ESISTE IN LOCALE IL MAZZO: " + deck);
        LoadLocalDeck(Files::InData(deck + "_atlas.png"), Files::InData(deck + "_uv.txt"));
    } else {
        CLog::Log("Game", "NON ESISTE IN LOCALE IL MAZZO: " + deck);
        DownloadSelectedDeck();
    }
}

void CResourceLoader::DownloadSelectedDeck() {
    const std::string deck = Globals::SELECTED_DECK;
    // The capture keeps the name that was asked for. A half that arrives after the selection has
    // changed is dropped without being cached, whereas InstallIfStillChosen would still cache it.
    const auto installIfStillWanted = [deck](const CResourceLoaderItem& item) {
        if (deck == Globals::SELECTED_DECK)
            OnDeckLoaded(item);
    };
    LoadDeckAssets(deck + "_atlas", RESOURCETYPE::TEXTURE, installIfStillWanted);
    LoadDeckAssets(deck + "_uv", RESOURCETYPE::TEXT, installIfStillWanted);
}

void CResourceLoader::LoadLocalDeck(const std::filesystem::path& atlasPath, const std::filesystem::path& cellMapPath) {
    // The paths are captured by value, since the caller's may be temporaries that are gone when
    // this runs.
    downloads_->InvokeUnscaled({}, 0, [this, atlasPath, cellMapPath] { ReadLocalDeck(atlasPath, cellMapPath); });
}

void CResourceLoader::ReadLocalDeck(const std::filesystem::path& atlasPath, const std::filesystem::path& cellMapPath) {
    const engine::Picture atlas = ReadPicture(atlasPath);
    // The file is read only to learn whether it can be; its text is not used, because the map
    // comes from the built-in deck.
    const bool hasCellMap = Files::Read(cellMapPath).has_value();
    if (atlas)
        Globals::DECK_TEXTURE = atlas;
    else
        engine::Console::Warning("ERRORE CARICAMENTO TEXTURE LOCALE " + atlasPath.string());
    if (hasCellMap)
        Globals::DECK_UV = BuiltInDeck::CellMap();
    else
        engine::Console::Warning("ERRORE CARICAMENTO UV LOCALE " + cellMapPath.string());

    // A half that did load stays in place while both are fetched again. No signal is sent here; it
    // comes from OnDeckLoaded.
    if (!atlas || !hasCellMap) {
        CLog::Log("Game",
                  fmt::format("Sto in {}(). Me le scarico dal server", atlas ? "LoadLocalUV" : "LoadLocalTexture"));
        DownloadSelectedDeck();
        return;
    }
    CLog::Log("Game", "CARICATO LOCALE");
    CSetLayoutBase::REFRESH_CARD_TEXTURE = true;
    OnSuccessLoadDeck.Emit(kAfterCache);
}

void CResourceLoader::LoadDeckAssets(const std::string& shortCode, RESOURCETYPE type, OnLoadedDelegate onLoaded) {
    // The guard is the loader's own, not that of downloads_, so a lookup outlives a cancel and
    // then fetches on the new owner.
    findAddress_(shortCode, Guard([this, shortCode, type, onLoaded = std::move(onLoaded)](std::string url) {
                     LoadExternalFile(std::move(url), shortCode, type, onLoaded);
                 }));
}

void CResourceLoader::LoadExternalFile(std::string url, std::string fileName, RESOURCETYPE type,
                                       OnLoadedDelegate onLoaded) {
    const CResourceLoaderItem job{type, std::move(url), std::move(fileName)};
    // Both kinds end here. A failure is only logged, so the caller is not told of it.
    const auto finish = [job, onLoaded = std::move(onLoaded)](bool ok, std::string bytes, engine::Picture picture) {
        CLog::Log("Game", fmt::format("{} DOWNLOAD: {} ATLAS", ok ? "COMPLETE" : "ERROR",
                                      job.type == RESOURCETYPE::TEXT ? "UV" : "TEXTURE"));
        if (ok && onLoaded)
            onLoaded({job.type, job.url, job.fileName, std::move(bytes), std::move(picture)});
    };
    // For a type other than these two nothing is fetched, and onLoaded never runs.
    if (type == RESOURCETYPE::TEXT) {
        fetch_(*downloads_, job.url, {},
               [finish](const std::optional<std::string>& text) { finish(text.has_value(), text.value_or(""), {}); });
    } else if (type == RESOURCETYPE::TEXTURE) {
        FetchPicture(job.url, [finish](std::string bytes, const engine::Picture& picture) {
            // A texture counts as loaded only once it has decoded, while a text counts as soon as
            // it arrives, even if it is empty.
            finish(static_cast<bool>(picture), std::move(bytes), picture);
        });
    }
}

void CResourceLoader::FetchPicture(const std::string& address,
                                   std::function<void(std::string bytes, engine::Picture)> done) {
    // The counter is static and shared, so a new download sets it back to 0 even while another
    // runs. Shares are cut, not rounded: 0.999 shows as 99.
    progress = 0;
    const auto report = [](float share) { progress = static_cast<int>(share * 100); };
    // Bound once, so that the decoding belongs to the same owner as the fetch and a cancel in
    // between drops it. The reference stays valid in the callback because a fetcher does not call
    // back once its owner is gone.
    engine::Owner& downloads = *downloads_;
    fetch_(downloads, address, report, [&downloads, done = std::move(done), report](std::optional<std::string> bytes) {
        if (!bytes) {
            done("", {});
            return;
        }
        // Shows 100 even if the fetcher never reported a full share; the decoding is still to
        // come.
        report(1);
        // A deck is decoded while the reward selector turns, so that no frame of it waits for the pixels.
        engine::Picture::DecodeAside(*bytes, downloads,
                                     [bytes = *bytes, done](const engine::Picture& picture) { done(bytes, picture); });
    });
}

void CResourceLoader::OnDeckLoaded(const CResourceLoaderItem& item) {
    if (item.type == RESOURCETYPE::TEXT) {
        // Both devices of a match shuffle the cell map's cards, so only the built-in one may ever be used.
        Globals::DECK_UV = BuiltInDeck::CellMap();
        CLog::Log("Game", "Nuovo UV caricato: " + item.fileName);
        SaveDeckUV(item);
    } else if (item.picture) {
        Globals::DECK_TEXTURE = item.picture;
        CLog::Log("Game", "Nuovo mazzo caricato: " + item.fileName);
        SaveTextureDeck(item);
    } else {
        // An item without a picture changes nothing: the return comes before the refresh flag, the
        // signal and the built-in fallback.
        CLog::Log("Game", "ERROR SAVE TEXTURE DECK: RESOURCE NULL");
        return;
    }

    CSetLayoutBase::REFRESH_CARD_TEXTURE = true;
    // If an earlier deck still fills the other half, the first half to arrive signals at once and
    // the second signals again. If the other half is empty, the fallback below fills it silently,
    // and the signal comes with the second half.
    if (Globals::DECK_TEXTURE && !Globals::DECK_UV.empty()) {
        OnSuccessLoadDeck.Emit(kAfterDownload);
        return;
    }
    CLog::Log("Game", "Carico Locale");
    Globals::DECK_UV = BuiltInDeck::CellMap();
    if (!Globals::DECK_TEXTURE)
        Globals::DECK_TEXTURE = BuiltInDeck::Atlas();
}

void CResourceLoader::LoadTable(std::string_view name, bool isOnStart) {
    // Returning here sends no signal, so a caller cannot count on OnEndLoadTable.
    if (name != kGreenTable || isOnStart)
        return;
    LoadDefaultTextureTable();
    OnEndLoadTable.Emit(kAfterBuiltIn);
}

void CResourceLoader::LoadDefaultTextureTable() {
    Globals::TABLE_TEXTURE = engine::Picture::Load("tables/free");
    Globals::TABLE_BACKGROUND = kGreenTable;
    Globals::BUNDLE_NAME_TABLE = "NA";
}

void CResourceLoader::LoadTextureTable(const std::string& url, bool isOnStart, std::string tableName) {
    FetchPicture(url,
                 [this, isOnStart, name = std::move(tableName)](const std::string&, const engine::Picture& picture) {
                     // Picture and name change together, and only once the picture is there. A
                     // failure at the start falls back to the green table without a signal; a
                     // later one leaves the present table as it is.
                     if (picture) {
                         Globals::TABLE_TEXTURE = picture;
                         Globals::TABLE_BACKGROUND = name;
                         OnEndLoadTable.Emit(kAfterDownload);
                     } else if (isOnStart) {
                         LoadDefaultTextureTable();
                     }
                 });
}

void CResourceLoader::LoadLocalTextureTable(const std::string& fileName) {
    // Neither the background name nor a signal goes with this, and a file that cannot be read
    // leaves the present picture.
    if (const engine::Picture picture = ReadPicture(CachePath(fileName + ".jpg")))
        Globals::TABLE_TEXTURE = picture;
}

void CResourceLoader::LoadSprite(std::string spriteName, const std::string& address,
                                 std::function<void(const std::string&, const engine::Picture&)> onSuccess,
                                 std::function<void(const std::string&)> onFailure) {
    const auto succeed = [name = std::move(spriteName),
                          onSuccess = std::move(onSuccess)](const engine::Picture& picture) {
        if (onSuccess)
            onSuccess(name, picture);
    };
    // The cache goes by the last part of the address alone, so addresses that end in the same name
    // share one picture.
    if (const engine::Picture cached = ReadPicture(CachePath(LastPathPart(address)))) {
        // Even a cached picture is delivered later, so that onSuccess does not run inside the
        // caller's own call.
        downloads_->InvokeUnscaled({}, 0, [succeed, cached] { succeed(cached); });
        return;
    }
    // The stamp goes into the request only. Saving under the plain address lets the next call find
    // the file.
    FetchPicture(WithTimestamp(address), [address, succeed, onFailure = std::move(onFailure)](
                                             const std::string& bytes, const engine::Picture& picture) {
        if (!picture) {
            if (onFailure)
                onFailure("No picture at " + address);
            return;
        }
        // Pictures from other kinds of address are delivered but not stored.
        if (address.starts_with("https://"))
            SaveTexture(address, bytes, picture);
        succeed(picture);
    });
}

void ScopaContentDownloader::DownloadContent(const std::string& contentName, const std::string& url, RESOURCETYPE type,
                                             const engine::Owner& host) {
    // Without a loader the request is dropped and the caller hears nothing. A cancel on the loader
    // drops it as well, even while the host lives.
    if (CResourceLoader* loader = CResourceLoader::Instance())
        loader->LoadExternalFile(url, contentName, type, host.Guard(&InstallIfStillChosen));
}
