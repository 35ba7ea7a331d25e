/*
 * Builds the window, fits a scaled canvas into it and makes QML items from files. The constructor
 * registers the QML types before anything is loaded, opens the window and then watches its events;
 * a resize leads to Fit, which sets the canvas's size, scale and place before it tells listeners.
 * Touches that reach the lowest layer go to the input queue in world coordinates. The Screen
 * functions read their answers from the Stage service.
 */
#include "engine/qt/Stage.h"

#include "engine/core/Service.h"
#include "engine/io/Resources.h"
#include "engine/qt/BoxItem.h"
#include "engine/qt/Host.h"
#include "engine/qt/Keyboard.h"
#include "engine/qt/PictureItem.h"
#include "engine/qt/Strings.h"
#include "engine/system/InputQueue.h"
#include "engine/system/Program.h"
#include "engine/system/Screen.h"
#include "engine/world/Camera.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QKeyEvent>

#include <algorithm>

#include <malloc.h>

namespace engine {
namespace {

// Beyond these shapes the canvas stops following the window and leaves it margins.
constexpr qreal kWidestShape = 21.0 / 9;
constexpr qreal kNarrowestShape = 9.0 / 22;
const QColor kMarginColor(0x1B, 0x0F, 0x07);
/// The window of a run without a display, unless one is asked for.
constexpr QSize kHeadlessWindow{450, 900};

/// Lies beneath everything and receives the touches that no view took.
class TableSurface : public QQuickItem {
public:
    explicit TableSurface(QQuickItem* parent) : QQuickItem(parent) { setAcceptedMouseButtons(Qt::LeftButton); }

protected:
    void mousePressEvent(QMouseEvent* event) override { Report(Touch::Phase::Began, event->position()); }
    void mouseMoveEvent(QMouseEvent* event) override { Report(Touch::Phase::Moved, event->position()); }
    void mouseReleaseEvent(QMouseEvent* event) override { Report(Touch::Phase::Ended, event->position()); }

private:
    // Qt gives the position in the surface's own coordinates, which are canvas units whatever the
    // canvas's scale, as the surface sits unscaled at the canvas's corner.
    static void Report(Touch::Phase phase, QPointF point) {
        const Vec2 onCanvas{static_cast<float>(point.x()), static_cast<float>(point.y())};
        Service<InputQueue>().Add({phase, Camera::CanvasToWorld(onCanvas)});
    }
};

/// Our faces draw Latin letters only. Whatever else a player types is drawn by the colour emoji when that has the
/// glyph, and otherwise by the system's font for its script, so that others see what the player wrote.
constexpr const char* kEmojiFamily = "Noto Color Emoji";

void AddFont(const std::filesystem::path& file) {
    for (const QString& family :
         QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(ToQt(file.string()))))
        QFont::insertSubstitution(family, QString::fromLatin1(kEmojiFamily));
}

void RegisterOnce() {
    static const bool registered = [] {
        qmlRegisterType<BoxItem>("Engine", 1, 0, "BoxItem");
        qmlRegisterAnonymousType<BoxBorder>("Engine", 1);
        qmlRegisterType<PictureItem>("Engine", 1, 0, "PictureItem");
        qmlRegisterSingletonType<Host>("Engine", 1, 0, "Host", [](QQmlEngine*, QJSEngine*) { return new Host; });
        for (const auto& font : Resources::List("fonts"))
            AddFont(Resources::Folder() / font);
        return true;
    }();
    Q_UNUSED(registered)
}

/// The allocator keeps what was freed in the middle of its heap, where a hidden view's pictures leave holes. Giving it
/// back costs the pages that are taken again later, so a few megabytes stay.
void ReturnFreedMemory() {
#ifdef __GLIBC__
    constexpr std::size_t kWorthReturning = 8 << 20;
    if (mallinfo2().fordblks > kWorthReturning)
        malloc_trim(0);
#endif
}

} // namespace

Stage::Stage() : window_(std::make_unique<QQuickWindow>()), canvas_(new QQuickItem(window_->contentItem())) {
    RegisterOnce();
    qml_.addImportPath(ToQt((Resources::Folder() / "qml" / "engine").string()));
    qml_.setOutputWarningsToStandardError(false);
    connect(&qml_, &QQmlEngine::warnings, this, [](const QList<QQmlError>& warnings) {
        for (const auto& warning : warnings)
            Console::Fault(warning.toString().toStdString());
    });

    // Fit computes its position for a canvas scaled from the top left corner; Qt's default origin,
    // the centre, would shift it.
    canvas_->setTransformOrigin(QQuickItem::TopLeft);
    canvas_->setClip(true);
    // Later siblings are drawn above earlier ones, so the array's order is the stacking order.
    // Plain items accept no mouse buttons, so a press that nothing in them takes falls through to
    // the surface in the first layer.
    for (auto& layer : layers_)
        layer = &layer == layers_.data() ? new TableSurface(canvas_) : new QQuickItem(canvas_);

    const auto& options = Service<Program>().options;
    window_->setTitle(ToQt(options.title));
    window_->setColor(kMarginColor);
    // A size counts as asked for when both sides are above zero: 800 by 0 is empty and gets the
    // default.
    const QSize asked(options.width, options.height);
    if (options.headless)
        window_->resize(asked.isEmpty() ? kHeadlessWindow : asked);
    else
        placement_.Open(*window_, asked);
    // Qt runs the filter installed last first, so this one comes before any that placement_.Open
    // installed. The resizes above went unseen by it, which is why the constructor ends with a
    // call to Fit.
    window_->installEventFilter(this);
    // Items drop their pictures while the frame is synchronised, before it is drawn.
    connect(
        window_.get(), &QQuickWindow::afterSynchronizing, this,
        [this] {
            // The direct connection runs this at the moment of the signal, on the thread that
            // renders; with the basic render loop that StartQt sets, that is the main thread. The
            // exchange makes one request trim once.
            if (std::exchange(returnMemory_, false))
                ReturnFreedMemory();
        },
        Qt::DirectConnection);
    Fit();
}

