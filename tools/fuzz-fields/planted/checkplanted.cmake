# Runs the planted harness with one fault and checks what it prints:
#   HARNESS  the fuzz-fields-planted executable
#   FAULT    the planted fault (empty: none; the run must then pass)
#   EXPECT   patterns the output must hold (a list)
#   WORK     a folder for the printed scenario
# With a fault whose case the harness replays alone, the printed scenario is
# run again through the scenario runner: it must end in the same state
# (the case's choices are all in it), shown by the fault's field.
set(ENV{FUZZ_PLANTED_FAULT} "${FAULT}")
execute_process(COMMAND ${HARNESS} --seed 1 --cases 200
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
message("${out}")
if(FAULT STREQUAL "")
  set(expected_status 0)
else()
  set(expected_status 1)
endif()
if(NOT status STREQUAL expected_status)
  message(FATAL_ERROR "exit status ${status}, expected ${expected_status}\n${err}")
endif()
foreach(pattern IN LISTS EXPECT)
  if(NOT out MATCHES "${pattern}")
    message(FATAL_ERROR "the output lacks: ${pattern}")
  endif()
endforeach()
if(FAULT STREQUAL "")
  return()
endif()
if(NOT FAULT STREQUAL "unlisted-window" AND NOT out MATCHES "\npick frmplant.Combo1 C30\n")
  message(FATAL_ERROR "the printed scenario does not choose the list entry that leads to the fault")
endif()
if(FAULT STREQUAL "int-min")
  string(FIND "${out}" "as a scenario:\n" at)
  math(EXPR at "${at} + 14")
  string(SUBSTRING "${out}" ${at} -1 scenario)
  file(MAKE_DIRECTORY ${WORK})
  file(WRITE ${WORK}/replay.scn "${scenario}show frmplant.Text3\n")
  execute_process(COMMAND ${HARNESS} --replay ${WORK}/replay.scn
                  OUTPUT_VARIABLE transcript ERROR_VARIABLE err RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR NOT transcript MATCHES "frmplant.Text3[^\n]*-2147483648")
    message(FATAL_ERROR "the printed scenario does not replay the fault (status ${status}):\n${transcript}${err}")
  endif()
endif()
