#include "engine/Runtime.h"

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Service.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "engine/qt/DrawnItem.h"
#include "engine/qt/PictureData.h"
#include "engine/qt/QtApplication.h"
#include "engine/qt/Stage.h"
#include "engine/qt/Strings.h"
#include "engine/qt/VirtualAnimations.h"
#include "engine/scene/SceneGraph.h"
#include "engine/system/Device.h"
#include "engine/system/InputQueue.h"
#include "engine/system/Program.h"
#include "engine/world/WorldWidget.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QTimer>

#include <cmath>
#include <csignal>
#include <fcntl.h>
#include <malloc.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine {
namespace {

/// After a stall the game goes on from where it was rather than jumping.
constexpr double kLongestFrame = 0.25;
/// The window drew this many frames ago at most: something is moving, so the frames go on.
constexpr int kMovingFrames = 2;
constexpr const char* kIcon = "logo/icon";
constexpr std::chrono::seconds kIconDelay{1};

volatile std::sig_atomic_t terminated = 0;

/// Keeps other apps out of a data folder. The system drops the lock when the process dies, however it dies.
class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& folder) {
        std::error_code ignored;
        std::filesystem::create_directories(folder, ignored);
        descriptor_ = open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (descriptor_ < 0)
            throw StartError("cannot write to the data folder " + folder.string() +
                             ": check that it is yours and that its disk is neither full nor read-only");
        if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
            close(descriptor_);
            throw StartError("another Fenwaldo is using the data folder " + folder.string() +
                             "; give this one its own with --data");
        }
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock() { close(descriptor_); }

private:
    int descriptor_;
};

/// Pictures of a megabyte or two come and go with every view. Once one such block has been freed, the allocator would
/// serve the next ones from its heap, whose holes it never gives back; with fixed limits, anything larger than a
/// screenful has its own mapping, which goes back to the system when freed, and the heap's top is not handed back
/// and taken again on every frame.
void KeepLargeBlocksApart() {
#ifdef __GLIBC__
    constexpr int kOwnMapping = 2 << 20;
    constexpr int kKeptTop = 32 << 20;
    mallopt(M_MMAP_THRESHOLD, kOwnMapping);
    mallopt(M_TRIM_THRESHOLD, kKeptTop);
#endif
}

/// What the allocator holds free goes back to the system while the app rests, when no frame would take it again soon.
void ReturnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

/// After this long at rest, the drawings kept for views that may come back go too: the player has stopped for a while.
constexpr qint64 kLongRestMilliseconds = 3000;

void DeliverPostedEvents() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

/// Events that the frame loop itself causes, or that only draw what a frame has changed.
bool IsOwnEvent(const QEvent& event) {
    switch (event.type()) {
    case QEvent::UpdateRequest:
    case QEvent::UpdateLater:
    case QEvent::Paint:
    case QEvent::PolishRequest:
    case QEvent::LayoutRequest:
    case QEvent::DeferredDelete:
    case QEvent::ChildAdded:
    case QEvent::ChildPolished:
    case QEvent::ChildRemoved:
    case QEvent::DynamicPropertyChange: return true;
    default: return false;
    }
}

/// Runs frames at the target rate while anything moves or is due, and rests in between: then it wakes for an event
/// from outside (input, the window, a socket, a timer of Qt's), for the next delayed call, routine or tween that falls
/// due, and once a resting period. A frame after a rest is as long as the rest was, so game time keeps up with the
/// real clock and what was due in the meantime runs as it would have.
class FrameLoop : public QObject {
public:
    FrameLoop(Runtime& runtime, QQuickWindow& window) : runtime_(runtime) {
        ticker_.setTimerType(Qt::PreciseTimer);
        ticker_.setSingleShot(true);
        connect(&ticker_, &QTimer::timeout, this, [this] { Tick(); });
        connect(&window, &QQuickWindow::frameSwapped, this, [this] { sinceDrawn_.start(); });
        qApp->installEventFilter(this);
        sinceFrame_.start();
        Arm(0);
    }

protected:
    bool eventFilter(QObject* target, QEvent* event) override {
        if (resting_ && !IsOwnEvent(*event) && !IsDrawingTimer(target, *event)) {
            resting_ = false;
            Arm(FrameMilliseconds());
        }
        return false;
    }

private:
    /// The ticker's own timer, and the one by which the window schedules its drawing.
    bool IsDrawingTimer(const QObject* target, const QEvent& event) const {
        return event.type() == QEvent::Timer && (target == &ticker_ || target->isWindowType());
    }

    static int FrameMilliseconds() { return 1000 / Application::TargetFrameRate(); }

    /// Counted from the start of the last frame, so that the frame's own work does not lower the rate.
    void Arm(qint64 milliseconds) {
        ticker_.start(static_cast<int>(std::max<qint64>(milliseconds - sinceFrame_.elapsed(), 0)));
    }

