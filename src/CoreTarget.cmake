# nameart_core: friends, glyphs, page writing, page classification, the page file.
# Standard C++ only (plus iconv from the C library): no Qt, no browser. The sources come from
# the subfolders; a build of its own (the fuzzer's, with clang) includes this file too.
include(GNUInstallDirs)
add_library(nameart_core STATIC)
# No Qt here, so none of its code generators either.
set_target_properties(nameart_core PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
target_include_directories(nameart_core PUBLIC ${CMAKE_CURRENT_LIST_DIR})
# Every part of the core may say something to the user: the hook that translates it lives in
# the lowest room, below every room that speaks, and is in every build of the core.
target_sources(nameart_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/base/UiText.h ${CMAKE_CURRENT_LIST_DIR}/base/UiText.cpp
    ${CMAKE_CURRENT_LIST_DIR}/base/AsciiCase.h ${CMAKE_CURRENT_LIST_DIR}/base/AsciiCase.cpp)
# Glyphs larger than the dot-matrix font's are drawn from outline fonts (FreeType), found
# through fontconfig.
find_package(Freetype REQUIRED GLOBAL)
find_package(Fontconfig REQUIRED GLOBAL)
target_link_libraries(nameart_core PUBLIC Freetype::Freetype Fontconfig::Fontconfig)
# JSON answers of sites (a WordPress site's members) are read with nlohmann_json.
find_package(nlohmann_json REQUIRED)
target_link_libraries(nameart_core PUBLIC nlohmann_json::nlohmann_json)
# The version every program reports comes from the project's version.
configure_file(${CMAKE_CURRENT_LIST_DIR}/program/ProgramVersion.h.in ${CMAKE_CURRENT_BINARY_DIR}/generated/program/ProgramVersion.h
    @ONLY)
target_include_directories(nameart_core PUBLIC ${CMAKE_CURRENT_BINARY_DIR}/generated)
# Installed programs find their data files from their own folder, whatever the prefix.
file(RELATIVE_PATH NAMEART_DATA_FROM_PROGRAM
    ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/nameart)
configure_file(${CMAKE_CURRENT_LIST_DIR}/generate/InstallLayout.h.in
    ${CMAKE_CURRENT_BINARY_DIR}/generated/generate/InstallLayout.h @ONLY)

# Site profiles are JSON.
find_package(nlohmann_json REQUIRED)
target_link_libraries(nameart_core PRIVATE nlohmann_json::nlohmann_json)
