# SPDX-License-Identifier: MIT
# Fails when the targets the program links (CLOSURE, comma-separated) hold FORBIDDEN,
# and when they do not hold the libraries the program is made of, which would mean the
# closure was not read.
cmake_minimum_required(VERSION 3.25)
string(REPLACE "," ";" closure "${CLOSURE}")
foreach(needed ui control calc)
    if(NOT needed IN_LIST closure)
        message(FATAL_ERROR "the program's link closure lacks ${needed}: ${CLOSURE}")
    endif()
endforeach()
if(FORBIDDEN IN_LIST closure)
    message(FATAL_ERROR "the program links ${FORBIDDEN}: ${CLOSURE}")
endif()
message(STATUS "the program links ${CLOSURE}")
