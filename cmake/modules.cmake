# zr_add_module(NAME <name> [GAUGE] SOURCES ... EXPORTS ... [LIBS ...])
# A deliverable: a shared library without the "lib" prefix whose only visible
# symbols are the listed exports (a linker version script hides the rest),
# with its own private copy of the platform layer. GAUGE modules also carry
# the gauge client, which defines ImportTable.
function(zr_add_module)
  cmake_parse_arguments(M "GAUGE" "NAME" "SOURCES;EXPORTS;LIBS" ${ARGN})
  set(map ${CMAKE_CURRENT_BINARY_DIR}/${M_NAME}.map)
  list(JOIN M_EXPORTS ";\n    " globals)
  file(WRITE ${map} "{\n  global:\n    ${globals};\n  local:\n    *;\n};\n")
  add_library(${M_NAME} SHARED ${M_SOURCES})
  set_target_properties(${M_NAME} PROPERTIES
    PREFIX ""
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON
    LINK_DEPENDS ${map}
    LIBRARY_OUTPUT_DIRECTORY ${ZR_MODULE_DIR})
  target_link_options(${M_NAME} PRIVATE -Wl,-Bsymbolic -Wl,--version-script=${map})
  if(NOT ZR_SANITIZE AND NOT ZR_FUZZ)
    target_link_options(${M_NAME} PRIVATE -Wl,--no-undefined)
  endif()
  if(M_GAUGE)
    target_link_libraries(${M_NAME} PRIVATE zr_platform_gauge)
  endif()
  target_link_libraries(${M_NAME} PRIVATE zr_interface zr_platform ${M_LIBS})
endfunction()

# The exports of ZT_ZR5B_SYS that ZR5B_mod binds by name (GetAVarValue is
# bound by no module), shared by the real module and the tests' fake of it.
set(ZR_SYSTEMS_EXPORTS
  GetLVarValue GetAVarValue GetSimVarValue SetLVarValueSys SetLVarValue SetLightValue SimText SetVelAccSC
  SetSimVarsSC SetFuelQuantitiesSC SetEngineVarSC GetElevator GetAileron GetRudder GetThrottle GetBrakes
  FuelSlider CustomInput)
