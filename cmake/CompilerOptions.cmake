add_compile_definitions(QT_NO_FOREACH)

if(MSVC)
    add_compile_options(/W4 /utf-8)
    add_compile_definitions(NOMINMAX)
else()
    add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual)
    # Results must not depend on whether the processor can fuse a multiplication and an addition.
    add_compile_options(-ffp-contract=off)
endif()

if(NORVEXA_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -fno-omit-frame-pointer)
    add_link_options(${sanitizers})
    add_compile_definitions(_GLIBCXX_ASSERTIONS NORVEXA_SANITIZE)

    add_library(sanitizer_hooks INTERFACE)
    set(is_program $<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>)
    target_sources(sanitizer_hooks INTERFACE
        $<${is_program}:${CMAKE_CURRENT_LIST_DIR}/SanitizerHooks.cpp>)
    link_libraries(sanitizer_hooks)
endif()

if(NORVEXA_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()
