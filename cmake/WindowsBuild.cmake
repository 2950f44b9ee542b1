# The Windows build (preset `windows`): every program lands in bin/, laid out
# as the installer lays out the installed program, with the fonts beside it,
# and runs under Wine for the tests.

set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# The resource compiler is the Linux Qt's, which packs with zstd; the
# Windows Qt is built without it and reads only zlib.
set(CMAKE_AUTORCC_OPTIONS --no-zstd)

# The layout font's stand-in comes with the program (platform/kernel/win32).
set(RUNDAL_WINDOWS_FONTS
    /usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf
    /usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf)
# Named in full: to a folder that does not exist yet, configure_file would
# write a file of the folder's name.
foreach(font IN LISTS RUNDAL_WINDOWS_FONTS)
    get_filename_component(name ${font} NAME)
    configure_file(${font} ${CMAKE_BINARY_DIR}/bin/fonts/${name} COPYONLY)
endforeach()

# The Windows Qt's own folders, and the MinGW runtime that every program needs.
get_filename_component(RUNDAL_WINDOWS_QT_PREFIX "${Qt6_DIR}/../../.." ABSOLUTE)
set(RUNDAL_WINDOWS_RUNTIME_DLLS)
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
        OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    get_filename_component(path "${path}" ABSOLUTE)
    if(NOT EXISTS "${path}")
        message(FATAL_ERROR "The MinGW runtime ${dll} is missing (run dev/windows-qt)")
    endif()
    list(APPEND RUNDAL_WINDOWS_RUNTIME_DLLS "${path}")
endforeach()

# In the build folder, Qt's DLLs and plugins stay in the Windows Qt's folder;
# the German translations are the Linux Qt's (the same version), reached
# through Wine's drive Z:, which is the Linux root.
file(WRITE ${CMAKE_BINARY_DIR}/bin/qt.conf
"[Paths]
Prefix = Z:${RUNDAL_WINDOWS_QT_PREFIX}
Translations = Z:/usr/share/qt6/translations
")

# Under Wine, the programs find Qt and the MinGW runtime on WINEPATH, and each
# test copies the build's Wine prefix (tests/wine/wine_prefix.sh). The folders
# are separated by "|", which wine_prefix.sh turns into WINEPATH's ";" (a
# CMake list separator).
set(folders "${RUNDAL_WINDOWS_QT_PREFIX}/bin")
foreach(dll IN LISTS RUNDAL_WINDOWS_RUNTIME_DLLS)
    get_filename_component(folder "${dll}" DIRECTORY)
    list(APPEND folders "${folder}")
endforeach()
list(REMOVE_DUPLICATES folders)
list(TRANSFORM folders PREPEND "Z:")
list(JOIN folders "|" RUNDAL_WINE_DLL_PATH)
string(REPLACE "/" "\\" RUNDAL_WINE_DLL_PATH "${RUNDAL_WINE_DLL_PATH}")
set(RUNDAL_WINE_TEMPLATE ${CMAKE_BINARY_DIR}/wine/template)

if(CMAKE_CROSSCOMPILING AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
    # Test programs run under Wine, each in a prefix of its own.
    file(WRITE ${CMAKE_BINARY_DIR}/wine/run
"#!/usr/bin/env bash
# Written by CMake: runs a program of this build under Wine.
export RUNDAL_WINE_DLL_PATH='${RUNDAL_WINE_DLL_PATH}'
export RUNDAL_WINE_TEMPLATE='${RUNDAL_WINE_TEMPLATE}'
exec bash '${PROJECT_SOURCE_DIR}/tests/wine/wine_run.sh' \"\$@\"
")
    file(CHMOD ${CMAKE_BINARY_DIR}/wine/run PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
        GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine/run)
endif()
