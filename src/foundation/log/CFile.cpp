/*
 * Hands the text to the engine in a single write and turns a failure into a console error and a
 * false result.
 */
#include "foundation/log/CFile.h"

#include "engine/core/Console.h"
#include "engine/io/Files.h"

bool CFile::WriteLine(const std::filesystem::path& folder, const std::string& fileName, std::string_view data,
                      const std::string& fileExtension) {
    // The extension must bring its own dot: "090507" and ".txt" give "090507.txt".
    const std::filesystem::path file = folder / (fileName + fileExtension);
    if (!engine::Files::Write(file, data)) {
        engine::Console::Error("File Write Error\nCould not write " + file.string());
        return false;
    }
    return true;
}
