/*
 * Drives the loading of decks and pictures without a network: the loader gets a fetch function
 * that logs each address and answers from a map of scripted bytes and delays. Tests change those
 * answers, start a match, let time run, and then compare the card faces, the cached files and the
 * log. The chosen deck and the cancel flag are static state that the loader consults while a
 * download is under way, so the moment at which a test sets them matters.
 */
#include "cardtable/TestTable.h"

#include "cardtable/loading/CResourceLoader.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"

#include <map>

namespace Files = engine::Files;
using testing::ElementsAre;
using testing::IsEmpty;

class Loader : public CardTableTest {
protected:
    /// What a scripted address answers, and after how many seconds.
    struct Served {
        // No value means that the download failed.
        std::optional<std::string> bytes;
        float delay = 0;
    };

    Loader() {
        GlobalsManager::Globals().SetCardsType("notturne");
        CResourceLoader::OnSuccessLoadDeck.Connect(loader, [this](float wait) { successes.push_back(wait); });
    }

    void Fetch(engine::Owner& owner, const std::string& address, const FetchCallback& done) {
        fetched.push_back(address);
        // The address is cut at its query, so a varying suffix still finds its answer; without a
        // question mark the whole address is used. An address that is not scripted gets a default
        // entry and therefore fails. The answer is copied, so later edits of the map do not change
        // a reply already on its way.
        const Served answer = served[address.substr(0, address.find('?'))];
        owner.Invoke(answer.delay, [answer, done] { done(answer.bytes); });
    }

    /// Starts a match as the controllers do, and gives one of its cards.
    CCard& StartMatch() {
        Shared::CGlobals::LoadFavouriteDeck();
        return *StartTable().cardsDeck.front();
    }

    static bool ShowsBuiltInDeck(const CCard& card) {
        return card.Face(ECardSide::front) == CCard::cells.Cut(BuiltInDeck::Atlas(), card.cardName);
    }

    static std::optional<std::string> Cached(const char* name) { return Files::Read(Files::InData(name)); }

    // Must stay above the map of answers, which copies it: members are initialised in the order of
    // their declaration.
    const std::string atlas = Files::Read(engine::Resources::Folder() / "files/notturne.png").value();
    const std::string icon = Files::Read(engine::Resources::Folder() / "art/icons/coin.png").value();
    std::map<std::string, Served> served{{"/files/notturne_atlas", {atlas, 0.2F}},
                                         {"/files/notturne_uv", {"denari1 = 0 0 1 1", 0.1F}}};
    std::vector<std::string> fetched;
    std::vector<float> successes;
    CResourceLoader& loader = Spawn<CResourceLoader>(
        "loader", [](const std::string& code, const auto& found) { found("/files/" + code); },
        [this](engine::Owner& owner, const std::string& address, const auto&, const FetchCallback& done) {
            Fetch(owner, address, done);
        });
};

TEST_F(Loader, ADeckReachesTheTableAndTheCacheWhicheverHalfComesFirst) {
    for (float cellMapDelay : {0.1F, 0.3F}) {
        SCOPED_TRACE(cellMapDelay);
        // The atlas cached by the first pass would spare the second pass its download. With the
        // atlas at 0.2 s, the cell map arrives first at 0.1 s and last at 0.3 s.
        Files::Remove(Files::InData("notturne_atlas.png"));
        served["/files/notturne_uv"].delay = cellMapDelay;
        successes.clear();
        const CCard& card = StartMatch();
        EXPECT_TRUE(ShowsBuiltInDeck(card));
        tester.Run(0.5);
        EXPECT_FALSE(ShowsBuiltInDeck(card));
        EXPECT_TRUE(IsFullDeck(CCard::cardsName)) << "the downloaded cell map must not be used";
        EXPECT_TRUE(Cached("notturne_atlas.png") == atlas);
        EXPECT_THAT(successes, ElementsAre(0.1F));
    }

    fetched.clear();
    const CCard& card = StartMatch();
    tester.Run(0.1);
    EXPECT_FALSE(ShowsBuiltInDeck(card));
    EXPECT_THAT(fetched, IsEmpty());
    // A fresh download reports 0.1 and a deck from the cache reports 1; the first entry is left
    // from the last pass of the loop.
    EXPECT_THAT(successes, ElementsAre(0.1F, 1));
}

TEST_F(Loader, AFailedSlowOrCorruptDownloadLeavesTheBuiltInDeck) {
    // In turn: no bytes, a picture cut short, bytes that are no picture, and a good picture that
    // arrives long after the 0.5 s run.
    for (const Served& answer : {Served{}, Served{atlas.substr(0, 5000)}, Served{"<html>"}, Served{atlas, 600}}) {
        served["/files/notturne_atlas"] = answer;
        const CCard& card = StartMatch();
        tester.Run(0.5);
        EXPECT_TRUE(ShowsBuiltInDeck(card));
        EXPECT_FALSE(CResourceLoader::ExistLocalDeck("notturne_atlas"));
        EXPECT_THAT(successes, IsEmpty());
    }
}

