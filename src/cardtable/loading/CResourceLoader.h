#pragma once

#include "cardtable/loading/ContentFetch.h"
#include "engine/core/Signal.h"
#include "engine/io/Picture.h"
#include "engine/scene/Component.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

/// Only texts and textures are downloaded.
enum class RESOURCETYPE { TEXT, TEXTURE, MODEL, GAMEOBJECT, BINARY, AUDIO, BUNDLE };

/// One download and, once it has succeeded, its result.
struct CResourceLoaderItem {
    using OnLoadedDelegate = std::function<void(const CResourceLoaderItem&)>;

    RESOURCETYPE type = RESOURCETYPE::TEXT;
    std::string url;
    std::string fileName; ///< The content's short code, which names its cache file.
    std::string bytes;
    engine::Picture picture;
};

/// Supplies the table with its deck and the screens with pictures from the backend, through a cache in the data
/// folder. What it loads for the table lands in `Shared::CGlobals`; whatever fails, the built-in deck remains.
class CResourceLoader : public engine::Component {
public:
    using RESOURCETYPE = ::RESOURCETYPE;
    using OnLoadedDelegate = CResourceLoaderItem::OnLoadedDelegate;
    /// Asks the backend where a content item is (`GetDownloadableRequest`). It calls back only with an address.
    using AddressLookup = std::function<void(const std::string& shortCode, std::function<void(std::string)> found)>;

    /// Of the running picture download, from 0 to 100.
    static inline int progress = 0;
    /// Set it to drop the running downloads.
    static inline bool cancelDownload = false;
    /// Each carries the seconds that a listener should wait before it uses the new pictures.
    static inline engine::Signal<float> OnSuccessLoadDeck;
    static inline engine::Signal<float> OnEndLoadTable;

    /// Null when there is none.
    static CResourceLoader* Instance();

    /// A second loader destroys its own object.
    explicit CResourceLoader(AddressLookup findAddress, ContentFetcher fetch = FetchContent);

    /// Loads `Shared::CGlobals::SELECTED_DECK`, from the cache when both its files are there.
    void LoadSelectedDeck();
    /// Reads a cached deck; when either file cannot be read, downloads the selected deck afresh.
    void LoadLocalDeck(const std::filesystem::path& atlasPath, const std::filesystem::path& cellMapPath);
    void LoadDeckAssets(const std::string& shortCode, RESOURCETYPE type, OnLoadedDelegate onLoaded);
    /// `onLoaded` runs only on success.
    void LoadExternalFile(std::string url, std::string fileName, RESOURCETYPE type, OnLoadedDelegate onLoaded);
    /// Installs and caches one half of a deck; the built-in deck stands in for a half that has not come yet.
    static void OnDeckLoaded(const CResourceLoaderItem& item);
    /// Whether that atlas is in the cache.
    static bool ExistLocalDeck(const std::string& shortCode);

    /// Loads the green table when asked for "Verde" after the start of a match.
    void LoadTable(std::string_view name, bool isOnStart);
    void LoadDefaultTextureTable();
    void LoadTextureTable(const std::string& url, bool isOnStart, std::string tableName);
    void LoadLocalTextureTable(const std::string& fileName);

    /// Gets a picture from the cache or from its address, and calls exactly one of the two on a later frame.
    void LoadSprite(std::string spriteName, const std::string& address,
                    std::function<void(const std::string& spriteName, const engine::Picture&)> onSuccess,
                    std::function<void(const std::string& error)> onFailure);

protected:
    void Awake() override;
    void Update() override;

private:
    void DownloadSelectedDeck();
    void ReadLocalDeck(const std::filesystem::path& atlasPath, const std::filesystem::path& cellMapPath);
    void FetchPicture(const std::string& address, std::function<void(std::string bytes, engine::Picture)> done);

    AddressLookup findAddress_;
    ContentFetcher fetch_;
    /// Owns the running downloads, so that replacing it drops them.
    std::unique_ptr<engine::Owner> downloads_ = std::make_unique<engine::Owner>();
};

namespace ScopaContentDownloader {

/// Downloads one half of a deck for `CResourceLoader::OnDeckLoaded`, unless `host` is gone before it arrives.
void DownloadContent(const std::string& contentName, const std::string& url, RESOURCETYPE type,
                     const engine::Owner& host);

} // namespace ScopaContentDownloader
