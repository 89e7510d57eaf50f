# Runs every benchmark of zimora-bench once, briefly, and fails when any of them ends in an
# error. Google Benchmark exits with 0 after a benchmark that stopped with an error (the play
# path allocated, the layouts were missing), so the verdict comes from its JSON report.
#   cmake -DBENCH=.../zimora-bench -DREPORT=.../report.json -P bench/RunOnce.cmake
foreach(variable BENCH REPORT)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "RunOnce.cmake needs -D${variable}=...")
  endif()
endforeach()

file(REMOVE ${REPORT})
# A hundredth of a second per benchmark: enough to run each timed loop, too little to time it.
execute_process(
  COMMAND ${BENCH} --benchmark_min_time=0.01 --benchmark_out=${REPORT}
          --benchmark_out_format=json
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "zimora-bench exited with ${status}")
endif()
if(NOT EXISTS ${REPORT})
  message(FATAL_ERROR "zimora-bench wrote no report to ${REPORT}")
endif()

file(READ ${REPORT} report)
string(JSON count ERROR_VARIABLE problem LENGTH "${report}" benchmarks)
if(problem)
  message(FATAL_ERROR "The report ${REPORT} cannot be read: ${problem}")
endif()
if(count EQUAL 0)
  message(FATAL_ERROR "zimora-bench ran no benchmark")
endif()

set(failed "")
math(EXPR last "${count} - 1")
foreach(index RANGE ${last})
  string(JSON name GET "${report}" benchmarks ${index} name)
  string(JSON error ERROR_VARIABLE absent GET "${report}" benchmarks ${index} error_occurred)
  if(NOT absent AND error)
    string(JSON message ERROR_VARIABLE absent GET "${report}" benchmarks ${index} error_message)
    list(APPEND failed "${name}: ${message}")
  endif()
endforeach()
if(failed)
  list(REMOVE_DUPLICATES failed)
  list(JOIN failed "\n  " lines)
  message(FATAL_ERROR "Benchmarks in error:\n  ${lines}")
endif()
message(STATUS "${count} benchmark results, none in error")
