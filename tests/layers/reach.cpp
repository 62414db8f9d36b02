// SPDX-License-Identifier: MIT
// One include, named by the check that compiles this file against one library: it
// compiles only when the library's include roots reach the header.
#include WENDOVA_REACH

int main() {
    return 0;
}
