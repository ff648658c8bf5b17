// Built into every program of the sanitizers' builds.
//
// When a module's dynamic thread-local block starts sixteen bytes into a page, the sanitizers' runtime takes the
// sixteen bytes before it for the header that an old C library put there, and reads the block's size and start from
// them. This C library allocates those blocks with malloc, so those bytes belong to the allocator, and now and then
// the runtime takes a made-up range near address zero for a block: the leak check at exit scans it and dies. The
// runtime learns no size of any other such block from this C library either, and the allocator has already set up
// the memory that it hands out, so not watching these blocks loses nothing.
namespace {

constexpr const char* k_Options = "intercept_tls_get_addr=0";

} // namespace

extern "C" const char* __asan_default_options() {
    return k_Options;
}

extern "C" const char* __tsan_default_options() {
    return k_Options;
}
