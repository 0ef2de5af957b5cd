# SPDX-FileCopyrightText: 2026 The Tavrino developers
# SPDX-License-Identifier: GPL-3.0-or-later

# -DTAVRINO_SANITIZE=ON builds everything under AddressSanitizer and UndefinedBehaviorSanitizer and gives every
# test the runtime settings below through CTest, so a plain `ctest` in that tree runs exactly as the test command.
option(TAVRINO_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

set(TAVRINO_SANITIZER_ENVIRONMENT "")
if(TAVRINO_SANITIZE)
    if(MSVC)
        message(FATAL_ERROR "TAVRINO_SANITIZE needs GCC or Clang")
    endif()
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        # GCC's instrumentation makes -Wmaybe-uninitialized report locals that are initialised.
        add_compile_options(-Wno-maybe-uninitialized)
    endif()
    # intercept_tls_get_addr=0: the runtime's __tls_get_addr hook guesses where a thread's dynamically loaded TLS
    # block starts, and with glibc 2.36 it takes a block that malloc placed 16 bytes past a page boundary (libjpeg's,
    # loaded through Qt's image plugin) for an old-glibc header; LeakSanitizer then scans a garbage range and dies
    # with SIGSEGV at exit. Without the hook it scans the blocks as the heap memory they are.
    set(TAVRINO_SANITIZER_ENVIRONMENT
        "ASAN_OPTIONS=intercept_tls_get_addr=0"
        "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/sanitizers/lsan.supp:print_suppressions=0"
        "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
endif()
