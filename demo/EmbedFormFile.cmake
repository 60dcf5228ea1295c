# cmake -DINPUT=x.dfm -DOUTPUT=x_dfm.cpp -DSYMBOL=x -P EmbedFormFile.cmake
# Turns a text form file into a function that answers its bytes.
file(READ ${INPUT} HEX HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," BYTES "${HEX}")
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" BYTES "${BYTES}")
file(WRITE ${OUTPUT}.tmp "// Generated from ${SYMBOL}.dfm at build time.\n#include <string_view>\n\nnamespace {\nconst unsigned char Bytes[] = {\n${BYTES}};\n}\n\nstd::string_view FormText_${SYMBOL}() {\n    return {reinterpret_cast<const char*>(Bytes), sizeof(Bytes)};\n}\n")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.tmp)
