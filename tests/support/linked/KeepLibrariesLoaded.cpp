// SDL unloads the GPU driver with its window, and the leak checker then takes the driver's globals for leaks. With
// this in place of the C library's function, the driver stays and nothing has to be suppressed.
extern "C" int dlclose(void*) {
    return 0;
}
