# The program zr5b-sim: the scenario runner over the simulator library,
# built once the simulator library exists. Building it builds the modules it
# flies.
if(TARGET simhost)
  find_package(CLI11 REQUIRED)
  add_executable(zr5b-sim ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
  target_link_libraries(zr5b-sim PRIVATE simhost zr_host_scenario zr_host_record CLI11::CLI11)
  set_target_properties(zr5b-sim PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/host)
  foreach(module ZT_ZR5B_SYS ZR5B_mod ZT_ZR5B_PRXCM)
    if(TARGET ${module})
      add_dependencies(zr5b-sim ${module})
    endif()
  endforeach()
  if(COMMAND simhost_export_hooks)
    simhost_export_hooks(zr5b-sim)
  endif()
endif()
