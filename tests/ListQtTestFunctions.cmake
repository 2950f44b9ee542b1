# Run after a Qt Test executable is built: writes the names of its test
# functions, as the executable itself lists them, into a file for CTest.
#   cmake -D EXECUTABLE=<file> -D OUTPUT=<file> -P ListQtTestFunctions.cmake
set(ENV{QT_QPA_PLATFORM} offscreen)
# Listing is no test run: a leak report at exit must not stop the build.
set(ENV{ASAN_OPTIONS} detect_leaks=0)
execute_process(COMMAND "${EXECUTABLE}" -functions
    OUTPUT_VARIABLE listing
    ERROR_VARIABLE errors
    RESULT_VARIABLE result
    TIMEOUT 60)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${EXECUTABLE} -functions failed (${result}):\n${errors}")
endif()

string(REGEX MATCHALL "[A-Za-z_][A-Za-z0-9_]*\\(\\)" signatures "${listing}")
set(functions "")
foreach(signature IN LISTS signatures)
    string(REPLACE "()" "" function "${signature}")
    list(APPEND functions "${function}")
endforeach()
if(NOT functions)
    message(FATAL_ERROR "${EXECUTABLE} lists no test functions:\n${listing}")
endif()

file(WRITE "${OUTPUT}.new" "set(rundal_executable [==[${EXECUTABLE}]==])\nset(rundal_functions ${functions})\n")
file(RENAME "${OUTPUT}.new" "${OUTPUT}")
