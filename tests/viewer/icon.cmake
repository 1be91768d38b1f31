# The application icon: the .ico against the built-in pictures. Reads
# images only, so it needs no display.
add_executable(icon_test
    ${CMAKE_CURRENT_LIST_DIR}/icon_test.cpp
    ${PROJECT_SOURCE_DIR}/resources/icon_file.cpp)
target_compile_definitions(icon_test PRIVATE
    VELLUMAR_ICON_FILE="${PROJECT_SOURCE_DIR}/resources/vellumar.ico")
target_link_libraries(icon_test PRIVATE vellumar_resources GTest::gtest vellumar_warnings)
gtest_discover_tests(icon_test)
