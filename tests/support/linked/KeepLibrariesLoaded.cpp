// SDL unloads the GPU driver with its window, and the leak checker then takes the driver's globals for leaks. With
// this in place of the C library's function, the driver stays and nothing has to be suppressed.
extern "C" int dlclose(void*) {
    return 0;
}

// The leak checker of g++ 12 follows each thread's dynamic thread-local blocks, and with the GPU driver's libraries
// kept it can meet a block that the C library has already given back: it then crashes at the end of a test that passed,
// depending on nothing more than where the program was started from. Not following them loses nothing here, since no
// allocation of ours is held only by a thread-local pointer.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
