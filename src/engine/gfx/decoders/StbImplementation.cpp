// stb's image reader and writer are header-only: compiled here with the engine's flags, and under its sanitizers,
// rather than taken prebuilt. Images are read from memory, and only PNG, since the JPEG decoder has a library of its
// own; the writer serves the PNG encoder.
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#define STBI_WRITE_NO_STDIO
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
