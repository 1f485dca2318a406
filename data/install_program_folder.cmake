# Copies the shipped files into the program folder, keeping a sequences file the teacher edited.
foreach(file IN LISTS SHIPPED)
  file(COPY ${file} DESTINATION ${PROGRAM_DIR})
endforeach()
if(EXISTS ${SEQUENCES} AND NOT EXISTS ${PROGRAM_DIR}/SEQUENCE.ABQ)
  file(COPY ${SEQUENCES} DESTINATION ${PROGRAM_DIR})
endif()