// Members go in reverse order of declaration: the window with its items first, then the
// components, and last the QML engine they depend on.
Stage::~Stage() = default;

QQuickItem* Stage::Create(std::string_view qmlFile, QQuickItem& parent, const QVariantMap& properties) {
    // A file is loaded once and its component kept, also after a failure, so a later call for it
    // reports the fault again without reading the file anew.
    auto& component = components_[std::string(qmlFile)];
    if (!component) {
        const auto url = QUrl::fromLocalFile(ToQt((Resources::Folder() / "qml" / qmlFile).string()));
        component = std::make_unique<QQmlComponent>(&qml_, url);
    }

    QVariantMap initial = properties;
    initial["parent"] = QVariant::fromValue(&parent);
    std::unique_ptr<QObject> object(component->isReady() ? component->createWithInitialProperties(initial) : nullptr);
    if (!qobject_cast<QQuickItem*>(object.get()) || component->isError()) {
        Console::Fault("Cannot make " + std::string(qmlFile) + ": " + component->errorString().toStdString());
        return nullptr;
    }
    // From here the parent item deletes the object: C++ ownership keeps the QML garbage collector
    // off it, and release() ends the unique_ptr's claim.
    QQmlEngine::setObjectOwnership(object.get(), QQmlEngine::CppOwnership);
    object->setParent(&parent);
    return static_cast<QQuickItem*>(object.release());
}

void Stage::Fit() {
    const QSizeF window = QSizeF(window_->size()).expandedTo({1, 1});
    // A window of 2100 by 600 has the shape 3.5, which is cut to 21/9. The scaled canvas then
    // covers 1400 by 600, with a margin of 350 on the left and on the right.
    const qreal shape = std::clamp(window.width() / window.height(), kNarrowestShape, kWidestShape);
    const qreal width = std::max<qreal>(Screen::kMinCanvas.x, Screen::kMinCanvas.y * shape);
    const QSizeF size{width, width / shape};

    const qreal scale = std::min(window.width() / size.width(), window.height() / size.height());
    canvas_->setSize(size);
    canvas_->setScale(scale);
    canvas_->setPosition({std::round((window.width() - size.width() * scale) / 2),
                          std::round((window.height() - size.height() * scale) / 2)});
    for (QQuickItem* layer : layers_)
        layer->setSize(size);
    // A resize that keeps the shape may change the scale alone; items then see no change in their
    // own size and must be told to draw again.
    for (auto* item : canvas_->findChildren<DrawnItem*>())
        item->update();
    resized.Emit();
}

// Goes up to the root first and polishes on the way back, so outer layouts settle before the item
// inside them.
void Stage::SettleAround(QQuickItem& item) {
    if (QQuickItem* parent = item.parentItem())
        SettleAround(*parent);
    item.ensurePolished();
}

void Stage::SettleBelow(QQuickItem& item) {
    // A layout needs its children's sizes, and then gives them their own.
    const auto children = item.childItems();
    item.ensurePolished();
    for (QQuickItem* child : children)
        if (child->isVisible())
            SettleBelow(*child);
    item.ensurePolished();
}

bool Stage::eventFilter(QObject*, QEvent* event) {
    if (pressGuard_.Swallows(*event))
        return true;
    switch (event->type()) {
    case QEvent::Resize: Fit(); return false;
    // Returning true swallows the request, so the window draws no frame for it while drawsFrames
    // is false.
    case QEvent::UpdateRequest: return !drawsFrames;
    case QEvent::KeyPress: return Press(static_cast<const QKeyEvent&>(*event));
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin: Keyboard::PointerPressed(*window_); return false;
    default: return false;
    }
}

bool Stage::Press(const QKeyEvent& key) {
    if (key.key() != Qt::Key_F11)
        return Keyboard::Press(*window_, key);
    // Holding F11 down toggles once; its repeats are still consumed and do not reach the keyboard.
    if (!key.isAutoRepeat())
        placement_.ToggleFullScreen();
    return true;
}

// In device pixels and without the margins: 1000 canvas units at a scale of 0.45 and a device
// pixel ratio of 2 give 900.
int Screen::Width() {
    return qRound(CanvasSize().x * Service<Stage>().PixelScale());
}

int Screen::Height() {
    return qRound(CanvasSize().y * Service<Stage>().PixelScale());
}

Vec2 Screen::CanvasSize() {
    const QQuickItem& canvas = Service<Stage>().Canvas();
    return {static_cast<float>(canvas.width()), static_cast<float>(canvas.height())};
}

Rect Screen::SafeArea() {
    return {0, 0, static_cast<float>(Width()), static_cast<float>(Height())};
}

Signal<>& Screen::Resized() {
    return Service<Stage>().resized;
}

} // namespace engine
