# Initial key of the password scrambler used for the stored login. It is a
# build setting so that no key sits in the sources; it must never change once
# settings have been stored with it, or stored passwords no longer read back.
set(OC_SCRAMBLER_SEED "0x28aed2a6" CACHE STRING "Initial key of the stored-password scrambler (32-bit value; a wider one contributes its low 32 bits)")
