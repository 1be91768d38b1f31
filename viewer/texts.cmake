# The readme and about texts: plain constant data, no toolkit needed.
add_library(vellumar_texts STATIC ${CMAKE_CURRENT_LIST_DIR}/texts.cpp)
target_include_directories(vellumar_texts PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(vellumar_texts PRIVATE vellumar_warnings)
