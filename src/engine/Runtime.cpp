#include "engine/Runtime.h"

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Service.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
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
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>

#include <csignal>
#include <fcntl.h>
#include <malloc.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine {
namespace {

/// After a stall the game goes on from where it was rather than jumping.
constexpr double kLongestFrame = 0.25;
constexpr QSize kSmallestWindow{270, 480};
constexpr const char* kIcon = "logo/icon";

volatile std::sig_atomic_t terminated = 0;

/// Keeps other apps out of a data folder. The system drops the lock when the process dies, however it dies.
class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& folder) {
        std::error_code ignored;
        std::filesystem::create_directories(folder, ignored);
        descriptor_ = open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (descriptor_ < 0)
            throw StartError("cannot write to the data folder " + folder.string());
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

void DeliverPostedEvents() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void FitOnDesktop(QQuickWindow& window) {
    const QSize room = window.screen()->availableSize() * 0.92;
    if (window.height() > room.height())
        window.resize(window.size().scaled(room, Qt::KeepAspectRatio));
    window.setMinimumSize(kSmallestWindow);
    if (Picture::Exists(kIcon))
        window.setIcon(
            QPixmap::fromImage(Picture::Load(kIcon).Data()->Pixels().scaledToWidth(128, Qt::SmoothTransformation)));
}

} // namespace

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
        parts_->animations = std::make_unique<VirtualAnimations>();
    } else {
        FitOnDesktop(Window());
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

    QElapsedTimer sinceFrame;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const double seconds = static_cast<double>(sinceFrame.nsecsElapsed()) / 1e9;
        sinceFrame.start();
        Step(std::min(seconds, kLongestFrame));
        WorldWidget::PlaceAll();
        if (Application::IsQuitting() || terminated)
            QCoreApplication::exit();
        if (const int interval = 1000 / Application::TargetFrameRate(); interval != ticker.interval())
            ticker.start(interval);
    });
    sinceFrame.start();
    ticker.start(0);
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
