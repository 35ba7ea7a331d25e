/*
 * Reads, writes and removes files and builds paths in the data folder, which the program's options
 * name. `Write` and `Append` share `WriteAll` and differ in the kind of file they pass it.
 * Failures come back as false or as no value, but asking for a data folder that is not set throws.
 */
#include "engine/io/Files.h"

#include "engine/core/Service.h"
#include "engine/qt/Strings.h"
#include "engine/system/Program.h"

#include <QFile>
#include <QSaveFile>

namespace engine::Files {
namespace {

namespace fs = std::filesystem;

constexpr QFile::Permissions kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner;

bool WriteAll(QFileDevice& file, const fs::path& path, QIODevice::OpenMode mode, std::string_view bytes) {
    std::error_code ignored;
    fs::create_directories(path.parent_path(), ignored);
    const auto size = static_cast<qint64>(bytes.size());
    // The permissions are narrowed before the new bytes go in. A write that takes only some of the
    // bytes counts as failed.
    return file.open(mode) && file.setPermissions(kOwnerOnly) && file.write(bytes.data(), size) == size && file.flush();
}

} // namespace

const fs::path& DataFolder() {
    const fs::path& folder = Service<Program>().options.dataFolder;
    if (folder.empty())
        throw std::logic_error("There is no data folder without a runtime");
    return folder;
}

fs::path InData(std::string_view relative) {
    // `relative_path` drops a leading "/", as joining an absolute path would replace the data
    // folder altogether.
    return DataFolder() / fs::path(relative).relative_path();
}

bool IsPlainName(std::string_view name) {
    constexpr std::size_t kLongest = 200;
    // The length is given because the list contains a zero byte, at which it would otherwise end.
    constexpr std::string_view kForbidden("/\\:\0\n\r", 6);
    return !name.empty() && name.size() <= kLongest && !name.starts_with('.') &&
           name.find_first_of(kForbidden) == std::string_view::npos;
}

bool Exists(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

std::optional<std::string> Read(const fs::path& path) {
    QFile file(ToQt(path.string()));
    if (path.empty() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll().toStdString();
}

bool Write(const fs::path& path, std::string_view bytes) {
    QSaveFile file(ToQt(path.string()));
    // The bytes go to a temporary file that `commit` renames over the old one. After a failure
    // before that, the old file is still there.
    return WriteAll(file, path, QIODevice::WriteOnly, bytes) && file.commit();
}

bool Append(const fs::path& path, std::string_view bytes) {
    QFile file(ToQt(path.string()));
    return WriteAll(file, path, QIODevice::Append, bytes);
}

bool Remove(const fs::path& path) {
    std::error_code ignored;
    fs::remove_all(path, ignored);
    return !Exists(path);
}

void SetAside(const fs::path& path) {
    fs::path aside = path.string() + ".damaged";
    // Earlier damaged copies are kept: "a.json.damaged" comes first, then "a.json.damaged2" and so
    // on.
    for (int number = 2; Exists(aside); ++number)
        aside = path.string() + ".damaged" + std::to_string(number);
    std::error_code ignored;
    fs::rename(path, aside, ignored);
    Console::Error(path.filename().string() + " was damaged and is set aside as " + aside.filename().string());
}

} // namespace engine::Files
