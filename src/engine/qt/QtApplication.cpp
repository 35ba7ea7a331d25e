#include "engine/qt/QtApplication.h"

#include "engine/Runtime.h"
#include "engine/core/Console.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QThread>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

#ifdef __SANITIZE_ADDRESS__
/// Fontconfig keeps its pointers as offsets, which the leak check cannot follow.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig";
}
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
/// GCC 12's runtime guesses the bounds of a plugin's thread-local storage, and a wrong guess crashes the leak check.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif

namespace engine {
namespace {

constexpr const char* kNoDisplay = "there is no display to open a window on";

/// What Qt said while it started: when it cannot start, its last message says only that, and the reason came before.
std::vector<std::string>& StartMessages() {
    static std::vector<std::string> messages;
    return messages;
}

/// Qt aborts after a fatal message, which here is shown with what led to it, and the process ends without the abort.
void ExitIfFatal(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtDebugMsg || type == QtInfoMsg)
        return;
    const bool categorised = context.category && std::string_view(context.category) != "default";
    StartMessages().push_back((categorised ? std::string(context.category) + ": " : "") + message.toStdString());
    if (type == QtFatalMsg) {
        std::fputs(StartFailure(StartMessages()).c_str(), stderr);
        std::_Exit(EXIT_FAILURE);
    }
}

void ForwardToConsole(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const bool fromQml = (context.file && QByteArray(context.file).endsWith(".qml")) || message.contains(".qml:");
    if (type == QtFatalMsg || !qApp || QThread::currentThread() != qApp->thread())
        std::fprintf(stderr, "%s\n", qPrintable(message));
    else if (fromQml && type != QtDebugMsg)
        Console::Fault(message.toStdString());
    else
        Console::Info(message.toStdString());
}

bool HasDisplay() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

/// Drivers of render nodes that draw nothing themselves: OpenGL on them would be emulated on the processor.
const std::set<std::string, std::less<>> kDriversWithoutDrawing{"vgem", "vkms"};

} // namespace

std::string StartFailure(const std::vector<std::string>& messages) {
    std::string text;
    for (const std::string& message : messages) {
        std::string_view rest = message;
        while (!rest.empty()) {
            const std::string_view line = rest.substr(0, rest.find('\n'));
            if (!line.empty())
                text += "fenwaldo: " + std::string(line) + "\n";
            rest.remove_prefix(std::min(rest.size(), line.size() + 1));
        }
    }
    const bool display = std::ranges::any_of(
        messages, [](const std::string& message) { return message.find("connect to display") != std::string::npos; });
    if (display)
        text += std::string("fenwaldo: ") + kNoDisplay + "\n";
    return text;
}

bool HasGraphicsHardware(const std::filesystem::path& deviceClass, const std::filesystem::path& deviceNodes) {
    namespace fs = std::filesystem;
    std::error_code error;
    for (const fs::directory_entry& node : fs::directory_iterator(deviceClass, error)) {
        const std::string name = node.path().filename().string();
        if (!name.starts_with("renderD") || access((deviceNodes / name).c_str(), R_OK | W_OK) != 0)
            continue;
        std::error_code unreadable;
        const fs::path driver = fs::read_symlink(node.path() / "device" / "driver", unreadable);
        if (!unreadable && !kDriversWithoutDrawing.contains(driver.filename().string()))
            return true;
    }
    // The vendor's own driver for some cards offers no render node.
    return access((deviceNodes / ".." / "nvidia0").c_str(), R_OK | W_OK) == 0;
}

void StartQt(bool headless) {
    if (qApp)
        return;
    if (headless)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    else if (!HasDisplay())
        throw StartError(kNoDisplay);
    // Everything, drawing included, stays on the main thread.
    qputenv("QSG_RENDER_LOOP", "basic");

    static int argumentCount = 1;
    static char name[] = "fenwaldo";
    static char* arguments[] = {name, nullptr};
    qInstallMessageHandler(ExitIfFatal);
    new QGuiApplication(argumentCount, arguments);
    qInstallMessageHandler(ForwardToConsole);
    StartMessages().clear();
    std::setlocale(LC_NUMERIC, "C");

    // A player who names a scene graph backend or a graphics interface gets it, whatever the devices say.
    const bool chosen =
        !qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND") || !qEnvironmentVariableIsEmpty("QSG_RHI_BACKEND");
#ifdef __linux__
    const bool hardware = HasGraphicsHardware("/sys/class/drm", "/dev/dri");
#else
    const bool hardware = true;
#endif
    if (headless || (!chosen && !hardware))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

void ShowStartProblem(const std::string& message) {
    // A window is of use only to a player at a display; one in a terminal has read the line already.
    if (!HasDisplay() || qEnvironmentVariable("QT_QPA_PLATFORM") == "offscreen")
        return;
    try {
        StartQt(false);
    } catch (const StartError&) {
        return;
    }
    static constexpr const char* kProblemWindow = R"(
import QtQuick
import QtQuick.Window

Window {
    id: window
    required property string problem
    width: 520
    height: column.implicitHeight + 48
    minimumWidth: 320
    visible: true
    title: "Fenwaldo"
    color: "#F4EBD9"

    Column {
        id: column
        x: 24; y: 24
        width: window.width - 48
        spacing: 16
        focus: true
        Keys.onPressed: (event) => {
            if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Escape
                || event.key === Qt.Key_Space)
                window.close()
        }

        Text { text: "Fenwaldo cannot start"; font.pixelSize: 20; font.bold: true; color: "#3A2A18" }
        Text {
            width: parent.width
            text: window.problem
            wrapMode: Text.Wrap
            font.pixelSize: 15
            color: "#3A2A18"
        }
        Rectangle {
            anchors.right: parent.right
            width: 96; height: 36; radius: 6
            color: press.pressed ? "#8C5A1E" : "#B07426"
            Text { anchors.centerIn: parent; text: "OK"; font.pixelSize: 15; font.bold: true; color: "white" }
            MouseArea { id: press; anchors.fill: parent; onClicked: window.close() }
        }
    }
}
)";
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(kProblemWindow, {});
    QString problem = QString::fromStdString(message);
    if (!problem.isEmpty())
        problem[0] = problem[0].toUpper();
    std::unique_ptr<QObject> window(component.createWithInitialProperties({{"problem", problem + "."}}));
    if (!window)
        return;
    QObject::connect(&engine, &QQmlEngine::quit, qApp, &QCoreApplication::quit);
    QObject::connect(qobject_cast<QWindow*>(window.get()), &QWindow::visibleChanged, qApp, [](bool visible) {
        if (!visible)
            QCoreApplication::quit();
    });
    QCoreApplication::exec();
}

void StopQt() {
    delete qApp;
}

} // namespace engine
