/*
 * Finds where the program's data files are and where its own files may go, all from the folder the
 * running program lies in. fileBesideProgram does every join. findDataFile and isInstalledProgram
 * both look for the data folder at kDataFolderFromProgram relative to the program's folder.
 * writesBesideProgram combines that install check with a real write probe.
 */
#include "generate/ProgramFiles.h"

#include "generate/InstallLayout.h"

#include <cstdio>
#include <filesystem>

#include <stdlib.h>
#include <unistd.h>

std::string fileBesideProgram(const std::string& programFolder, const std::string& fileName)
{
    std::string path = programFolder;
    // Trailing separators go but a lone "/" stays: "/opt/bin//" gives "/opt/bin/HZK16", "/" gives
    // "/HZK16", and an empty folder gives the bare file name.
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    if (path.empty())
        return fileName;
    if (path != "/")
        path += '/';
    return path + fileName;
}

std::string pageFileName(long processId, unsigned token)
{
    char hex[9];
    // Eight zero-padded lower-case hex digits, plus the terminator, fill the nine bytes: pid 42
    // and token 255 give "temp-42-000000ff.html".
    std::snprintf(hex, sizeof hex, "%08x", token);
    return "temp-" + std::to_string(processId) + "-" + hex + ".html";
}

DataFile findDataFile(const std::string& programFolder, const std::string& fileName)
{
    const std::string dataFolder =
        fileBesideProgram(programFolder, kDataFolderFromProgram); // "bin/../share/nameart"
    DataFile file;
    file.placesSeen = {
        fileBesideProgram(programFolder, fileName),
        std::filesystem::path(fileBesideProgram(dataFolder, fileName)).lexically_normal().string()};
    for (const std::string& place : file.placesSeen) {
        std::error_code error;
        // The error-code overload makes a place that cannot be examined count as not found instead
        // of throwing.
        if (std::filesystem::is_regular_file(place, error)) {
            file.path = place;
            file.found = true;
            return file;
        }
    }
    // With nothing found, path still names the first place, for messages.
    file.path = file.placesSeen.front();
    return file;
}

std::string placesSeen(const DataFile& file)
{
    std::string places;
    for (const std::string& place : file.placesSeen)
        places += (places.empty() ? "" : ", ") + place;
    return places;
}

bool isInstalledProgram(const std::string& programFolder)
{
    std::error_code error;
    return std::filesystem::is_directory(fileBesideProgram(programFolder, kDataFolderFromProgram),
                                         error);
}

bool writesBesideProgram(const std::string& programFolder)
{
    return !isInstalledProgram(programFolder) && folderTakesNewFiles(programFolder);
}

std::string runningProgramFolder()
{
    std::error_code error;
    // Any failure to read the link gives "." instead of an exception.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? "." : program.parent_path().string();
}

bool folderTakesNewFiles(const std::string& folder)
{
    std::string probe = fileBesideProgram(folder, ".nameart-write-test-XXXXXX");
    // mkstemp replaces the XXXXXX in the buffer itself with a unique suffix, so the probe never
    // collides with an existing file; it is closed and removed at once.
    const int descriptor = ::mkstemp(probe.data());
    if (descriptor < 0)
        return false;
    ::close(descriptor);
    ::unlink(probe.c_str());
    return true;
}
