# Smoke test of the generator and the runner together: pwgen writes a design
# of 2000 atoms, pwreport must load it, run the Fitter reports and write a
# non-empty report file. Run by CTest with PWGEN, PWREPORT and WORK_DIR set.
foreach(variable PWGEN PWREPORT WORK_DIR)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "${variable} is not set")
    endif()
endforeach()

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}/out")
set(design "${WORK_DIR}/smoke.json")

execute_process(
    COMMAND "${PWGEN}" --atoms 2000 --seed 7 --revision smoke --out "${design}"
    RESULT_VARIABLE result
    ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "pwgen failed (${result}): ${errors}")
endif()
if(NOT EXISTS "${design}")
    message(FATAL_ERROR "pwgen wrote no design file")
endif()

execute_process(
    COMMAND "${PWREPORT}" "${design}" --out "${WORK_DIR}/out"
    RESULT_VARIABLE result
    OUTPUT_FILE "${WORK_DIR}/pwreport.stdout"
    ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "pwreport failed (${result}): ${errors}")
endif()

set(report "${WORK_DIR}/out/smoke.report.txt")
if(NOT EXISTS "${report}")
    message(FATAL_ERROR "pwreport wrote no report file ${report}")
endif()
file(SIZE "${report}" report_size)
if(report_size EQUAL 0)
    message(FATAL_ERROR "the report file ${report} is empty")
endif()
file(SIZE "${WORK_DIR}/pwreport.stdout" stdout_size)
if(NOT stdout_size EQUAL report_size)
    message(FATAL_ERROR "pwreport printed ${stdout_size} bytes but wrote ${report_size}")
endif()
