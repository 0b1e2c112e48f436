# Per-target settings shared by every ReDiZi target: language level, warnings, sanitizers.
function(redizi_target_defaults target)
    target_compile_features(${target} PUBLIC cxx_std_20)
    set_target_properties(${target} PROPERTIES CXX_EXTENSIONS OFF)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
                                             -Wno-sign-conversion)
    if(REDIZI_SANITIZE)
        target_compile_options(${target} PRIVATE -fsanitize=address,undefined
                                                 -fno-sanitize-recover=all -fno-omit-frame-pointer)
        target_link_options(${target} PRIVATE -fsanitize=address,undefined)
        # Long property tests take a sample of their cases here.
        target_compile_definitions(${target} PRIVATE REDIZI_SANITIZED_BUILD)
    endif()
    if(REDIZI_FUZZ)
        # Libraries get the fuzzer's coverage; the fuzz targets link its main.
        target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link,address,undefined
                                                 -fno-omit-frame-pointer)
        target_link_options(${target} PRIVATE -fsanitize=address,undefined)
    endif()
endfunction()

# Parameterised cases are named by their index: printed values of plain
# structs are raw bytes (pointers among them), which would vary per build.
# redizi_add_test(NAME SOURCES file... LIBS lib...)
function(redizi_add_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    redizi_target_defaults(${name})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} redizi_test_support GTest::gtest_main)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()

# redizi_add_gui_test(NAME SOURCES file... LIBS lib...): a test with a
# QApplication on the offscreen platform; QtTest drives mouse and keys.
function(redizi_add_gui_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/tests/support/gui_test_main.cpp)
    redizi_target_defaults(${name})
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} redizi_test_support Qt6::Widgets Qt6::Test
                                          GTest::gtest)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                         PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
