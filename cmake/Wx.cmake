# Imported targets from wx-config: wx::base (strings only) and wx::gui
# (the core and base libraries for the viewer).
find_program(WX_CONFIG wx-config REQUIRED)

function(vellumar_wx_target name libs)
    execute_process(COMMAND ${WX_CONFIG} --cxxflags ${libs}
                    OUTPUT_VARIABLE cxxflags OUTPUT_STRIP_TRAILING_WHITESPACE
                    COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND ${WX_CONFIG} --libs ${libs}
                    OUTPUT_VARIABLE ldflags OUTPUT_STRIP_TRAILING_WHITESPACE
                    COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(cxxflags UNIX_COMMAND "${cxxflags}")
    separate_arguments(ldflags UNIX_COMMAND "${ldflags}")
    set(includes "")
    set(defines "")
    set(options "")
    foreach(flag IN LISTS cxxflags)
        if(flag MATCHES "^-I(.*)")
            list(APPEND includes "${CMAKE_MATCH_1}")
        elseif(flag STREQUAL "-DwxUSE_GUI=0")
            # Left out: the store's wxString does not need it, and it would
            # switch the GUI off in every target that links both.
        elseif(flag MATCHES "^-D(.*)")
            list(APPEND defines "${CMAKE_MATCH_1}")
        else()
            list(APPEND options "${flag}")
        endif()
    endforeach()
    add_library(${name} INTERFACE IMPORTED GLOBAL)
    # System includes keep the toolkit's own warnings out of ours.
    set_target_properties(${name} PROPERTIES
        INTERFACE_SYSTEM_INCLUDE_DIRECTORIES "${includes}"
        INTERFACE_INCLUDE_DIRECTORIES "${includes}"
        INTERFACE_COMPILE_DEFINITIONS "${defines}"
        INTERFACE_COMPILE_OPTIONS "${options}"
        INTERFACE_LINK_LIBRARIES "${ldflags}")
endfunction()

vellumar_wx_target(wx::base base)
vellumar_wx_target(wx::gui "core,base")
