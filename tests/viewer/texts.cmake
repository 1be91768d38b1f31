# Layout rules of the readme and about texts; plain C++, no display.
add_executable(texts_test ${CMAKE_CURRENT_LIST_DIR}/texts_test.cpp)
target_link_libraries(texts_test PRIVATE vellumar_texts GTest::gtest_main vellumar_warnings)
gtest_discover_tests(texts_test)
