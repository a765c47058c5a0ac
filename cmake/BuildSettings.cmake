# Seed of the password scrambler used for the stored login. It is a build
# setting so that no key sits in the sources; the default keeps stored
# settings of earlier builds readable.
set(OC_SCRAMBLER_SEED "0x2b7e151628aed2a6" CACHE STRING "Seed of the stored-password scrambler (64-bit value)")