    void Tick() {
        const double seconds = static_cast<double>(sinceFrame_.nsecsElapsed()) / 1e9;
        sinceFrame_.start();
        runtime_.Step(std::min(seconds, longestRest_ + kLongestFrame));
        // A component that moves its object in its own update has nothing in the scheduler, and the window draws the
        // move only after this frame: seen here, the next frame comes at the frame rate instead of after a rest.
        const bool placed = WorldWidget::PlaceAll();
        if (Application::IsQuitting() || terminated) {
            QCoreApplication::exit();
            return;
        }

        const int frame = FrameMilliseconds();
        const bool moving = placed || (sinceDrawn_.isValid() && sinceDrawn_.elapsed() <= kMovingFrames * frame);
        const double toWork = Service<Scheduler>().SecondsToWork();
        if (moving || toWork == 0) {
            resting_ = false;
            trimmed_ = false;
            forgotten_ = false;
            longestRest_ = 0;
            Arm(frame);
        } else {
            const int rest = RestMilliseconds(toWork, frame);
            if (!std::exchange(resting_, true))
                sinceRest_.start();
            if (rest >= kRestingMilliseconds && !std::exchange(trimmed_, true))
                ReturnFreedMemory();
            if (sinceRest_.elapsed() >= kLongRestMilliseconds && !std::exchange(forgotten_, true)) {
                DrawnItem::ForgetKeptDrawings();
                Picture::ForgetUndrawn();
                ReturnFreedMemory();
            }
            longestRest_ = rest / 1000.0;
            Arm(rest);
        }
    }

    Runtime& runtime_;
    QTimer ticker_;
    QElapsedTimer sinceFrame_;
    QElapsedTimer sinceDrawn_;
    bool resting_ = false;
    /// Since the last busy frame.
    bool trimmed_ = false;
    bool forgotten_ = false;
    QElapsedTimer sinceRest_;
    double longestRest_ = 0;
};

void ShowIconSoon(QQuickWindow& window) {
    // The icon is no part of the first frames, so it comes a moment after them.
    QTimer::singleShot(kIconDelay, &window, [&window] {
        if (Picture::Exists(kIcon))
            window.setIcon(
                QPixmap::fromImage(Picture::Load(kIcon).Data()->Pixels().scaledToWidth(128, Qt::SmoothTransformation)));
    });
}

} // namespace

int RestMilliseconds(double secondsToWork, int frameMilliseconds) {
    // Infinity, when nothing is scheduled, and anything past the longest rest are compared before any conversion.
    const double milliseconds = std::ceil(secondsToWork * 1000);
    if (!(milliseconds < kRestingMilliseconds))
        return std::max(frameMilliseconds, kRestingMilliseconds);
    return std::max(frameMilliseconds, static_cast<int>(milliseconds));
}

struct Runtime::Parts {
    FolderLock lock;
    std::unique_ptr<VirtualAnimations> animations;
    bool inBackground = false;
};

Runtime::Runtime(RuntimeOptions options) : parts_(new Parts{FolderLock(options.dataFolder)}) {
    KeepLargeBlocksApart();
    StartQt(options.headless);
    EndServices();
    Console::SetThreshold(options.verbose ? Console::Level::Info : Console::Level::Error);
    Service<Program>().options = options;
    if (options.seed)
        Random::Seed(*options.seed);

    if (options.headless) {
        Service<Clock>().startDate = options.date;
        Service<Clock>().utcOffset = options.utcOffset;
        parts_->animations = std::make_unique<VirtualAnimations>();
    } else {
        ShowIconSoon(Window());
    }
    Service<Stage>().drawsFrames = !options.headless;
    QObject::connect(&Window(), &QWindow::windowStateChanged, &Window(),
                     [this](Qt::WindowState state) { SetInBackground(state == Qt::WindowMinimized); });
    Window().show();
    if (options.headless) {
        Window().requestActivate();
        ServeEvents();
    }
}

Runtime::~Runtime() {
    const bool headless = Service<Program>().options.headless;
    EndScenes();
    parts_->animations.reset();
    EndServices();
    DeliverPostedEvents();
    if (!headless)
        StopQt();
}

void Runtime::EndScenes() {
    Service<Program>().quitting = true;
    Service<SceneGraph>().NotifyQuit();
    Service<SceneGraph>().Clear();
    Preferences::Save();
    DeliverPostedEvents();
}

std::filesystem::path Runtime::DefaultDataFolder(std::string_view name) {
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return std::filesystem::path(base.toStdString()) / name;
}

int Runtime::Run() {
    for (const int signal : {SIGINT, SIGTERM})
        std::signal(signal, [](int) { terminated = 1; });

    const FrameLoop loop(*this, Window());
    return QGuiApplication::exec();
}

void Runtime::Step(double seconds) {
    auto& clock = Service<Clock>();
    auto& graph = Service<SceneGraph>();
    auto& scheduler = Service<Scheduler>();

    clock.BeginFrame(seconds);
    Service<InputQueue>().BeginFrame();
    graph.Update();
    scheduler.RunFrame();
    graph.LateUpdate();
    if (parts_->animations)
        parts_->animations->advance();

    clock.endOfFrame = true;
    scheduler.RunEndOfFrame();
    graph.DestroyDoomed();
    Preferences::Save();
    if (parts_->animations)
        DeliverPostedEvents();
}

void Runtime::ServeEvents(std::chrono::milliseconds wait) {
    QTimer limit;
    limit.setTimerType(Qt::PreciseTimer);
    if (wait.count() > 0)
        limit.start(wait);
    QCoreApplication::processEvents(wait.count() > 0 ? QEventLoop::WaitForMoreEvents : QEventLoop::AllEvents);
    DeliverPostedEvents();
}

void Runtime::SetInBackground(bool inBackground) {
    if (std::exchange(parts_->inBackground, inBackground) != inBackground)
        Service<SceneGraph>().NotifyPause(inBackground);
}

void Runtime::Settle() {
    WorldWidget::PlaceAll();
    Stage::SettleBelow(Service<Stage>().Canvas());
}

Picture Runtime::Screenshot() {
    Settle();
    return PictureData::FromImage(Window().grabWindow());
}

QQuickWindow& Runtime::Window() {
    return Service<Stage>().Window();
}

} // namespace engine
