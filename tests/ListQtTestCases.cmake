# Run after a Qt Test executable is built: writes its test cases, as the
# executable itself lists them (-datatags), into a file for CTest. A case is a
# test function, or one data row of a function that has a _data table, given
# as Qt Test takes it on its command line: "function" or "function:tag".
# EMULATOR, when not empty, runs it (Wine, for a Windows build).
#   cmake [-D EMULATOR=<command>] -D EXECUTABLE=<file> -D OUTPUT=<file> -P ListQtTestCases.cmake
set(ENV{QT_QPA_PLATFORM} offscreen)
# Listing is no test run: a leak report at exit must not stop the build.
set(ENV{ASAN_OPTIONS} detect_leaks=0)
execute_process(COMMAND ${EMULATOR} "${EXECUTABLE}" -datatags
    OUTPUT_VARIABLE listing
    ERROR_VARIABLE errors
    RESULT_VARIABLE result
    TIMEOUT 60)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${EXECUTABLE} -datatags failed (${result}):\n${errors}")
endif()

# One line a case: "<class> <function>" or "<class> <function> <tag>"; on
# Windows the lines end in CR LF.
string(REPLACE "\r" "" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(cases "")
foreach(line IN LISTS lines)
    if(line MATCHES "^[A-Za-z_][A-Za-z0-9_]* ([A-Za-z_][A-Za-z0-9_]*)( (.+))?$")
        set(function "${CMAKE_MATCH_1}")
        set(tag "${CMAKE_MATCH_3}")
        set(case "${function}")
        if(NOT tag STREQUAL "")
            if(tag MATCHES "[][;\"\\$#]")
                message(FATAL_ERROR "${EXECUTABLE}: the data tag \"${tag}\" of "
                    "${function} holds a character that a CTest name cannot carry")
            endif()
            string(APPEND case ":${tag}")
        endif()
        list(APPEND cases "${case}")
    elseif(NOT line STREQUAL "")
        message(FATAL_ERROR "${EXECUTABLE} -datatags printed a line that is no test case: ${line}")
    endif()
endforeach()
if(NOT cases)
    message(FATAL_ERROR "${EXECUTABLE} lists no test cases:\n${listing}")
endif()

set(written "set(rundal_executable [==[${EXECUTABLE}]==])\nset(rundal_cases\n")
foreach(case IN LISTS cases)
    string(APPEND written "    [==[${case}]==]\n")
endforeach()
string(APPEND written ")\n")
file(WRITE "${OUTPUT}.new" "${written}")
file(RENAME "${OUTPUT}.new" "${OUTPUT}")
