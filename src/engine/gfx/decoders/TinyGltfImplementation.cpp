// The glTF loader is header-only: compiled here with the engine's flags, and under its sanitizers, rather than taken
// prebuilt. Its images are handed over as bytes (see GltfFile.cpp), so it needs no image library of its own.
#define TINYGLTF_IMPLEMENTATION
#include <tiny_gltf.h>
