# Runs the layer check on a fixture tree and holds its outcome against what the case expects:
# cmake -DFIXTURE=<tree> -DEXPECT=pass|fail [-DMESSAGES=<text>;<text>...] -P RunLayerCheck.cmake
execute_process(
  COMMAND "${CMAKE_COMMAND}" -DSOURCE_ROOT=${FIXTURE}/src -DLAYERS=${FIXTURE}/src/layers.txt
          -P "${CMAKE_CURRENT_LIST_DIR}/../../cmake/CheckLayers.cmake"
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(output "${out}${err}")
if(EXPECT STREQUAL "pass" AND NOT result EQUAL 0)
  message(FATAL_ERROR "the check refused a sound tree:\n${output}")
endif()
if(EXPECT STREQUAL "fail" AND result EQUAL 0)
  message(FATAL_ERROR "the check passed a tree it must refuse:\n${output}")
endif()
foreach(expected IN LISTS MESSAGES)
  string(FIND "${output}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the check did not say \"${expected}\":\n${output}")
  endif()
endforeach()
