# The Debian package, made by `cpack -G DEB` from the install rules. The
# dependencies come from dpkg-shlibdeps (package dpkg-dev), not from a list.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME redizi)
set(CPACK_PACKAGE_VENDOR ZEVO)
set(CPACK_PACKAGE_CONTACT "ZEVO <redizi@example.org>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Sudoku and Wordoku to play, check, solve, rate and generate")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://www.example.org/redizi)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# CPack puts the summary first and indents these lines itself.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "ReDiZi plays classic 9x9 Sudoku and Wordoku, where nine letters stand for
the digits. It shows candidates, names the next logical step from Naked
Single to Multiple Colors, checks, solves and rates puzzles, and generates
new ones at seven levels. Puzzles are saved as files, copied as text,
exported through templates and printed.

The package also holds redizi-engine, a command-line tool that solves,
rates, generates and converts puzzle collections.")

include(CPack)
