/*
 * Lists the configured products for the app, and turns a receipt into the coins, gems, gold spins
 * or ad-free days that were bought. Both calls build the store's id from product and edition in
 * the same way, so an id sent out in the catalogue finds its product again when it comes back. The
 * purchases table, looked up by transaction, decides whether a receipt still has something to
 * deliver.
 */
#include "server/economy/Shop.h"

#include "server/core/Secrets.h"
#include "server/core/Text.h"

#include <nlohmann/json.hpp>

namespace server {
namespace {

std::string StoreId(const Product& product, Edition edition) {
    return Replaced(product.storeId, "{edition}", AsciiLower(Segment(edition)));
}

// The first match wins, so two products must not share a store id within one edition.
const Product& ProductBought(const Request& request, const std::string& storeId) {
    for (const Product& product : request.config.products)
        if (StoreId(product, request.edition) == storeId)
            return product;
    throw Refusal("UNKNOWN_PRODUCT");
}

void Deliver(Request& request, const Product& product) {
    request.wallet.Credit(product.gives, "Bought " + product.id);
    Progress& progress = request.MyProgress();
    progress.goldSpinsOwed += product.goldSpins;
    if (product.noAdsDays > 0) {
        // Time still left is kept: 10 days left and a 30-day product give 40 days from now, while
        // a lapsed period counts from now.
        progress.noAdsUntil = std::max(progress.noAdsUntil, request.now) + product.noAdsDays * kDay;
        progress.noAdsProduct = product.id;
    }
}

} // namespace

Json Catalogue(Request& request) {
    Json entries = Json::array();
    for (const Product& product : request.config.products) {
        Json entry = {{"itemId", product.id},
                      {"category", product.category},
                      {"type", product.type},
                      {"title", "Product_" + product.id},
                      {"description", ""},
                      {"imageUrl", std::string(kFilesRoute) + product.picture},
                      {"priceData", {{"id", StoreId(product, request.edition)}, {"referencePrice", product.cents}}},
                      {"items", Json::object()}};
        // A secret product's contents are held back, so an entry without "currency" does not mean
        // that it gives none.
        if (product.gives != Amount{} && !product.secret)
            entry["currency"] = {{"system__currency1", product.gives.coins}, {"system__currency2", product.gives.gems}};
        entries.push_back(std::move(entry));
    }
    return {{"data", std::move(entries)}};
}

Json VerifyPurchase(Request& request) {
    const std::string storeId = request.data.Text("productId");
    const std::string transaction = request.data.Text("transactionId");
    const Product& product = ProductBought(request, storeId);
    // Without the sandbox option every receipt is refused here, before the purchases are looked
    // at.
    RefuseUnless(request.world.options.sandbox, "TEST_RECEIPTS_REFUSED");
    RefuseUnless(!transaction.empty() && SecretsMatch(request.data.Text("receipt", Fields::kMaxRecordBytes),
                                                      "test-receipt:" + storeId + ":" + transaction),
                 "INVALID_RECEIPT");

    const auto earlier =
        request.database.First("SELECT player, product FROM purchases WHERE transaction_id = ?", {transaction});
    if (earlier) {
        // The same player presenting the same purchase again gets the current balance and no
        // second delivery; another player or product is refused.
        RefuseUnless(earlier->Text(0) == request.playerId && earlier->Text(1) == storeId, "RECEIPT_ALREADY_USED");
    } else {
        request.database.Run("INSERT INTO purchases VALUES (?, ?, ?, ?)",
                             {transaction, request.playerId, storeId, request.now});
        Deliver(request, product);
    }
    const Amount balance = request.wallet.Balance();
    return ScriptData({{"alreadyCredited", earlier.has_value()},
                       {"newValue", balance.coins},
                       {"newValue2", balance.gems},
                       {"goldSpinsOwed", request.MyProgress().goldSpinsOwed}});
}

} // namespace server
