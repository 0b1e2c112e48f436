# Runs redizi-engine once and compares what it did with the expectations.
#   TOOL          the program
#   ARGS          its arguments, separated by "|"
#   INPUT         file fed to standard input
#   EXIT_CODE     expected exit status
#   STDOUT        file with the exact expected standard output (optional)
#   STDERR        file with the exact expected standard error (optional)
#   STDERR_REGEX  pattern standard error must match (optional)
cmake_minimum_required(VERSION 3.25)
string(REPLACE "|" ";" arguments "${ARGS}")
execute_process(COMMAND ${TOOL} ${arguments}
                INPUT_FILE ${INPUT}
                OUTPUT_VARIABLE out
                ERROR_VARIABLE err
                RESULT_VARIABLE status)

set(failures "")
if(NOT status STREQUAL EXIT_CODE)
    string(APPEND failures "exit status ${status}, expected ${EXIT_CODE}\n")
endif()

function(compare name actual expected_file)
    file(READ ${expected_file} expected)
    if(NOT actual STREQUAL expected)
        set(failures "${failures}${name} differs.\n--- expected\n${expected}--- actual\n${actual}"
            PARENT_SCOPE)
    endif()
endfunction()
if(DEFINED STDOUT)
    compare(stdout "${out}" ${STDOUT})
endif()
if(DEFINED STDERR)
    compare(stderr "${err}" ${STDERR})
endif()
if(DEFINED STDERR_REGEX AND NOT err MATCHES "${STDERR_REGEX}")
    string(APPEND failures "stderr does not match ${STDERR_REGEX}:\n${err}")
endif()
if(failures)
    message(FATAL_ERROR "redizi-engine ${ARGS}\n${failures}")
endif()
