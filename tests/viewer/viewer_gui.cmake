# Works the in-process viewer as a user would; the benchmarks use it too.
find_package(X11 REQUIRED)
add_library(vellumar_viewer_driver STATIC ${CMAKE_CURRENT_LIST_DIR}/viewer_driver.cpp)
target_include_directories(vellumar_viewer_driver PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(vellumar_viewer_driver
    PUBLIC vellumar_viewer vellumar_timing PRIVATE X11::X11 vellumar_warnings)

# The viewer on the real toolkit. Each suite runs in its own process, in a
# private X server with a window manager (with_x.sh).
add_executable(viewer_gui_test
    ${CMAKE_CURRENT_LIST_DIR}/viewer_test_main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/viewer_fixture.cpp
    ${CMAKE_CURRENT_LIST_DIR}/window_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/handlers_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/screenshot_test.cpp)
target_link_libraries(viewer_gui_test PRIVATE
    vellumar_viewer_no_main vellumar_viewer_driver GTest::gtest vellumar_warnings)

set(with_x ${CMAKE_CURRENT_LIST_DIR}/with_x.sh)
foreach(suite ModuleState MenuBar Toolbar TextView StatusBar Geometry Handlers GoTooEarly BookPick
              About MenuHelp Keyboard Closing Screenshot)
    add_test(NAME viewer.${suite}
             COMMAND ${with_x} $<TARGET_FILE:viewer_gui_test> --gtest_filter=*${suite}.*)
    set_tests_properties(viewer.${suite} PROPERTIES TIMEOUT 120
        ENVIRONMENT VELLUMAR_SCREENSHOTS=${PROJECT_BINARY_DIR}/screenshots)
endforeach()

add_test(NAME viewer.EndToEnd
         COMMAND ${with_x} ${CMAKE_CURRENT_LIST_DIR}/end_to_end.sh
                 $<TARGET_FILE:vellumar> ${PROJECT_BINARY_DIR}/screenshots)
set_tests_properties(viewer.EndToEnd PROPERTIES TIMEOUT 120)
