# Writes a C++ source holding the bytes of INPUT as the program icon (cmake -DINPUT=... -DOUTPUT=... -P).
file(READ "${INPUT}" hex HEX)
string(LENGTH "${hex}" hex_length)
math(EXPR size "${hex_length} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
file(WRITE "${OUTPUT}" "// Generated from ${INPUT}; do not edit.
#include <cstddef>
namespace rizovor::platform {
extern const unsigned char kProgramIconPng[] = {${bytes}};
extern const std::size_t kProgramIconPngSize = ${size};
}  // namespace rizovor::platform
")
