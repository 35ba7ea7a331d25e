/*
 * Compares catalogue entries by kind and server name, whatever type the variant holds.
 */
#include "ui/choices/ItemUnit.h"

std::string ServerNameOf(const CatalogueEntry& entry) {
    struct Reader {
        std::string operator()(std::monostate) const { return ""; }
        std::string operator()(const IServerRepresentable& named) const { return named.serverName; }
    };
    return std::visit(Reader(), entry);
}

// The kind is compared too, since entries of different catalogues could share a name. Two empty
// entries match.
bool ItemUnit::StandsFor(const CatalogueEntry& entry) const {
    return entry.index() == itemUnit_.index() && ServerNameOf(entry) == ServerNameOf(itemUnit_);
}
