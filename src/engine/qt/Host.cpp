#include "engine/qt/Host.h"

#include "engine/qt/Strings.h"
#include "engine/qt/StyledText.h"
#include "engine/system/Localization.h"
#include "engine/views/Flow.h"

#include <QCoreApplication>
#include <QEvent>

#include <cmath>

namespace engine {
namespace {

/// A pointer that keeps moving stirs no more often than this.
constexpr qint64 kStirMilliseconds = 250;

/// How the player stirs: by a movement that may go on for a while, by an act such as a press or a key, or not.
enum class Stir { None, Moving, Acting };

Stir StirOf(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseMove:
    case QEvent::TouchUpdate:
    case QEvent::Wheel: return Stir::Moving;
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
    case QEvent::KeyPress: return Stir::Acting;
    default: return Stir::None;
    }
}

} // namespace

Host::Host() {
    Localization::Changed().Connect(listener_, [this] { emit languageChanged(); });
    QCoreApplication::instance()->installEventFilter(this);
}

bool Host::eventFilter(QObject* target, QEvent* event) {
    // The same input reaches the window and then its items: only the window's copy counts.
    const Stir stir = StirOf(event->type());
    const bool soon = sinceStirred_.isValid() && sinceStirred_.elapsed() < kStirMilliseconds;
    if (target->isWindowType() && (stir == Stir::Acting || (stir == Stir::Moving && !soon))) {
        sinceStirred_.start();
        emit stirred();
    }
    return false;
}

QString Host::Language() {
    return ToQt(Localization::Current());
}

QString Host::text(const QString& key, const QString&) const {
    return ToQt(Localization::Find(key.toStdString()).value_or(key.toStdString())).replace("\\n", "\n");
}

QString Host::styled(const QString& markup, int pixelSize) const {
    return ToQt(ToStyledText(markup.toStdString(), pixelSize));
}

QString Host::plain(const QString& markup) const {
    return ToQt(Markup::ToPlain(markup.toStdString()));
}

QString Host::literal(const QString& text) const {
    return ToQt(Markup::EscapeSizingEmoji(text.toStdString()));
}

QString Host::number(double value, const QString&) const {
    return ToQt(Localization::Number(std::llround(value)));
}

void Host::send(const QString& route) const {
    Shielded([&] { Flow::Send(route.section('/', 0, 0).toStdString(), route.section('/', 1).toStdString()); });
}

} // namespace engine
