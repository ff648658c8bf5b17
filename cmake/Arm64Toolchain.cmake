# Cross-builds for arm64, the phones' architecture, with Debian's aarch64 compilers and its multiarch libraries.
# ORRIN_ARM64_ROOT holds what ./dev unpacks there: packages that cannot be installed beside their amd64 twins.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# The unpacked root comes first: its libraries lie in /usr/lib, where the host has its own of the same names.
set(CMAKE_FIND_ROOT_PATH ${ORRIN_ARM64_ROOT} /usr/aarch64-linux-gnu /)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ORRIN_ARM64_ROOT)

# pkg-config sees only the arm64 libraries, never the host's.
set(ENV{PKG_CONFIG_LIBDIR} "${ORRIN_ARM64_ROOT}/usr/lib/pkgconfig:/usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig")

# libc6:arm64 puts its loader in the host's root, which is where qemu looks by default.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L /)

# The compiler driver looks for ld.mold only among its own folders; ./dev makes one that holds a link to mold.
foreach(kind IN ITEMS EXE SHARED MODULE)
    set(CMAKE_${kind}_LINKER_FLAGS_INIT -B${ORRIN_ARM64_ROOT}/linkers/)
endforeach()
