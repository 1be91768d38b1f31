# Starts and stops the whole viewer in-process, for the soak and the
# in-process benchmarks.
add_library(vellumar_viewer_session STATIC ${CMAKE_CURRENT_LIST_DIR}/viewer_session.cpp)
target_include_directories(vellumar_viewer_session PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(vellumar_viewer_session
    PUBLIC vellumar_viewer_no_main vellumar_viewer_driver PRIVATE vellumar_warnings)
