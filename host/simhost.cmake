# The library simhost: the simulator itself (gauge system, world, PDK,
# devices, user interface) that the program zr5b-sim and the tests drive.
add_library(simhost STATIC
  ${CMAKE_CURRENT_LIST_DIR}/host.cpp
  ${CMAKE_CURRENT_LIST_DIR}/non_finite_writes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gauges/gauge_module.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gauges/gauge_system.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gauges/panel_display.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gauges/services_table.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gauges/window_services_table.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pdk/native_path.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pdk/provider.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pdk/rendering_service.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pdk/sound_service.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pdk/window_service.cpp
  ${CMAKE_CURRENT_LIST_DIR}/devices/click_sounds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/devices/system_sounds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/devices/controllers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/devices/keyboard.cpp
  ${CMAKE_CURRENT_LIST_DIR}/devices/sound_kit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/devices/wav.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ui/gdi.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ui/message_boxes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ui/png_file.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ui/text16.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ui/text_raster.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ui/window_controls.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ui/window_image.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ui/window_system.cpp)
target_include_directories(simhost PUBLIC
  ${CMAKE_CURRENT_LIST_DIR}/include
  ${PROJECT_SOURCE_DIR}
  ${PROJECT_SOURCE_DIR}/platform/include)
# The host is the other side of the services table: it never links the platform.
# Windows are drawn as PNG (libpng) with their text in DejaVu Sans (FreeType).
find_package(PNG REQUIRED)
find_package(Freetype REQUIRED)
# The simulator's graphics device is the software device, running our shaders.
target_link_libraries(simhost PUBLIC zr_host_simconnect zr_interface zr_loadable_file zr_gfx zr_shaders dl
  PRIVATE PNG::PNG Freetype::Freetype)
target_compile_definitions(simhost PRIVATE ZR_MODULE_DIR="${ZR_MODULE_DIR}")
# The world models list their own sources, a folder per model.
add_subdirectory(${CMAKE_CURRENT_LIST_DIR}/world)

# simhost_export_hooks(<executable>): exports from the program just the hooks
# through which ZR5B_mod's platform finds the host (dlsym(RTLD_DEFAULT, ...)).
file(WRITE ${CMAKE_BINARY_DIR}/simhost_hooks.list "{\n  ZrSimModuleHostHooks;\n};\n")
function(simhost_export_hooks target)
  set(list ${CMAKE_BINARY_DIR}/simhost_hooks.list)
  target_link_options(${target} PRIVATE -Wl,--dynamic-list=${list})
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${list})
endfunction()
