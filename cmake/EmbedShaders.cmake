# A script: writes to `output` a source file that adds `files` to the built-in shaders when its library is loaded.
set(source "#include \"engine/gfx/shading/ShaderFile.h\"\n\n[[maybe_unused]] static const bool k_AreAdded = [] {\n")
foreach(file IN LISTS files)
    cmake_path(GET file FILENAME name)
    file(READ ${file} text)
    string(APPEND source "    orrin::BuiltInShaders::Add({\"${name}\", R\"glsl(${text})glsl\"});\n")
endforeach()
file(WRITE ${output} "${source}    return true;\n}();\n")
