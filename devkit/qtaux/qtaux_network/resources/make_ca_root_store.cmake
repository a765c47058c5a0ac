# Copies the certificates of a PEM bundle into the root-store resource file,
# keeping only the certificate blocks. Run as
#   cmake -DINPUT=<bundle> -DOUTPUT=<file> -P make_ca_root_store.cmake
if(NOT EXISTS "${INPUT}")
  message(FATAL_ERROR "CA bundle not found: ${INPUT} (install the ca-certificates package)")
endif()
file(READ "${INPUT}" bundle)
string(REGEX MATCHALL "-----BEGIN CERTIFICATE-----[^-]+-----END CERTIFICATE-----" certificates "${bundle}")
list(LENGTH certificates count)
if(count EQUAL 0)
  message(FATAL_ERROR "No certificates in ${INPUT}")
endif()
list(JOIN certificates "\n" joined)
file(WRITE "${OUTPUT}.tmp" "${joined}\n")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
