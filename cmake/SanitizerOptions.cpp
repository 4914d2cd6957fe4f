// The defaults of the address sanitizer in every program of the sanitizers' build; ASAN_OPTIONS still overrides them.
//
// intercept_tls_get_addr=0: the runtime of this compiler notes each thread's block of a loaded library's thread-local
// variables as the thread first touches it, and takes a block that starts 16 bytes past a page for one of an old C
// library, whose size and start it then reads from the 16 bytes before it. This C library allocates such a block with
// malloc, so those bytes are the heap's own header, and the leak check at exit scans a range that does not exist: its
// tracer crashes with signal 11 in a run that passed. Where a block lands depends on the address layout, so this came
// in about one run in five of a drawing test, whose GL driver's shader compiler holds such variables, and in no run
// without the layout's randomisation. Without the interception the leak check still reaches those blocks, as memory
// that the dynamic linker allocated, and nothing they point to counts as leaked.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
