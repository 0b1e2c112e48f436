# The installed layout: programs in bin/, the helper under libexec/redizi/, and
# what ships beside the program in share/redizi/. The programs find one another
# through paths relative to their own folder, so an installed tree works under
# any prefix (/usr, /usr/local, a staging folder).
include(GNUInstallDirs)

set(REDIZI_INSTALL_DATADIR "${CMAKE_INSTALL_DATADIR}/redizi")
set(REDIZI_INSTALL_HELPERDIR "${CMAKE_INSTALL_LIBEXECDIR}/redizi")

file(RELATIVE_PATH REDIZI_RESOURCES_FROM_PROGRAM "${CMAKE_INSTALL_FULL_BINDIR}"
     "${CMAKE_INSTALL_FULL_DATADIR}/redizi")
file(RELATIVE_PATH REDIZI_PROGRAM_FROM_HOISTER "${CMAKE_INSTALL_FULL_LIBEXECDIR}/redizi"
     "${CMAKE_INSTALL_FULL_BINDIR}")
