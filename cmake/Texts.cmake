# Gives the target a header of text ids for each file in content/texts/: "texts/Farm.h" for farm.txt.
function(mirrel_text_labels target)
    set(script ${PROJECT_SOURCE_DIR}/cmake/TextLabels.cmake)
    set(folder ${PROJECT_BINARY_DIR}/generated)
    file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/texts/*.txt)
    foreach(source ${sources})
        get_filename_component(name ${source} NAME_WE)
        string(SUBSTRING ${name} 0 1 initial)
        string(SUBSTRING ${name} 1 -1 rest)
        string(TOUPPER ${initial} initial)
        set(header ${folder}/texts/${initial}${rest}.h)
        add_custom_command(OUTPUT ${header}.stamp BYPRODUCTS ${header} DEPENDS ${source} ${script}
            COMMAND ${CMAKE_COMMAND} -DSOURCE=${source} -DHEADER=${header} -P ${script}
            COMMAND ${CMAKE_COMMAND} -E touch ${header}.stamp
            COMMENT "Listing the labels of ${name}.txt" VERBATIM)
        list(APPEND stamps ${header}.stamp)
    endforeach()
    add_custom_target(text-labels DEPENDS ${stamps})
    add_dependencies(${target} text-labels)
    target_include_directories(${target} PUBLIC ${folder})
endfunction()
