#pragma once

#include <string>
#include <vector>

// Files that live beside the program (the font file, the page file): the program's folder,
// one separator, the file name. A folder given with a trailing separator still gives one.
std::string fileBesideProgram(const std::string& programFolder, const std::string& fileName);

inline constexpr const char* kFontFileName = "HZK16";
// The whole Basic Multilingual Plane, for the characters HZK16 cannot draw.
inline constexpr const char* kFallbackFontFileName = "UNIFONT16";

// The page file of one running program: "temp-PID-TOKEN.html". Two programs of one user at
// the same time (from one build folder, or installed, sharing the cache folder) each write,
// read back and delete their own; the token keeps apart programs of other process namespaces
// that share the folder. The name still holds "temp", the page the classifier leaves alone.
std::string pageFileName(long processId, unsigned token);

// A data file the program reads (a font), as looked up.
struct DataFile
{
    std::string path;                    // the first place holding it; the first place if none
    bool found = false;                  // whether a file is there
    std::vector<std::string> placesSeen; // every place looked at, first to last
};

// Looks beside the program first (a build folder, or a file a user dropped there), then in
// the installed data folder found from the program's folder, so any install prefix works.
DataFile findDataFile(const std::string& programFolder, const std::string& fileName);

// "A, B": the places a data file was looked for, for a message saying it is missing.
std::string placesSeen(const DataFile& file);

// Whether the program in this folder is an installed one: its prefix holds the data folder
// (share/nameart). A build tree has its fonts beside the program instead.
bool isInstalledProgram(const std::string& programFolder);

// Whether the program's own files (the page file, screenshots) go beside it: only outside an
// installation, and only where the folder takes new files. An installed program never writes
// into its installation, whoever runs it (root may write there, but the package manager
// would not know the files).
bool writesBesideProgram(const std::string& programFolder);

// The folder of the running program ("." when it cannot be told), found without any toolkit so
// that answers needing no window (nameart --list-profiles, nameart-gen) can use it.
std::string runningProgramFolder();

// Whether a new file can really be created in the folder. Asked by creating one: permission
// bits do not tell, for root passes them even on a read-only file system.
bool folderTakesNewFiles(const std::string& folder);
