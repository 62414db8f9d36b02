# SPDX-License-Identifier: MIT
# Two builds of the same sources give the same files. Tools that would write the time
# of the build or of a source file (the resource compiler stores each file's time, a
# package each member's) write SOURCE_DATE_EPOCH instead. When it is not set, it is the
# midnight (UTC) that starts the newest entry of CHANGELOG.md, so that clones checked
# out at any time build the same package. The package's folders have the same modes
# whatever the umask. Sets WENDOVA_SOURCE_DATE_EPOCH; needs cmake/changelog.cmake.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(WENDOVA_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
else()
    list(GET WENDOVA_CHANGELOG_VERSIONS 0 newest)
    wendova_date_epoch(${WENDOVA_CHANGELOG_${newest}_DATE} WENDOVA_SOURCE_DATE_EPOCH)
endif()
# The folders an install makes are as open as Debian's, whatever the umask.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
# Every custom command of the build (the resource compiler's among them) runs with it.
set_property(GLOBAL PROPERTY RULE_LAUNCH_CUSTOM
             "${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${WENDOVA_SOURCE_DATE_EPOCH}")
