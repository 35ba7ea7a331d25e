/*
 * Sends HTTP requests through one shared network manager and passes each result to a callback.
 * `Send` builds the native request and connects to the reply, which `ReadResponse` turns into an
 * `HttpResponse` when it finishes. Meanwhile a `PendingExchange` held by the callback keeps the
 * request in the count that `Pending` returns.
 */
#include "engine/io/Http.h"

#include "engine/core/Console.h"
#include "engine/core/Service.h"
#include "engine/qt/Network.h"
#include "engine/qt/Strings.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace engine {
namespace {

// A plain integer without a lock, so exchanges must begin and end on one thread.
int pendingExchanges = 0;

// A 404 keeps its status and body beside the error text, while a refused or aborted connection
// gives status 0 and the error alone.
HttpResponse ReadResponse(QNetworkReply& reply) {
    // Qt numbers the errors of the connection below those that a status code stands for.
    const bool broken = reply.error() != QNetworkReply::NoError && reply.error() < QNetworkReply::ContentAccessDenied;
    if (broken)
        return {.error = reply.errorString().toStdString()};
    return {reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply.readAll().toStdString(),
            reply.error() == QNetworkReply::NoError ? "" : reply.errorString().toStdString()};
}

} // namespace

PendingExchange::PendingExchange() {
    ++pendingExchanges;
}

PendingExchange::~PendingExchange() {
    --pendingExchanges;
}

QNetworkRequest MakeRequest(const std::string& url, const HttpHeaders& headers) {
    QNetworkRequest request(QUrl(ToQt(url)));
    for (const auto& header : headers)
        request.setRawHeader(ToBytes(header.first), ToBytes(header.second));
    return request;
}

void Http::Send(const Owner& owner, HttpRequest request, std::function<void(const HttpResponse&)> done) {
    auto& manager = Service<QNetworkAccessManager>();
    auto answer = [pending = std::make_shared<PendingExchange>(),
                   done = owner.Guard(std::move(done))](const HttpResponse& response) mutable {
        // The count drops before `done` runs, so a callback that asks `Pending` does not find its
        // own request there. Copies of this lambda share the one exchange.
        pending.reset();
        Shielded([&] { done(response); });
    };

    QNetworkRequest native = MakeRequest(request.url, request.headers);
    if (native.url().scheme() != "http" && native.url().scheme() != "https") {
        auto refuse = [answer]() mutable { answer({.error = "Only http and https addresses are fetched"}); };
        // The call is queued so that a refusal, too, arrives only after `Send` has returned.
        QMetaObject::invokeMethod(&manager, std::move(refuse), Qt::QueuedConnection);
        return;
    }

    native.setTransferTimeout(static_cast<int>(request.timeout * 1000));
    QNetworkReply* reply = request.method == "GET"
                               ? manager.get(native)
                               : manager.sendCustomRequest(native, ToBytes(request.method), ToBytes(request.body));
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
                     [reply, limit = static_cast<qint64>(request.maxBytes), life = owner.Life(),
                      progress = std::move(request.progress)](qint64 received, qint64 total) {
                         // `total` stops a body that is announced as too large before it has all
                         // come; `received` catches one whose size is unknown, when `total` is -1.
                         // Aborting makes the reply finish, so the caller still gets an answer,
                         // with an error.
                         if (std::max(received, total) > limit)
                             reply->abort();
                         else if (progress && total > 0 && !life.expired())
                             Shielded([&] { progress(static_cast<float>(received) / static_cast<float>(total)); });
                     });
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, answer = std::move(answer)]() mutable {
        // The reply is still sending its signal and is read on the next line, so it may only be
        // deleted later.
        reply->deleteLater();
        answer(ReadResponse(*reply));
    });
}

int Http::Pending() {
    return pendingExchanges;
}

} // namespace engine
