/*
 * Sells products through a sheet and keeps the open purchases in a file, which is read afresh
 * whenever they are needed. Pay adds a purchase to the file and then reports it, and
 * ConfirmPendingPurchase takes it out. Whatever is left is reported again after the next
 * successful Initialise. The listener is held weakly and checked before it is called.
 */
#include "platform/store/TestStore.h"

#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/io/Files.h"
#include "engine/scene/Scene.h"
#include "engine/system/Localization.h"
#include "engine/views/Popup.h"
#include "platform/cloud/TestCredentials.h"

#include <fmt/core.h>

#include <algorithm>

namespace platform {
namespace {

/// A line for each open purchase: its transaction, a tab and its product.
constexpr const char* kOpenPurchasesFile = "test-store-purchases.txt";

// Replaces the whole file. The receipt is left out, since WithReceipt makes it from the two ids.
bool SaveOpenPurchases(const std::vector<StorePurchase>& purchases) {
    std::string text;
    for (const StorePurchase& purchase : purchases)
        text += fmt::format("{}\t{}\n", purchase.transactionId, purchase.productId);
    return engine::Files::Write(engine::Files::InData(kOpenPurchasesFile), text);
}

StorePurchase WithReceipt(const std::string& productId, const std::string& transactionId) {
    return {productId, transactionId, TestReceipt(productId, transactionId)};
}

std::string PriceOf(const ProductDefinition& product) {
    // The price is in cents: 499 gives "4,99 €" and 5 gives "0,05 €".
    return fmt::format("{},{:02} €", product.referencePrice / 100, product.referencePrice % 100);
}

std::string TitleOf(const ProductDefinition& product) {
    // Without a text for the key, the id serves as the title, escaped because the sheet's texts
    // are markup.
    return engine::Localization::Has(product.titleKey) ? *engine::Localization::Find(product.titleKey)
                                                       : engine::Markup::Escape(product.id);
}

} // namespace

void TestStore::Initialise(std::vector<ProductDefinition> products, engine::Weak<StoreListener> listener) {
    // Both members are set before the answer, because ReportReady reads them on a later frame.
    products_ = std::move(products);
    listener_ = listener;
    Answer([this] { ReportReady(); },
           [this] {
               if (listener_)
                   listener_->OnInitializeFailed("PurchasingUnavailable");
           });
}

void TestStore::InitiatePurchase(const std::string& productId) {
    Answer([this, productId] { OpenSheet(productId); }, [this, productId] { Fail(productId, "PaymentDeclined"); });
}

void TestStore::ConfirmPendingPurchase(const StorePurchase& purchase) {
    auto open = OpenPurchases();
    // Compares transactions, not products, so another open purchase of the same product stays. An
    // unknown transaction changes nothing.
    std::erase_if(open, [&](const StorePurchase& other) { return other.transactionId == purchase.transactionId; });
    SaveOpenPurchases(open);
}

std::vector<StorePurchase> TestStore::OpenPurchases() {
    std::vector<StorePurchase> purchases;
    // A file that cannot be read counts as no purchases. Lines without exactly two fields are
    // skipped, and the order is that of the file, to which Pay adds at the end.
    const std::string text = engine::Files::Read(engine::Files::InData(kOpenPurchasesFile)).value_or("");
    for (const std::string& line : engine::Text::Split(text, '\n'))
        if (const auto fields = engine::Text::Split(line, '\t'); fields.size() == 2)
            purchases.push_back(WithReceipt(fields[1], fields[0]));
    return purchases;
}

void TestStore::ReportReady() {
    if (!listener_)
        return;
    std::vector<StoreProduct> offered;
    for (const ProductDefinition& product : products_)
        offered.push_back({product.id, PriceOf(product)});
    // The products come first, so that the listener knows them when the open purchases follow.
    listener_->OnInitialized(offered);

    // The loop runs over a list read once, so a purchase that is confirmed on the way can rewrite
    // the file without disturbing it.
    for (const StorePurchase& purchase : OpenPurchases())
        Report(purchase);
}

void TestStore::OpenSheet(const std::string& productId) {
    // An unknown product is noticed only here, after the answer, and fails without a sheet.
    const auto product = std::ranges::find(products_, productId, &ProductDefinition::id);
    if (product == products_.end())
        return Fail(productId, "ProductUnavailable");

    auto& sheet = engine::Scene::Create("PurchaseSheet")
                      .Add<engine::Popup>("PurchaseSheet", "platform/store/PurchaseSheet.qml", engine::Layer::System);
    sheet.SetTexts({TitleOf(*product), PriceOf(*product)});
    // The actions hold the id and not `product`, which points into a list that another Initialise
    // replaces.
    sheet.SetActions(
        {Guard([this, productId] { Fail(productId, "UserCancelled"); }), Guard([this, productId] { Pay(productId); })});
    sheet.Show();
}

void TestStore::Pay(const std::string& productId) {
    auto open = OpenPurchases();
    open.push_back(WithReceipt(productId, engine::Random::Guid()));
    // Saved before it is reported: if the app ends in between, the purchase is still there for the
    // next run. One that cannot be saved fails and never reaches ProcessPurchase.
    if (!SaveOpenPurchases(open))
        return Fail(productId, "Unknown");
    Report(open.back());
}

void TestStore::Report(const StorePurchase& purchase) {
    // A purchase stays in the file if the listener is gone or answers Pending.
    if (listener_ && listener_->ProcessPurchase(purchase) == PurchaseProcessingResult::Complete)
        ConfirmPendingPurchase(purchase);
}

void TestStore::Fail(const std::string& productId, const std::string& reason) const {
    if (listener_)
        listener_->OnPurchaseFailed(productId, reason);
}

} // namespace platform