TEST_F(Loader, ADeckThatIsCancelledOrNoLongerWantedIsNotInstalled) {
    const CCard& card = StartMatch();
    CResourceLoader::cancelDownload = true;
    tester.Run(0.5);
    EXPECT_TRUE(ShowsBuiltInDeck(card));

    StartMatch();
    // The choice changes while the download is in flight, so the deck must be checked again on
    // arrival and not just at the request.
    GlobalsManager::Globals().SetCardsType("leggibili");
    const CCard& next = StartMatch();
    tester.Run(0.5);
    EXPECT_TRUE(ShowsBuiltInDeck(next));
}

TEST_F(Loader, ADownloadAfterASaveReachesTheTableOnlyWhileItsDeckIsChosen) {
    served["/files/late"] = {atlas, 0.2F};
    GlobalsManager::Globals().SetCardsType("leggibili");
    const CCard& card = StartMatch();
    const auto download = [this] {
        ScopaContentDownloader::DownloadContent("notturne_atlas", "/files/late", RESOURCETYPE::TEXTURE, loader);
        tester.Run(0.5);
    };

    // The file is saved under its deck's name even though another deck is chosen; only the faces
    // on the table depend on the choice.
    download();
    EXPECT_TRUE(ShowsBuiltInDeck(card));
    EXPECT_TRUE(Cached("notturne_atlas.png") == atlas);

    GlobalsManager::Globals().SetCardsType("notturne");
    download();
    EXPECT_FALSE(ShowsBuiltInDeck(card));
}

TEST_F(Loader, ADamagedCacheIsDownloadedOnceAndReplaced) {
    Files::Write(Files::InData("notturne_atlas.png"), "damaged");
    Files::Write(Files::InData("notturne_uv.txt"), "");
    const CCard& card = StartMatch();
    tester.Run(0.5);
    EXPECT_THAT(fetched, ElementsAre("/files/notturne_atlas", "/files/notturne_uv"));
    EXPECT_TRUE(Cached("notturne_atlas.png") == atlas);
    EXPECT_FALSE(ShowsBuiltInDeck(card));
}

TEST_F(Loader, OnlySecurePicturesAreCachedAndNeverOverAnotherFile) {
    Files::Write(Files::InData("save.json"), "{}");
    Files::Write(Files::InData("damaged.png"), "x");
    const struct {
        const char* address;
        // One fetch means that the second load came from the cache, two that nothing was cached.
        // The existing damaged.png is replaced by the download, while plain http, a name that is
        // no picture, and addresses without a usable file name are fetched each time.
        size_t fetchesForTwoLoads;
    } cases[] = {{"https://cdn/a/frame.png", 1}, {"https://cdn/damaged.png", 1}, {"http://cdn/plain.png", 2},
                 {"https://cdn/save.json", 2},   {"https://cdn/..", 2},          {"https://cdn/", 2}};
    for (const auto& c : cases) {
        served[c.address] = {icon};
        fetched.clear();
        int loaded = 0;
        for (int load = 0; load < 2; ++load) {
            loader.LoadSprite("coin", c.address,
                              [&](const auto&, const auto& picture) { loaded += picture.Width() > 0; }, {});
            tester.Run(0.05);
        }
        EXPECT_EQ(loaded, 2) << c.address;
        EXPECT_EQ(fetched.size(), c.fetchesForTwoLoads) << c.address;
    }
    EXPECT_EQ(Cached("save.json"), "{}");

    served["/files/x"] = {"text"};
    ScopaContentDownloader::DownloadContent("../escaped", "/files/x", RESOURCETYPE::TEXT, loader);
    tester.Run(0.05);
    // Had the name been used as a path, the text would have landed beside the data folder.
    EXPECT_FALSE(Files::Exists(data.Path().parent_path() / "escaped.txt"));
}

TEST_F(Loader, TheAppFetchesNoLocalFileWhateverTheBackendSays) {
    const std::string path = (engine::Resources::Folder() / "art/icons/coin.png").string();
    int refused = 0;
    // The picture at this path exists, so a refusal cannot be blamed on a missing file. This calls
    // the app's own fetch function, not the scripted one.
    for (const std::string& address : {"file://" + path, path, std::string("ftp://host/a.png")})
        FetchContent(loader, address, {}, [&](const std::optional<std::string>& bytes) { refused += !bytes; });
    tester.Run(0.05);
    EXPECT_EQ(refused, 3);
}
