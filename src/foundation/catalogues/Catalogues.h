#pragma once

#include "foundation/catalogues/CatalogueEntries.h"
#include "foundation/catalogues/IVisualsRetriever.h"
#include "foundation/data/EnumLookupTable.h"

#include <memory>

// Every table is keyed by its entries' server names.
using CardsTypeTable = EnumLookupTable<std::shared_ptr<const CardsType>>;
using GameTypeTable = EnumLookupTable<std::shared_ptr<const GameType>>;
using PointsTypeTable = EnumLookupTable<std::shared_ptr<const PointsType>>;
using AvatarsTypeTable = EnumLookupTable<std::shared_ptr<ListItemType>>;
using ItemTypeTable = EnumLookupTable<ItemType>;

class FramesTypeTable : public EnumLookupTable<std::shared_ptr<ListItemType>>, public IVisualsRetriever {
public:
    /// The reward ("frame", 3) shows the picture of "frame_3".
    engine::Picture GetVisuals(const KeyValue<std::string, int>& reward, int index) const override;
};

/// Everything that the player can choose from.
struct Catalogues {
    CardsTypeTable decks;
    GameTypeTable rules;
    PointsTypeTable lengths;
    AvatarsTypeTable avatars;
    FramesTypeTable frames;

    engine::Picture defaultFrame;        ///< Stands in for a frame whose own picture has not arrived.
    engine::Picture defaultFacebookIcon; ///< Stands in for the player's Facebook picture.

    /// Reads assets/catalogues/. Throws when a file is missing or damaged.
    static Catalogues Load();
};
