# Runs one fuzz target for a fixed number of inputs with a fixed seed. It starts from a fresh working
# corpus each time, so every run tries the same inputs and the committed seeds are never written to.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/corpus ${WORK}/findings)
execute_process(
  COMMAND ${FUZZER} -runs=${RUNS} -seed=${SEED} -artifact_prefix=${WORK}/findings/ ${WORK}/corpus ${SEEDS}
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  file(GLOB findings ${WORK}/findings/*)
  message(FATAL_ERROR "${FUZZER} failed (${result}); the input that shows it: ${findings}")
endif()
