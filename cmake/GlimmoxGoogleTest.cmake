# GoogleTest for the tests: the build machine's installed package, or, when cross-building or
# when none is installed, built here from Debian's sources (package googletest).
set(GLIMMOX_GOOGLETEST_SOURCE /usr/src/googletest
    CACHE PATH "GoogleTest's sources, for builds without an installed GoogleTest")

if(NOT CMAKE_CROSSCOMPILING)
    find_package(GTest QUIET)
endif()

if(NOT GTest_FOUND AND NOT TARGET GTest::gtest_main)
    if(NOT EXISTS ${GLIMMOX_GOOGLETEST_SOURCE}/CMakeLists.txt)
        message(FATAL_ERROR "GoogleTest not found: apt-get install googletest, "
                            "or set GLIMMOX_GOOGLETEST_SOURCE to its sources")
    endif()
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    add_subdirectory(${GLIMMOX_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
    foreach(library gtest gtest_main)
        # Its code is not held to the project's warning flags.
        target_compile_options(${library} PRIVATE -w)
        if(NOT TARGET GTest::${library})
            add_library(GTest::${library} ALIAS ${library})
        endif()
    endforeach()
    # A later find_package(GTest) in this build finds these targets.
    set(config_dir ${CMAKE_BINARY_DIR}/googletest-config)
    file(WRITE ${config_dir}/GTestConfig.cmake
        "# GoogleTest is built in this tree: GTest::gtest and GTest::gtest_main.\n")
    set(GTest_DIR ${config_dir})
endif()
