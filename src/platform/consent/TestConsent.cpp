#include "platform/consent/TestConsent.h"

#include "engine/io/Preferences.h"
#include "engine/scene/Scene.h"
#include "engine/views/Popup.h"

namespace platform {
namespace {

constexpr const char* kAnswered = "testConsentAnswered";

} // namespace

void TestConsent::Initialise(const std::string& /*apiKey*/, const std::string& /*noticeId*/, engine::Action onReady) {
    Answer(
        [this, onReady] {
            happened.Emit(ConsentEvent::Ready, "");
            onReady();
        },
        [this] { ReportFailure(); });
}

bool TestConsent::ShouldCollectConsent() const {
    // Only the flag's presence counts: it tells that the player has answered, not what they chose.
    return !engine::Preferences::Has(kAnswered);
}

void TestConsent::ShowNotice() {
    Answer([this] { OpenNotice(); }, [this] { ReportFailure(); });
}

void TestConsent::OpenNotice() {
    // A request while the notice is open keeps that one and emits no second event.
    if (notice_ && notice_->IsOpen())
        return;
    notice_ = engine::Scene::Create("ConsentNotice")
                  .Add<engine::Popup>("ConsentNotice", "platform/consent/ConsentNotice.qml", engine::Layer::System);
    notice_->SetActions({Guard([this] { OnAnswered(ConsentEvent::PreferencesClickDisagreeToAll); }),
                         Guard([this] { OnAnswered(ConsentEvent::NoticeClickAgree); })});
    notice_->Find<engine::Button>("more").OnClick(*this,
                                                  [this] { happened.Emit(ConsentEvent::NoticeClickMoreInfo, ""); });
    notice_->Show();
    happened.Emit(ConsentEvent::ShowNotice, "");
}

void TestConsent::OnAnswered(ConsentEvent click) {
    // Stored before the events go out, so a listener that asks whether consent is still needed
    // already hears no. The click comes first, then the change, then the hiding.
    engine::Preferences::SetInt(kAnswered, 1);
    for (const ConsentEvent event : {click, ConsentEvent::ConsentChanged, ConsentEvent::HideNotice})
        happened.Emit(event, "");
}

void TestConsent::ReportFailure() const {
    happened.Emit(ConsentEvent::Error, "The consent service is not available");
}

} // namespace platform
