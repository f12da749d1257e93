# TINTORA_SANITIZE: the whole build with AddressSanitizer and UndefinedBehaviorSanitizer
# (scripts/sanitize.sh builds it into build-asan and runs every test).
# TINTORA_FUZZ: also the libFuzzer harnesses of fuzz/ (clang only; implies TINTORA_SANITIZE).
option(TINTORA_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(TINTORA_FUZZ "Build the libFuzzer harnesses (clang)" OFF)

if(TINTORA_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "TINTORA_FUZZ needs clang (CXX=clang++)")
  endif()
  set(TINTORA_SANITIZE ON CACHE BOOL "" FORCE)
endif()

if(TINTORA_SANITIZE)
  # Any report ends the process with an error, so that a test with a report fails.
  set(tintora_sanitize_flags -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  if(TINTORA_FUZZ)
    # Coverage for the fuzzers in every library they link.
    list(APPEND tintora_sanitize_flags -fsanitize=fuzzer-no-link)
  endif()
  add_compile_options(${tintora_sanitize_flags})
  add_link_options(-fsanitize=address,undefined)
endif()
