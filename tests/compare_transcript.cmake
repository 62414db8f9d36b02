# SPDX-License-Identifier: MIT
# Replays SCRIPT with REPLAY and compares the transcript with EXPECTED, byte for byte.
# RUNNER, when given, starts REPLAY (Wine or node for a cross build).
execute_process(COMMAND ${RUNNER} ${REPLAY} ${SCRIPT}
                OUTPUT_VARIABLE actual
                ERROR_VARIABLE errors
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "replay exited with ${status}: ${errors}")
endif()
file(READ ${EXPECTED} expected)
if(NOT actual STREQUAL expected)
    get_filename_component(stem ${SCRIPT} NAME_WE)
    set(actual_file ${CMAKE_CURRENT_BINARY_DIR}/${stem}.actual)
    file(WRITE ${actual_file} "${actual}")
    message(FATAL_ERROR "transcript differs from ${EXPECTED}; see ${actual_file}")
endif()
